// Inputs on which the fuzzer once crashed the reader, leaked, took memory out
// of all proportion to their size, or were saved to a file that could not be
// read back, and small damaged drawings that once broke korvelcad's opening,
// saving or drawing (named for what they hold). Each must now be refused with
// one line naming a line of the file, or read into a drawing that saves to a
// file reading back the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/database.h"
#include "dxf/dxfreader.h"
#include "testing/dxf_saved_twice.h"

namespace {

std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

TEST(DxfFuzzRegression, EarlierFindsAreRefusedOrSaveAndReadBackTheSame) {
  const std::filesystem::path folder = std::filesystem::path(KORVEL_SOURCE_DIR) / "host/dxf/tests/fuzz_crashes";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    ++seen;
    AcDbDatabase db(false, true);
    std::wstring error;
    if (korvel::dxf::readDatabase(db, bytes.str(), error) != Acad::eOk) {
      EXPECT_EQ(error.rfind(L"line ", 0), 0u) << narrow(error);
      EXPECT_EQ(error.find(L'\n'), std::wstring::npos);
      continue;
    }
    DxfSavedTwiceAlike(db);
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
