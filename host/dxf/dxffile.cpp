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
// not found as written is looked up without regard to case.
std::string drawingPath(const ACHAR* fileName, bool forReading) {
  std::wstring w = fileName ? fileName : L"";
  for (wchar_t& c : w)
    if (c == L'\\') c = L'/';
  if (w.size() >= 4 && acdbNamesEqual(std::wstring_view(w).substr(w.size() - 4), L".dwg")) w.replace(w.size() - 4, 4, L".dxf");
  const std::filesystem::path p = korvelFilePath(w);
  std::error_code ec;
  if (!forReading || std::filesystem::exists(p, ec)) return p.native();
  std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
  const std::wstring wanted = korvelWideName(p.filename());
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (acdbNamesEqual(korvelWideName(entry.path().filename()), wanted)) return entry.path().native();
  }
  return p.native();
}

Acad::ErrorStatus readDrawing(AcDbDatabase& db, const ACHAR* fileName, std::wstring& error) {
  return loadDatabase(db, drawingPath(fileName, true), error);
}

Acad::ErrorStatus writeDrawing(AcDbDatabase& db, const ACHAR* fileName, std::wstring& error) {
  return saveDatabase(db, drawingPath(fileName, false), error);
}

struct Registration {
  Registration() { setDrawingFileFormat({&readDrawing, &writeDrawing, &drawingPath}); }
} registration;

}  // namespace

}  // namespace korvel::dxf
