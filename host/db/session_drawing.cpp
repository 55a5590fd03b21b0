#include "db/session_drawing.h"

namespace korvel {

namespace {

SessionDrawing& registered() {
  static SessionDrawing drawing = nullptr;
  return drawing;
}

}  // namespace

void setSessionDrawing(SessionDrawing drawing) { registered() = drawing; }

const AcDbDatabase* sessionDrawing() { return registered() ? registered()() : nullptr; }

}  // namespace korvel
