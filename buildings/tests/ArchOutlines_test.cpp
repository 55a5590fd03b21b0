/*
 * Checks offsetting a building outline inwards and outwards, and the footprint query for a null
 * block, on real polylines in a drawing made for the test.
 */
#include "buildings/ArchOutlines.h"

#include "arch_fixture.h"
#include "buildings/ArchRecord.h"
#include "db/open.h"

namespace {

using ArchOutlinesTest = ArchDrawing;

TEST_F(ArchOutlinesTest, OffsetThatMakesNothingLeavesTheBuildingAlone) {
  const AcDbObjectId building = rectangle(0, 0, 10, 10);
  ArchValues values;
  values[kArchNo] = L"1";
  // The record is written first so that IsArch can show afterwards that the failed offset left it
  // in place.
  ASSERT_EQ(SetArchXdata(building, values), 1);
  // Nothing fits 20 inside a 10 x 10 outline: the newest entity is the building itself and must stay.
  EXPECT_TRUE(OffsetOutlineInside(building, 20.0).isNull());
  EXPECT_EQ(IsArch(building), 1);
  AcDbObjectPointer<AcDbPolyline> outline(building, AcDb::kForRead);
  EXPECT_TRUE(outline);
}

TEST_F(ArchOutlinesTest, OffsetOutsideIsANewClosedOutlineWithoutRecord) {
  const AcDbObjectId building = rectangle(0, 0, 10, 10);
  const AcDbObjectId outer = OffsetOutlineOutside(building, 1.0);
  ASSERT_FALSE(outer.isNull());
  AcDbObjectPointer<AcDbPolyline> outline(outer, AcDb::kForRead);
  ASSERT_TRUE(outline);
  EXPECT_TRUE(outline->isClosed());
  double area = 0;
  outline->getArea(area);
  // An offset of 1 turns 10 x 10 into 12 x 12 with square corners; rounded corners would give less
  // than 144.
  EXPECT_NEAR(area, 144.0, 1e-9);
  EXPECT_EQ(IsArch(outer), 0);
}

TEST_F(ArchOutlinesTest, BlockFootprintOfNothingIsZero) {
  // Starts at 5 so that the 0 checked below must have been written by the call.
  double area = 5;
  EXPECT_EQ(GetBlockFootprintArea(AcDbObjectId::kNull, area), 0);
  EXPECT_EQ(area, 0.0);
}

}  // namespace
