/*
 * Asks a registered callback for the open drawing at each query, so no drawing pointer is kept
 * here.
 */
#include "db/session_drawing.h"

#include "db/database.h"
#include "win/paths.h"

namespace korvel {

namespace {

SessionDrawing& registered() {
  static SessionDrawing drawing = nullptr;
  return drawing;
}

}  // namespace

void setSessionDrawing(SessionDrawing drawing) { registered() = drawing; }

const AcDbDatabase* sessionDrawing() { return registered() ? registered()() : nullptr; }

bool leadsToSessionDrawing(const std::string& file) {
  const AcDbDatabase* open = sessionDrawing();
  // The lookup without regard to case runs only when the name as written does not match.
  return open && !file.empty() && (open->isDiskFile(file) || open->isDiskFile(korvelFindWithoutCase(file)));
}

}  // namespace korvel
