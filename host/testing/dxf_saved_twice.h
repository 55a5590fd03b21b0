#pragma once
// What test programs share for drawing files: a drawing saved, whose saved
// file, read back and saved again, gives the same file byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "db/database.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"

// The drawing's saved text; a refused save or reading is a test failure.
inline std::string DxfSavedTwiceAlike(AcDbDatabase& db) {
  const auto narrow = [](const std::wstring& w) { return std::string(w.begin(), w.end()); };
  std::string saved, savedAgain;
  std::wstring error;
  EXPECT_EQ(korvel::dxf::writeDatabase(db, saved, &error), Acad::eOk) << narrow(error);
  AcDbDatabase again(false, true);
  EXPECT_EQ(korvel::dxf::readDatabase(again, saved, error), Acad::eOk) << narrow(error);
  EXPECT_EQ(korvel::dxf::writeDatabase(again, savedAgain, &error), Acad::eOk) << narrow(error);
  EXPECT_EQ(savedAgain, saved);
  return saved;
}
