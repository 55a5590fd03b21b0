// Inputs on which the fuzzer once crashed the reader: each must now be
// refused with a message naming a line, and leave nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/database.h"
#include "dxf/dxfreader.h"

namespace {

TEST(DxfFuzzRegression, EarlierCrashesAreRefusedCleanly) {
  const std::filesystem::path folder = std::filesystem::path(KORVEL_SOURCE_DIR) / "host/dxf/tests/fuzz_crashes";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    AcDbDatabase db(false, true);
    std::wstring error;
    EXPECT_NE(korvel::dxf::readDatabase(db, bytes.str(), error), Acad::eOk) << entry.path();
    EXPECT_EQ(error.rfind(L"line ", 0), 0u) << entry.path();
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
