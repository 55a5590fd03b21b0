/*
 * Checks what the block library browser shows as its tree, thumbnails and preview are worked. Most
 * tests hand run a preset path or null and a script of input actions, then look at the browser in
 * the callback. A preset or double clicks fill the tree from the catalogues; selecting a block
 * sets the thumbnails, the mark and the preview. The name rules of library_tree.h, which tie a
 * thumbnail to its block, are checked as well.
 */
#include "blocklib/CDlgVendrix.h"

#include "blocklib/library_tree.h"
#include "browser_fixture.h"

namespace {

using Texts = std::vector<std::wstring>;

TEST_F(BrowserTest, OpensPlainWithTheThreeRootsOnly) {
  run(nullptr, {}, [](ProbedBrowser& b) {
    EXPECT_EQ(b.children(nullptr), (Texts{L"平面", L"立面", L"三维"}));
    for (const wchar_t* root : {L"平面", L"立面", L"三维"}) EXPECT_TRUE(b.children(root).empty());
    EXPECT_TRUE(b.thumbnails().empty());
  });
}

TEST_F(BrowserTest, APresetOpensDownToItsCategoryWithItsFirstBlockShown) {
  run(L"三维\\绿化\\三维树", {}, [this](ProbedBrowser& b) {
    EXPECT_TRUE(b.Tree().GetItemState(b.Tree().korvelFindPath(L"三维"), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_TRUE(b.Tree().GetItemState(b.Tree().korvelFindPath(L"三维/绿化"), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(b.children(L"三维/绿化/三维树"), (Texts{L"三维树甲", L"三维树乙"}));
    EXPECT_EQ(b.selected(), L"三维/绿化/三维树/三维树甲");
    EXPECT_EQ(b.thumbnails(), (Texts{L"ELTREE_SW01A.DWG", L"ELTREE_SW01B.DWG"}));
    EXPECT_EQ(b.marked(), std::vector<int>{0});
    EXPECT_EQ(b.Preview().GetDwgFile(), library() + L"ELTREE_SW01A.DWG");
    EXPECT_EQ(b.dataOf(L"三维/绿化/三维树/三维树乙"), -2);
  });
}

TEST_F(BrowserTest, APresetGoesAsFarAsTheCatalogueHoldsIt) {
  // 平面 and 园林绿化 are found and filled with 7 and 8 children. The third part matches none of the 8,
  // so no blocks are loaded.
  run(L"平面\\园林绿化\\没有这类", {}, [](ProbedBrowser& b) {
    EXPECT_EQ(b.children(L"平面").size(), 7u);
    EXPECT_EQ(b.children(L"平面/园林绿化").size(), 8u);
    EXPECT_TRUE(b.children(L"平面/园林绿化/花坛").empty());
    EXPECT_TRUE(b.thumbnails().empty());
  });
  std::filesystem::remove(install_ / "Database" / "三维.db");
  run(L"三维\\绿化\\三维树", {}, [](ProbedBrowser& b) { EXPECT_TRUE(b.children(L"三维").empty()); });
}

TEST_F(BrowserTest, DoubleClicksLoadEachLevelOnce) {
  // The third double click loads the four blocks of 立面灯. Two more on the same item must not append
  // them again, which would leave 8 or 12 children.
  run(nullptr,
      {L"@dblclick 1035 立面", L"@dblclick 1035 立面/绿化", L"@dblclick 1035 立面/绿化/立面灯",
       L"@dblclick 1035 立面/绿化/立面灯", L"@dblclick 1035 立面/绿化/立面灯"},
      [](ProbedBrowser& b) {
        EXPECT_EQ(b.children(L"立面"), (Texts{L"绿化", L"竖向详图"}));
        EXPECT_EQ(b.children(L"立面/绿化/立面灯"), (Texts{L"立面灯甲", L"立面灯乙", L"立面灯01", L"立面灯02"}));
        EXPECT_EQ(b.thumbnails(),
                  (Texts{L"ELLAMP_LM02A.DWG", L"ELLAMP_LM02B.DWG", L"立面灯01.DWG", L"立面灯02.DWG"}));
        EXPECT_EQ(b.CurrentCategory(), CString(L"立面灯"));
      });
}

TEST_F(BrowserTest, ARootWithoutItsCatalogueSaysSo) {
  std::filesystem::remove(install_ / "Database" / "立面.db");
  run(nullptr, {L"@dblclick 1035 立面"}, [](ProbedBrowser& b) { EXPECT_TRUE(b.children(L"立面").empty()); });
  EXPECT_NE(output_.text().find(L"读取数据库失败!"), std::wstring::npos);
}

class FifteenBlocks : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    std::string rows = "INSERT INTO 一级关联 (名称) VALUES ('常用');\nINSERT INTO 二级关联 (名称, 关联号) VALUES ('指北针', 1);\n"
                       "INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES ";
    // Only the first row goes without a leading comma. The slide names are lower case;
    // LibraryDwgName turns n12.sld into N12.DWG, the name the drawing column holds.
    for (int k = 1; k <= 15; ++k)
      rows += (k > 1 ? ",('指北针','针" : "('指北针','针") + std::to_string(k) + "','N" + std::to_string(k) + ".DWG','n" +
              std::to_string(k) + ".sld')";
    replaceCatalogue("平面", rows + ";\n");
  }
};

TEST_F(FifteenBlocks, TwelveThumbnailsFromTheSelectedBlockOn) {
  run(L"平面\\常用\\指北针", {}, [](ProbedBrowser& b) {
    EXPECT_EQ(b.thumbnails().size(), 12u);
    EXPECT_EQ(b.thumbnails().back(), L"N12.DWG");
  });
  // From 针14 on only two blocks remain, so ten of the twelve thumbnails stay empty.
  run(L"平面\\常用\\指北针", {L"@tree 1035 平面/常用/指北针/针14"}, [](ProbedBrowser& b) {
    EXPECT_EQ(b.thumbnails(), (Texts{L"N14.DWG", L"N15.DWG"}));
    EXPECT_EQ(b.marked(), std::vector<int>{0});
  });
}

TEST_F(FifteenBlocks, TheRightArrowWalksTheFilledThumbnailsRound) {
  std::vector<int> visited;
  // Each pass opens a new browser, selects 针11 and presses the key n times. Blocks 11 to 15 fill
  // five thumbnails, so the mark goes 1, 2, 3, 4 and then back to 0, passing over the seven empty
  // ones.
  for (std::size_t n = 1; n <= 5; ++n) {
    std::vector<std::wstring> actions{L"@tree 1035 平面/常用/指北针/针11"};
    actions.insert(actions.end(), n, L"@key 1035 right");
    run(L"平面\\常用\\指北针", actions, [&](ProbedBrowser& p) {
      visited.push_back(p.marked().at(0));
      EXPECT_EQ(p.Preview().GetDwgFile(), p.Thumbnail(p.marked()[0]).GetDwgFile());
      // The arrow moves the mark and the preview, but not the tree's selection.
      EXPECT_EQ(p.selected(), L"平面/常用/指北针/针11");
    });
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST_F(FifteenBlocks, AThumbnailClickMarksItAndSelectsItsBlock) {
  // Thumbnail ids start at 1023, so 1030 is index 7 (针8) and 1034 is index 11 (针12). The first
  // click must not restart the page at 针8, or index 11 would stand for a block 19 that does not
  // exist.
  run(L"平面\\常用\\指北针", {L"@key 1035 right", L"@click 1030", L"@click 1034"}, [this](ProbedBrowser& b) {
    EXPECT_EQ(b.marked(), std::vector<int>{11});
    EXPECT_EQ(b.selected(), L"平面/常用/指北针/针12");
    EXPECT_EQ(b.Preview().GetDwgFile(), library() + L"N12.DWG");
  });
}

// A drawing whose name ends in another block's name is not that block's.
TEST_F(BrowserTest, AThumbnailClickMatchesTheWholeFileName) {
  replaceCatalogue("平面", R"(
INSERT INTO 一级关联 (名称) VALUES ('常用');
INSERT INTO 二级关联 (名称, 关联号) VALUES ('树', 1);
INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES
  ('树', '树', 'TREE_SW01A.DWG', 'TREE_SW01A.SLD'), ('树', '电树', 'ELTREE_SW01A.DWG', 'ELTREE_SW01A.SLD');
)");
  // 1024 is the second thumbnail. The first block's TREE_SW01A.DWG is the tail of ELTREE_SW01A.DWG
  // and comes earlier in the list, so comparing endings would select 树.
  run(L"平面\\常用\\树", {L"@click 1024"}, [](ProbedBrowser& b) {
    EXPECT_EQ(b.marked(), std::vector<int>{1});
    EXPECT_EQ(b.selected(), L"平面/常用/树/电树");
  });
}

TEST(LibraryDrawing, TheWholeNameAfterTheLibraryFolderCounts) {
  const CString folder = L"C:\\安装\\图库\\";
  const struct {
    const wchar_t* path;
    const wchar_t* file;
    bool same;
  } cases[] = {
      {L"C:\\安装\\图库\\TREE_SW01A.DWG", L"tree_sw01a.dwg", true},
      {L"c:\\安装\\图库\\TREE_SW01A.DWG", L"TREE_SW01A.SLD", true},
      {L"C:\\安装\\图库\\ELTREE_SW01A.DWG", L"TREE_SW01A.DWG", false},
      {L"C:\\安装\\图库\\TREE_SW01A.DWG", L"EE_SW01A.DWG", false},
      {L"D:\\其他\\TREE_SW01A.DWG", L"TREE_SW01A.DWG", false},
      {L"C:\\安装\\图库\\TREE_SW01A.DWG", L"", false},
  };
  // The folder has 9 characters, so the comparison starts at index 9 of the path. TREE_SW01A.SLD
  // first becomes TREE_SW01A.DWG and matches, while EE_SW01A.DWG is only a tail of the name and
  // does not.
  for (const auto& c : cases) EXPECT_EQ(IsLibraryDrawing(c.path, folder, c.file), c.same) << c.path << L" " << c.file;
}

TEST_F(BrowserTest, SlideNamesStandForTheirDrawings) {
  run(nullptr, {}, [](ProbedBrowser& b) {
    CStringArray slides;
    // The name is cut at .SLD before .DWG is looked for: x.dwg.sld becomes X.DWG and gains no
    // second ending, while A1 has neither and gets one.
    for (const wchar_t* s : {L"a1.sld", L"A1", L"x.dwg.sld", L"sub\\b.sld"}) slides.Add(s);
    b.ShowThumbnails(slides);
    EXPECT_EQ(b.thumbnails(), (Texts{L"A1.DWG", L"A1.DWG", L"X.DWG", L"SUB\\B.DWG"}));
  });
}

TEST_F(BrowserTest, EachKindOfItemHasItsMenu) {
  run(L"平面\\常用\\指北针",
      {L"@rclick 1035 平面", L"@rclick 1035 平面/常用", L"@rclick 1035 平面/常用/指北针",
       L"@rclick 1035 平面/常用/指北针/指北针乙"},
      [](ProbedBrowser& b) { EXPECT_EQ(b.selected(), L"平面/常用/指北针/指北针乙"); });
  const std::wstring shown = output_.text();
  // The first text ends in a line break because it is also the beginning of the next menu, which
  // would otherwise satisfy the search in its place.
  for (const wchar_t* menu : {L": 4103 增加项目\n", L": 4103 增加项目 | 4104 删除项目 | 4105 修改名称",
                              L": 4107 增加图块 | 4104 删除项目 | 4105 修改名称",
                              L": 4109 插入图块 | 4108 删除图块 | 4110 修改图块"})
    EXPECT_NE(shown.find(menu), std::wstring::npos) << menu;
}

}  // namespace
