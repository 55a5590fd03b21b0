// The browser as the library's editor, and insertion's refusals.
#include "base/CArxBlock.h"
#include "browser_fixture.h"
#include "db/database.h"
#include "ed/docman.h"
#include "ed/ucs.h"

namespace {

using Texts = std::vector<std::wstring>;

TEST_F(BrowserTest, ALevel1CategoryAddedBesideOthersCarriesItsId) {
  run(L"平面\\常用\\指北针",
      {L"@rclick 1035 平面", L"@click 4103", L"@set 1008 新类", L"@click 1", L"@rclick 1035 平面/新类",
       L"@click 4103", L"@set 1008 新子类", L"@click 1"},
      [](ProbedBrowser& b) {
        // The 平面 catalogue starts with seven level-1 categories, so the new row's id is 8. The
        // tree item has to carry it, because the second add files 新子类 under that parent id.
        EXPECT_EQ(b.dataOf(L"平面/新类"), 8);
        EXPECT_EQ(b.children(L"平面/新类"), Texts{L"新子类"});
        // This level-2 item holds 0: blocks are looked up by the category's name, not by an id.
        EXPECT_EQ(b.dataOf(L"平面/新类/新子类"), 0);
      });
}

TEST_F(BrowserTest, TheButtonsWantACategory) {
  // With the root 平面 selected, IDC_ADD (1036) and IDC_DELETE (1037) each answer with a message
  // box, so the script closes two.
  run(nullptr, {L"@tree 1035 平面", L"@click 1036", L"@msgbox ok", L"@click 1037", L"@msgbox ok"},
      [](ProbedBrowser&) {});
  const std::wstring shown = output_.text();
  EXPECT_NE(shown.find(L"图库中心: 请正确操作! [ok]"), std::wstring::npos) << shown;
}

TEST_F(BrowserTest, DeletingBlocksMovesTheSelectionAndRenumbers) {
  replaceCatalogue("平面", R"(
INSERT INTO 一级关联 (名称) VALUES ('常用');
INSERT INTO 二级关联 (名称, 关联号) VALUES ('指北针', 1), ('比例尺', 1);
INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES
  ('指北针', '甲', 'NORTH_PM15A.DWG', 'NORTH_PM15A.SLD'), ('指北针', '乙', 'NORTH_PM15B.DWG', 'NORTH_PM15B.SLD'),
  ('指北针', '丙', 'SCALE_PM16A.DWG', 'SCALE_PM16A.SLD'), ('比例尺', '丁', 'SCALE_PM16B.DWG', 'SCALE_PM16B.SLD');
)");
  run(L"平面\\常用\\指北针",
      {L"@tree 1035 平面/常用/指北针/乙", L"@click 1037", L"@msgbox yes", L"@dblclick 1035 平面/常用/比例尺",
       L"@tree 1035 平面/常用/比例尺/丁", L"@click 1037", L"@msgbox yes"},
      [](ProbedBrowser& b) {
        EXPECT_EQ(b.children(L"平面/常用/指北针"), (Texts{L"甲", L"丙"}));
        // A block's item data is minus its place in the category, counted from 1. 丙 was third,
        // with -3, and moves up to -2 once 乙 is gone.
        EXPECT_EQ(b.dataOf(L"平面/常用/指北针/丙"), -2);
        EXPECT_TRUE(b.children(L"平面/常用/比例尺").empty());
        // 丁 was the only block here, so no neighbour is left and the selection falls back to the
        // category.
        EXPECT_EQ(b.selected(), L"平面/常用/比例尺");
      });
  // The files stay in the library.
  EXPECT_TRUE(std::filesystem::exists(install_ / "图库" / "NORTH_PM15B.dxf"));
}

// A block added to a category other than the one last shown goes into that
// category's lists, and its leaf takes the place after the category's blocks.
TEST_F(BrowserTest, ABlockAddedToAnotherCategoryJoinsItsOwnBlocks) {
  replaceCatalogue("平面", R"(
INSERT INTO 一级关联 (名称) VALUES ('常用');
INSERT INTO 二级关联 (名称, 关联号) VALUES ('指北针', 1), ('比例尺', 1);
INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES
  ('指北针', '甲', 'NORTH_PM15A.DWG', 'NORTH_PM15A.SLD'), ('指北针', '乙', 'NORTH_PM15B.DWG', 'NORTH_PM15B.SLD'),
  ('比例尺', '丁', 'SCALE_PM16B.DWG', 'SCALE_PM16B.SLD');
)");
  const std::wstring dwg = (library() + L"SCALE_PM16A.DWG").str();
  const std::wstring sld = (library() + L"SCALE_PM16A.SLD").str();
  run(L"平面\\常用\\指北针",
      {L"@rclick 1035 平面/常用/比例尺", L"@click 4107", L"@set 1008 新块", L"@set 1001 " + dwg,
       L"@set 1002 " + sld, L"@click 1"},
      [](ProbedBrowser& b) {
        EXPECT_EQ(b.CurrentCategory(), CString(L"比例尺"));
        ASSERT_EQ(b.BlockNames().GetSize(), 2);
        EXPECT_EQ(b.BlockNames()[1], CString(L"新块"));
        // The dialog was given full paths, but the list keeps the file name alone.
        EXPECT_EQ(b.DwgFiles()[1], CString(L"SCALE_PM16A.DWG"));
        EXPECT_EQ(b.children(L"平面/常用/指北针"), (Texts{L"甲", L"乙"}));
        EXPECT_EQ(b.children(L"平面/常用/比例尺"), (Texts{L"丁", L"新块"}));
        // Only 丁 stands before it, so its place is 2 and its data -2. Counting on from the two
        // blocks of 指北针, shown earlier, would give -3.
        EXPECT_EQ(b.dataOf(L"平面/常用/比例尺/新块"), -2);
        EXPECT_EQ(b.selected(), L"平面/常用/比例尺/新块");
      });
}

class InsertTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    acedSetCurrentUCS(AcGeMatrix3d());
    acDocManager->newDocument()->setDatabase(&db_);
  }
  // db_ is a member and outlives TearDown, so the document is closed and the working database
  // unset while the database still exists.
  void TearDown() override {
    acDocManager->closeDocument();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    BrowserTest::TearDown();
  }
  AcDbDatabase db_;
};

TEST_F(InsertTest, AMissingDrawingIsReportedAndTheBrowserComesBack) {
  // The library keeps a drawing listed as .DWG in a .dxf file, so removing that file is what makes
  // the insertion fail.
  std::filesystem::remove(install_ / "图库" / "TREE_PM02A.dxf");
  run(L"平面\\园林绿化\\平面树1", {L"@click 1038", L"@msgbox ok"}, [](ProbedBrowser& b) {
    EXPECT_TRUE(b.IsWindowVisible());
  });
  EXPECT_NE(output_.text().find(L"插入图块: 对应的Dwg文件不存在(可能是图库不全的缘故)!"), std::wstring::npos);
  CStringArray names;
  // The failed insertion must leave no block definition behind in the working database.
  CArxBlock::Arx_getAllBlockName(names);
  EXPECT_EQ(names.GetSize(), 0);
}

}  // namespace
