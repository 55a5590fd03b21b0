/*
 * Keeps the one drawing file format in use, which the database fetches to read and write files.
 */
#include "db/drawing_format.h"

namespace korvel {

namespace {

// A static inside the function is built on first use, so a format can be registered during the
// start-up of another source file. Until then its function pointers are null.
DrawingFileFormat& registered() {
  static DrawingFileFormat format;
  return format;
}

}  // namespace

void setDrawingFileFormat(const DrawingFileFormat& format) { registered() = format; }

const DrawingFileFormat& drawingFileFormat() { return registered(); }

}  // namespace korvel
