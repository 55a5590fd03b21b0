#include <string>

#include "ed/ssget.h"
#include "index_session.h"
#include "indices/IndexCommands.h"

namespace {

class AreaDialogsTest : public IndexSession {
 protected:
  // Runs the module's command of that name as typed.
  void run(const wchar_t* name) {
    for (const IndexCommand& command : IndexCommandTable())
      if (std::wstring(command.name) == name) return command.function();
    FAIL() << "no command";
  }
  bool shows(const std::wstring& text) const { return output.find(text) != std::wstring::npos; }
};

// Floor areas and footprints by class: a building without a class counts only
// in the total.
TEST_F(AreaDialogsTest, BuildingTotalsByClass) {
  building(0, 0, 10, 10, L"居住", L"300.0000", L"100.0000");
  building(20, 0, 10, 10, L"公建", L"250.5000", L"80.0000");
  building(40, 0, 10, 10, L"工业", L"40.0000", L"40.0000");
  building(60, 0, 10, 10, L"", L"9.5000", L"abc");
  script(L"@click 202\n@click 2\n");
  run(L"CALCONSTRUCTJZAREA");
  EXPECT_TRUE(shows(L"统计建构筑面积:")) << output;
  EXPECT_TRUE(shows(L"[dialog 205] 统计建构筑面积---单位(平方米)")) << output;
  EXPECT_TRUE(shows(L"210: 600\n")) << output;
  EXPECT_TRUE(shows(L"215: 300\n")) << output;
  EXPECT_TRUE(shows(L"216: 250.5\n")) << output;
  EXPECT_TRUE(shows(L"217: 40\n")) << output;

  output.clear();
  script(L"@click 202\n@click 2\n");
  run(L"CALCONSTRUCTZDAREA");
  EXPECT_TRUE(shows(L"[dialog 206] 统计建构筑占地面积---单位(平方米)")) << output;
  EXPECT_TRUE(shows(L"210: 220\n")) << output;
  EXPECT_TRUE(shows(L"215: 100\n")) << output;
  EXPECT_TRUE(shows(L"216: 80\n")) << output;
  EXPECT_TRUE(shows(L"217: 40\n")) << output;
}

TEST_F(AreaDialogsTest, NoBuildingsShowZeroEverywhere) {
  script(L"@click 202\n@click 2\n");
  run(L"CALCONSTRUCTJZAREA");
  for (const wchar_t* field : {L"210: 0\n", L"215: 0\n", L"216: 0\n", L"217: 0\n"})
    EXPECT_TRUE(shows(field)) << field << output;
}

// One red line: each 选择 adds its area again without asking; 清空 starts again
// from nothing.
TEST_F(AreaDialogsTest, OneRedLineAddsItsAreaOnEveryPress) {
  redLine(0, 0, 100, 50);
  script(L"@click 211\n@click 211\n@click 213\n@click 211\n@click 2\n");
  run(L"CALGHPOLTAREA");
  EXPECT_TRUE(shows(L"[dialog 204] 统计总用地面积--单位(平方米)")) << output;
  const size_t first = output.find(L"210: 5000\n");
  const size_t twice = output.find(L"210: 10000\n");
  ASSERT_NE(first, std::wstring::npos) << output;
  ASSERT_NE(twice, std::wstring::npos) << output;
  EXPECT_NE(output.find(L"210: 5000\n", twice), std::wstring::npos) << output;
  EXPECT_FALSE(shows(L"选择规划红线")) << output;
}

// Among several red lines the user selects: a building in the selection adds
// nothing.
TEST_F(AreaDialogsTest, SeveralRedLinesAddOnlyTheSelectedRedLines) {
  redLine(0, 0, 10, 10);
  redLine(20, 0, 20, 10);
  redLine(50, 0, 10, 10);
  building(0, 20, 30, 30, L"居住", L"1", L"1");
  script(L"@click 211\nc\n-1,-1\n41,60\n\n@click 2\n");
  run(L"CALGHPOLTAREA");
  EXPECT_TRUE(shows(L"选择规划红线:")) << output;
  EXPECT_TRUE(shows(L"210: 300\n")) << output;
}

// A drawn outline is measured and erased again; a million and more shows in
// exponent form.
TEST_F(AreaDialogsTest, DrawnOutlineIsMeasuredAndErased) {
  script(L"@click 203\n0,0\n2000,0\n2000,1000\n0,1000\nc\n@click 2\n");
  run(L"CALGHPOLTAREA");
  EXPECT_TRUE(shows(L"210: 2E+06\n")) << output;
  EXPECT_TRUE(korvelSelectAll(nullptr).empty());
}

// Without red lines 选择 does nothing and asks nothing; the total stays empty until the dialog is cancelled.
TEST_F(AreaDialogsTest, NoRedLinesLeaveTheTotalAlone) {
  building(0, 0, 10, 10, L"居住", L"1", L"1");
  script(L"@click 211\n@click 2\n");
  run(L"CALGHPOLTAREA");
  const std::wstring opened = L"[dialog 204] 统计总用地面积--单位(平方米)\n";
  const size_t open = output.find(opened);
  ASSERT_NE(open, std::wstring::npos) << output;
  const size_t click = output.find(L"@click 211\n", open);
  const size_t closed = output.find(L"[dialog 204] 统计总用地面积--单位(平方米) -> Cancel", open);
  ASSERT_NE(click, std::wstring::npos) << output;
  ASSERT_NE(closed, std::wstring::npos) << output;
  EXPECT_NE(output.find(L"  210: \n", open), std::wstring::npos) << output;
  EXPECT_EQ(output.substr(click, closed - click).find(L"210:"), std::wstring::npos) << output;
  EXPECT_FALSE(shows(L"选择规划红线")) << output;
}

}  // namespace
