/*
 * Pins the values a fresh CDocData starts with, and checks that the record behind TarvoSoftData()
 * is separate from the one the manager's docData() hands out for a document. The second test
 * writes a different hedge width into each, closes the drawing and looks at which one is left.
 */
#include "planting/CDocData.h"

#include <gtest/gtest.h>

#include "planting/AsdkDataManager.h"

namespace {

TEST(SettingsRecord, StartsFromTheDefaultsOfAMetreDrawing) {
  const CDocData d;
  EXPECT_EQ(d.lawnRegionMode, 1);
  EXPECT_EQ(d.arborFrutexKind, 0);
  EXPECT_DOUBLE_EQ(d.forestArcLength, 10.0);
  EXPECT_DOUBLE_EQ(d.coniferSpikeLength, 5.0);
  EXPECT_DOUBLE_EQ(d.hedgeWidth, 5.0);
  EXPECT_DOUBLE_EQ(d.hedgeSpacing, 1.0);
  EXPECT_EQ(d.gravelRoadStyle, L"卵石路1.dwg");
  EXPECT_EQ(d.tingBuStyle, L"墩式汀步石1.dwg");
  EXPECT_EQ(d.pipeLinetype, L"Continuous");
  EXPECT_DOUBLE_EQ(d.tingBuSpacing, 0.15);
  EXPECT_EQ(d.stepTreadCount, 18);
  EXPECT_EQ(d.treeShadowAngle, 30);
  EXPECT_EQ(d.fillColor.colorIndex(), 2);
  EXPECT_EQ(d.pipeColor.colorIndex(), 7);
  EXPECT_EQ(d.treeShadowColor.colorIndex(), 252);
  EXPECT_EQ(d.fillDimColor.colorIndex(), 7);
  EXPECT_EQ(d.contourDimColor.colorIndex(), 7);
  EXPECT_EQ(d.treeFiles.GetSize(), 0);
  EXPECT_EQ(d.treeCrownDiameters.length(), 0);
  EXPECT_TRUE(d.dragBasePoint.isEqualTo(AcGePoint3d(0, 0, 0)));
}

// The module's record outlives every drawing: closing one leaves it as it was, and the manager drops only the
// closing document's own entry.
TEST(SettingsRecord, ClosingADrawingChangesNothingInTheModuleRecord) {
  TarvoSoftData().hedgeWidth = 2.5;
  AcApDocument* doc = acDocManager->newDocument();
  TarvoSoftDataManager().docData().hedgeWidth = 7.0;
  // The entry has to be there before the close, or finding it gone afterwards would prove nothing.
  ASSERT_TRUE(TarvoSoftDataManager().hasDataOf(doc));
  acDocManager->closeDocument();
  EXPECT_FALSE(TarvoSoftDataManager().hasDataOf(doc));
  EXPECT_DOUBLE_EQ(TarvoSoftData().hedgeWidth, 2.5);
  // The module record outlives this test, so it is reset to the defaults.
  TarvoSoftData() = CDocData();
}

}  // namespace
