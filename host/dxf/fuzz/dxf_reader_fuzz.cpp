// Feeds arbitrary bytes to the DXF reader, then writes what it accepted and
// reads that back: neither may crash, and an accepted drawing must save to a
// file that reads back to the same drawing (saving it again gives the same
// file).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/database.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::wstring error;
  AcDbDatabase db(false, true);
  if (korvel::dxf::readDatabase(db, text, error) != Acad::eOk) return 0;
  std::string saved;
  korvel::dxf::writeDatabase(db, saved);
  AcDbDatabase again(false, true);
  if (korvel::dxf::readDatabase(again, saved, error) != Acad::eOk) __builtin_trap();
  std::string savedAgain;
  korvel::dxf::writeDatabase(again, savedAgain);
  if (savedAgain != saved) __builtin_trap();
  return 0;
}
