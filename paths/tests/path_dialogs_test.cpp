// The path dialogs driven as a user drives them: what they open with, what
// they store into the settings record, and what they refuse.
#include <gtest/gtest.h>

#include "common/install_path.h"
#include "db/open.h"
#include "path_dialogs.h"
#include "paths/CDlgFreeRoad.h"
#include "paths/CDlgLineRoad.h"
#include "paths/CDlgStepRoad.h"
#include "paths/CDlgTravelPorch.h"

namespace {

// Control 306 is checked and then 308, and the result is justification 2, so the later choice
// replaces the earlier one. The width is typed as -2.5 and arrives as 2.5, both in the dialog's
// member and in the settings.
TEST_F(PathDialogs, LineRoadStoresAbsoluteValuesAndKeepsOneJustification) {
  CDlgLineRoad dialog;
  ASSERT_EQ(run(dialog, L"@check 306 1\n@check 308 1\n@set 304 -2.5\n@set 302 0.2\n@click 1\n"), IDOK);
  EXPECT_EQ(dialog.justification, 2);
  EXPECT_EQ(dialog.width, 2.5);
  EXPECT_EQ(dialog.edgeWidth, 0.2);
  EXPECT_EQ(settings().lineRoadJustify, 2);
  EXPECT_EQ(settings().lineRoadWidth, 2.5);
  EXPECT_EQ(settings().lineRoadEdgeWidth, 0.2);
}

TEST_F(PathDialogs, LineRoadOffersFixedMillimetresForTheWidthOnly) {
  millimetres();
  // A stored width of 4 goes in first to show that it is not what comes out in a millimetre
  // drawing: the dialog ends with 1500. The edge width stays at 0.35, unscaled.
  settings().lineRoadWidth = 4;
  CDlgLineRoad dialog;
  ASSERT_EQ(run(dialog, L"@click 1\n"), IDOK);
  EXPECT_EQ(dialog.width, 1500);
  EXPECT_EQ(dialog.edgeWidth, 0.35);
  EXPECT_EQ(dialog.justification, 1);
}

TEST_F(PathDialogs, WalkwayOpensWithMillimetresAndStoresAbsoluteWidths) {
  millimetres();
  CDlgTravelPorch dialog;
  // Only the justification and the handrail width are answered, so the 3000 checked below is the
  // width the dialog opened with.
  ASSERT_EQ(run(dialog, L"@check 306 1\n@set 312 -200\n@click 1\n"), IDOK);
  EXPECT_EQ(dialog.justification, 0);
  EXPECT_EQ(dialog.porchWidth, 3000);
  EXPECT_EQ(dialog.handrailWidth, 200);
  EXPECT_EQ(settings().travelPorchWidth, 3000);
}

TEST_F(PathDialogs, StepRoadCutsTheTreadCountAndScalesOnlyLengths) {
  millimetres();
  CDlgStepRoad dialog;
  // 7.9 is cut to 7, not rounded to 8. The count has no unit, so millimetres affect only the three
  // lengths.
  ASSERT_EQ(run(dialog, L"@set 267 7.9\n@click 1\n"), IDOK);
  EXPECT_EQ(settings().stepTreadCount, 7);
  EXPECT_EQ(settings().stepRoadWidth, 3000);
  EXPECT_EQ(settings().stepTreadWidth, 400);
  EXPECT_EQ(settings().stepLandingWidth, 1800);
}

// The preview shows a stepped path of the boxes' values until a key is
// pressed, then takes it away; the values stay stored after a cancel.
TEST_F(PathDialogs, StepPreviewLeavesNothingAndKeepsTheValues) {
  CDlgStepRoad dialog;
  // After the click on 268 the script gives two points and two empty lines for the preview, and
  // only then goes back to the dialog with the click on 2.
  ASSERT_EQ(run(dialog, L"@set 264 2\n@set 265 1\n@set 267 2\n@set 266 1\n@click 268\n0,0\n5,0\n\n\n@click 2\n"),
            IDCANCEL);
  EXPECT_EQ(settings().stepTreadCount, 2);
  EXPECT_EQ(settings().stepRoadWidth, 2);
  EXPECT_NE(output.find(L"按任意键继续..."), std::wstring::npos);
  AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
  // An erased entity can still be listed in the block, so the test asks whether each id is erased
  // rather than whether the list is empty.
  for (const AcDbObjectId& id : space->entityIds()) EXPECT_TRUE(id.isErased());
}

TEST_F(PathDialogs, FreeRoadRateDecidesTheEdgeLinesAndAWidthIsNeeded) {
  settings().freeRoadStyle = L"卵石路1.dwg";
  CDlgFreeRoad dialog;
  // The first OK is refused because the width is 0, and the dialog goes on reading answers. With
  // width 3 the click on 274 closes it in mode 3. The rate 0.1 turns the edge lines off, while the
  // rate 1.0 in the next test leaves them on.
  ASSERT_EQ(run(dialog, L"@select 400 0.1\n@set 233 0\n@click 1\n@set 233 3\n@click 274\n"), IDOK);
  EXPECT_EQ(dialog.mode, 3);
  EXPECT_EQ(settings().freeRoadWidth, 3);
  EXPECT_EQ(settings().freeRoadWidthRate, 0.1);
  EXPECT_EQ(settings().freeRoadEdgeLines, 0);
  CString install;
  GetInstallPath(install);
  // The setting began as a bare file name and is stored again as a full path below the install
  // folder.
  EXPECT_TRUE(settings().freeRoadStyle == install + L"应用图库\\碎石路\\卵石路1.dwg") << settings().freeRoadStyle.str();
}

TEST_F(PathDialogs, FreeRoadFillNeedsAStyleAndUnchangedMeansConstant) {
  CDlgFreeRoad dialog;
  // The first click on 273 has no style to use and does not close the dialog. The second one,
  // after a style is typed into 231, closes it in mode 2.
  ASSERT_EQ(run(dialog, L"@select 400 1.0\n@select 400 不变\n@click 273\n@set 231 a\\b.dwg\n@click 273\n"),
            IDOK);
  EXPECT_EQ(dialog.mode, 2);
  EXPECT_EQ(settings().freeRoadStyle, L"a\\b.dwg");
  EXPECT_EQ(settings().freeRoadWidthRate, 1.0);
  EXPECT_EQ(settings().freeRoadEdgeLines, 1);
}

}  // namespace
