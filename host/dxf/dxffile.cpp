// Drawing files are DXF: the database reads and writes them through the
// reader and writer that this file registers when the host library loads.
#include <filesystem>
#include <string>

#include "db/drawing_format.h"
#include "db/names.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"
#include "win/paths.h"

namespace korvel::dxf {

namespace {

// "\" becomes "/", a ".dwg" name is read and written as ".dxf", and a name
// not found as written is read from the file the host finds for it
// (korvelFindWithoutCase: its name in another case, or in the codeset of
// the user's locale).
std::string drawingPath(const ACHAR* fileName, bool forReading) {
  std::wstring w = korvelForwardSlashes(fileName ? fileName : L"");
  if (w.size() >= 4 && acdbNamesEqual(std::wstring_view(w).substr(w.size() - 4), L".dwg")) w.replace(w.size() - 4, 4, L".dxf");
  const std::string path = korvelFilePath(w).native();
  return forReading ? korvelFindWithoutCase(path) : path;
}

Acad::ErrorStatus readDrawing(AcDbDatabase& db, const ACHAR* fileName, std::wstring& error) {
  return loadDatabase(db, drawingPath(fileName, true), error);
}

Acad::ErrorStatus writeDrawing(AcDbDatabase& db, const ACHAR* fileName, const std::string& backup,
                               std::wstring& error) {
  return saveDatabase(db, drawingPath(fileName, false), backup, error);
}

struct Registration {
  Registration() { setDrawingFileFormat({&readDrawing, &writeDrawing, &drawingPath}); }
} registration;

}  // namespace

}  // namespace korvel::dxf
