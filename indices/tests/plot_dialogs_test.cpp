#include <string>

#include "ed/ssget.h"
#include "index_session.h"
#include "indices/IndexCommands.h"
#include "indices/SiteFigures.h"

namespace {

class PlotDialogsTest : public IndexSession {
 protected:
  void run(const wchar_t* name) {
    for (const IndexCommand& command : IndexCommandTable())
      if (std::wstring(command.name) == name) return command.function();
    FAIL() << "no command";
  }
  bool shows(const std::wstring& text) const { return output.find(text) != std::wstring::npos; }
  AcDbObjectId plot(double x, double y, double w, double h, const wchar_t* hectares, const wchar_t* sort) {
    const AcDbObjectId id = rectangle(x, y, w, h);
    record(id, L"地块类", {L"地块编号", L"1", L"地块类别", sort, L"地块面积", hectares});
    return id;
  }
  AcDbObjectId road(double x0, double y0, double x1, double y1, const wchar_t* width) {
    const AcDbObjectId id = polyline({{x0, y0}, {x1, y1}}, false);
    record(id, L"道路中心线", {L"道路等级", L"支路", L"道路总宽度", width});
    return id;
  }
};

// A plot inside a red line: the point finds the plot when the plot's crossing below it is nearer, the red line
// otherwise; a point outside both finds nothing.
TEST_F(PlotDialogsTest, NestedBoundaries) {
  const AcDbObjectId red = redLine(0, 0, 200, 200);
  const AcDbObjectId inner = plot(50, 50, 100, 100, L"1.0000", L"R21");
  AcDbObjectId found;
  ASSERT_TRUE(FindBoundaryAtPoint(AcGePoint3d(100, 100, 0), found));
  EXPECT_EQ(found, inner);
  ASSERT_TRUE(FindBoundaryAtPoint(AcGePoint3d(100, 20, 0), found));
  EXPECT_EQ(found, red);
  EXPECT_FALSE(FindBoundaryAtPoint(AcGePoint3d(300, 100, 0), found));
  EXPECT_TRUE(found.isNull());
}

// Density and floor-area ratio add the stored values of the buildings wholly inside: 100 m2 on 0.5 ha is 2.00%.
// A building crossing the boundary is not counted; a missed point asks again.
TEST_F(PlotDialogsTest, DensityAndFloorAreaRatioOfAPlot) {
  plot(0, 0, 100, 50, L"0.5000", L"R21");
  building(10, 10, 10, 10, L"居住", L"300.0000", L"100.0000");
  building(90, 10, 20, 10, L"公建", L"999.0000", L"999.0000");
  script(L"@click 211\n500,500\n50,40\n@click 2\n");
  run(L"CALPOLTARCHDENSITY");
  EXPECT_TRUE(shows(L"[dialog 207] 统计地块建筑密度--单位(平方米)")) << output;
  EXPECT_TRUE(shows(L"223: R21\n")) << output;
  EXPECT_TRUE(shows(L"224: 5000\n")) << output;
  EXPECT_TRUE(shows(L"225: 100\n")) << output;
  EXPECT_TRUE(shows(L"226: 2.00%\n")) << output;

  output.clear();
  script(L"@click 211\n50,40\n@click 2\n");
  run(L"CALPOLTARCHCUBAGE");
  EXPECT_TRUE(shows(L"228: 300\n")) << output;
  EXPECT_TRUE(shows(L"226: 6.00%\n")) << output;
}

// The green ratio of a red line: its own area, less a road (40 x 6) and a 10 x 10 building pushed out by 1.5
// (13 x 13); nothing temporary is left.
TEST_F(PlotDialogsTest, GreenRatioOfARedLine) {
  redLine(0, 0, 100, 50);
  road(10, 5, 50, 5, L"6");
  building(60, 20, 10, 10, L"居住", L"1", L"1");
  script(L"@click 211\n50,40\n@click 2\n");
  run(L"CALVIRESCENCERADIO");
  EXPECT_TRUE(shows(L"223: 规划红线\n")) << output;
  EXPECT_TRUE(shows(L"224: 5000\n")) << output;
  EXPECT_TRUE(shows(L"225: 4591\n")) << output;
  EXPECT_TRUE(shows(L"235: 91.82%\n")) << output;
  EXPECT_EQ(korvelSelectAll(nullptr).size(), 3u);
}

// Without red lines the green area is measured in a drawn outline, which is erased again.
TEST_F(PlotDialogsTest, GreenAreaInADrawnOutline) {
  const AcDbObjectId arch = building(10, 10, 10, 10, L"居住", L"1", L"1");
  script(L"@click 211\n0,0\n100,0\n100,100\n0,100\nc\n@click 2\n");
  run(L"CALVIRESCENCEAREA");
  EXPECT_TRUE(shows(L"[dialog 209] 统计绿化面积--单位(平方米)")) << output;
  EXPECT_TRUE(shows(L"229: 10000.00\n")) << output;
  EXPECT_TRUE(shows(L"230: 0.00\n")) << output;
  EXPECT_TRUE(shows(L"228: 169.00\n")) << output;
  EXPECT_TRUE(shows(L"231: 9831.00\n")) << output;
  const std::vector<AcDbObjectId> left = korvelSelectAll(nullptr);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], arch);
}

// Esc at the pick, and a red-line pick on a drawing without red lines or plots, leave the fields as they were.
TEST_F(PlotDialogsTest, CancelledOrMissedPicksShowNothing) {
  plot(0, 0, 100, 50, L"0.5000", L"R21");
  script(L"@click 211\n500,500\n*cancel*\n@click 2\n");
  run(L"CALPOLTARCHDENSITY");
  EXPECT_TRUE(shows(L"选择地块:")) << output;
  EXPECT_FALSE(shows(L"224: 5000")) << output;
  EXPECT_FALSE(shows(L"226: 0")) << output;
}

}  // namespace
