// The area statistics dialog driven as a user would: selections by box, layer and colour, the kind filters,
// exact running totals, rows, removal, clearing and the millimetre conversion.
#include "tools/frame/CDlgStatArea.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ArxHatch.h"
#include "tools/frame/tests/tools_fixture.h"

namespace {

class StatAreaTest : public ToolsFixture {
 protected:
  // The text a control showed last.
  std::wstring shown(int id) const {
    const std::wstring key = L"  " + std::to_wstring(id) + L": ";
    const size_t at = output.rfind(key);
    if (at == std::wstring::npos) return L"<none>";
    const size_t start = at + key.size();
    return output.substr(start, output.find(L'\n', start) - start);
  }
};

// Closed polylines, polylines whose ends meet and circles count; lines and open polylines do not.
TEST_F(StatAreaTest, ByLayerCountsTheClosedCurvesOfThePickedEntitysLayer) {
  rectangle(0, 0, 10, 10, L"草坪");
  rectangle(20, 0, 30, 5, L"草坪", false);
  circleOfArea(50, 0, 7, L"草坪");
  auto* path = new AcDbPolyline;
  path->addVertexAt(0, AcGePoint2d(0, 40));
  path->addVertexAt(1, AcGePoint2d(3, 40));
  path->addVertexAt(2, AcGePoint2d(3, 41));
  onLayer(add(path), L"草坪");
  onLayer(add(new AcDbLine(AcGePoint3d(0, 60, 0), AcGePoint3d(10, 60, 0))), L"草坪");
  rectangle(100, 100, 101, 101, L"其他");
  CDlgStatArea dialog;
  run(dialog, L"@click 592\n2\n5,0\n\n@show 589\n@select 202 2\n@click 2\n");
  EXPECT_EQ(dialog.m_entityIds.length(), 3);
  EXPECT_EQ(shown(589), L"157.00");  // 100 + 50 + 7
  EXPECT_EQ(shown(202), L"闭合实体3");
}

// By colour: entities on the reference's layer whose colour, by layer resolved, is the reference's.
TEST_F(StatAreaTest, ByColourMatchesTheResolvedColourOnTheReferencesLayer) {
  AcDbObjectId layer;
  ArxLayer::Arx_CreateLayer(L"花坛", 3, layer);
  const AcDbObjectId reference = rectangle(0, 0, 1, 1, L"花坛");        // by layer: green
  onLayer(rectangle(10, 0, 12, 1, L"花坛"), L"花坛", 3);                  // green explicitly: counts
  onLayer(rectangle(20, 0, 24, 1, L"花坛"), L"花坛", 1);                  // red: does not
  onLayer(rectangle(30, 0, 38, 1, L"其他"), L"其他", 3);                  // green elsewhere: never
  (void)reference;
  CDlgStatArea dialog;
  run(dialog, L"@click 592\n3\n0.5,0\n\n@show 589\n@click 2\n");
  EXPECT_EQ(dialog.m_entityIds.length(), 2);
  EXPECT_EQ(shown(589), L"3.00");
}

// Each addition adds the exact area: three areas of 1.4 at precision "0" total 4 (4.2), not 3.
TEST_F(StatAreaTest, TotalsAreExactWhateverThePrecisionShows) {
  circleOfArea(0, 0, 1.4);
  circleOfArea(10, 0, 1.4);
  circleOfArea(20, 0, 1.4);
  CDlgStatArea dialog;
  run(dialog,
      L"@select 611 0\n@click 592\n\n0,0.5\n\n@show 589\n@click 592\n\n10,0.5\n\n@show 589\n"
      L"@click 592\n\n20,0.5\n\n@show 589\n@click 2\n");
  EXPECT_NE(output.find(L"589: 1\n"), std::wstring::npos);
  EXPECT_NE(output.find(L"589: 3\n"), std::wstring::npos);
  EXPECT_EQ(shown(589), L"4");
}

TEST_F(StatAreaTest, HatchesAddTheirAreaAndNoPerimeter) {
  const AcDbObjectId outline = rectangle(0, 0, 4, 5);
  AcDbObjectId hatch;
  ASSERT_EQ(ArxHatch::Arx_HatchEntUseColor(outline, 3, hatch), 1);
  CDlgStatArea dialog;
  run(dialog, L"@click 591\n@click 592\n\nW\n-1,-1\n5,6\n\n@show 589\n@show 593\n@select 202 0\n@click 2\n");
  EXPECT_EQ(dialog.m_nListMode, 1);
  ASSERT_EQ(dialog.m_entityIds.length(), 1);
  EXPECT_EQ(dialog.m_entityIds[0], hatch);
  EXPECT_EQ(shown(589), L"20.00");
  EXPECT_EQ(shown(593), L"0.00");
  EXPECT_EQ(shown(202), L"填充实体1");
}

// A millimetre drawing: a 1000 x 2000 rectangle adds 2 square metres and 6 metres; its row shows the same
// values; removing it takes them off again.
TEST_F(StatAreaTest, MillimetreDrawingsCountInSquareMetresAndMetres) {
  millimetres();
  rectangle(0, 0, 1000, 2000);
  CDlgStatArea dialog;
  run(dialog,
      L"@click 592\n\n500,0\n\n@show 589\n@show 593\n@select 202 0\n@show 597\n@show 599\n@click 240\n@show 589\n"
      L"@click 2\n");
  EXPECT_NE(output.find(L"589: 2.00\n"), std::wstring::npos);
  EXPECT_NE(output.find(L"593: 6.00\n"), std::wstring::npos);
  EXPECT_EQ(shown(597), L"2.00");
  EXPECT_EQ(shown(599), L"6.00");
  EXPECT_EQ(shown(589), L"0.00");
  EXPECT_TRUE(dialog.m_entityIds.isEmpty());
}

// Row numbers are not reused: after removing row 2 of three, the next row is numbered 3 again.
TEST_F(StatAreaTest, RemovedRowsLeaveTheirNumbers) {
  const AcDbObjectId first = circleOfArea(0, 0, 1);
  circleOfArea(10, 0, 2);
  const AcDbObjectId third = circleOfArea(20, 0, 3);
  CDlgStatArea dialog;
  run(dialog, L"@click 592\n\nW\n-5,-5\n25,5\n\n@select 202 1\n@click 240\n@show 589\n@click 592\n\n0,0.5\n\n@select 202 2\n@click 2\n");
  ASSERT_EQ(dialog.m_entityIds.length(), 3);
  EXPECT_EQ(dialog.m_entityIds[0], first);
  EXPECT_EQ(dialog.m_entityIds[1], third);
  EXPECT_EQ(dialog.m_entityIds[2], first);
  EXPECT_NE(output.find(L"589: 4.00\n"), std::wstring::npos);
  EXPECT_EQ(shown(202), L"闭合实体3");
}

TEST_F(StatAreaTest, ClearingEmptiesTheTotalsAndTheNextSelectionStartsFromZero) {
  circleOfArea(0, 0, 5);
  circleOfArea(10, 0, 2);
  CDlgStatArea dialog;
  run(dialog, L"@click 237\n@show 589\n@click 592\n\n0,0.5\n\n@click 237\n@show 589\n@show 593\n"
              L"@click 592\n\n10,0.5\n\n@show 589\n@click 2\n");
  EXPECT_NE(output.find(L"589: 0.0\n"), std::wstring::npos);  // clearing an empty list changes nothing
  EXPECT_NE(output.find(L"589: \n"), std::wstring::npos);
  EXPECT_EQ(shown(589), L"2.00");
  EXPECT_EQ(dialog.m_entityIds.length(), 1);
}

// Esc at the option prompt or an empty selection leaves the list and the totals as they were.
TEST_F(StatAreaTest, CancelledOrEmptySelectionsChangeNothing) {
  circleOfArea(0, 0, 5);
  const std::wstring scripts[] = {L"@click 592\n*cancel*\n@click 2\n", L"@click 592\n1\n\n@click 2\n",
                                  L"@click 592\n2\n\n@click 2\n"};
  for (const std::wstring& actions : scripts) {
    output.clear();
    CDlgStatArea dialog;
    run(dialog, actions);
    EXPECT_TRUE(dialog.m_entityIds.isEmpty()) << actions;
    EXPECT_EQ(shown(589), L"0.0") << actions;
  }
}

}  // namespace
