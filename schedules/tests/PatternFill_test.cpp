/*
 * Checks two separate things: the order in which pattern files of a temporary folder are listed,
 * and the origin record of a hatch, read before and after it is written.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/tests/drawing_fixture.h"
#include "db/hatch.h"
#include "rx/text_codec.h"
#include "common/HatchOrigin.h"
#include "schedules/fill_patterns.h"
#include "testing/temp_folder.h"

namespace {

TEST(FillPatterns, PavingPrefixesComeFirstThenTheOthers) {
  TempFolder temp{"korvel-fill-patterns"};
  // Created in the reverse of the expected order, so creation order cannot pass the test;
  // readme.txt has the same content and is told apart by its extension.
  for (const char* name : {"GRASS.pat", "粘土砖Y.pat", "石料X.pat", "砼地砖01.pat", "预制砼板A.pat", "readme.txt"})
    std::ofstream(temp.path() / name) << "*P\n0,0,0,0,1\n";
  const CStringArray names = ListFillPatterns(CString(korvelFromUtf8(temp.path().string() + "/").c_str()));
  std::vector<std::wstring> got;
  for (INT_PTR k = 0; k < names.GetSize(); ++k) got.push_back(names[k].GetString());
  EXPECT_EQ(got, (std::vector<std::wstring>{L"预制砼板A", L"砼地砖01", L"石料X", L"粘土砖Y", L"GRASS"}));
}

class HatchOriginRecord : public DrawingFixture {};

TEST_F(HatchOriginRecord, WrittenAndReadBackOrZeroWithout) {
  const AcDbObjectId hatch = add(new AcDbHatch);
  CString x, y;
  EXPECT_EQ(GetHatchOriginXdata(hatch, x, y), 0);
  EXPECT_EQ(x, L"0.0");
  EXPECT_EQ(y, L"0.0");
  // The coordinates are texts and must come back exactly as written.
  ASSERT_EQ(SetHatchOriginXdata(hatch, L"3", L"-4.5"), 1);
  EXPECT_EQ(GetHatchOriginXdata(hatch, x, y), 1);
  EXPECT_EQ(x, L"3");
  EXPECT_EQ(y, L"-4.5");
}

}  // namespace
