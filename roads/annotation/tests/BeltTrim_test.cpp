// Separator belts as entities: the belt record, and trims that rebuild the kept piece up to the old tip.
#include "roads/annotation/BeltTrim.h"

#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "db/polyline.h"
#include "roads/annotation/BeltRecord.h"
#include "roads/annotation/tests/fill_fixture.h"

namespace {

// Reads belts back from the drawing, so the tests compare tip to tip lengths instead of single
// vertices.
class BeltTrimTest : public FillFixture {
 protected:
  // The belt's x range (its outline reaches half a width beyond the half circle centres) and its id.
  static std::pair<double, double> Span(AcDbObjectId belt) {
    AcArray<AcGePoint3d> v;
    ArxPolyline::Arx_TakeAllPLinePtArr(belt, v);
    EXPECT_EQ(v.length(), 4);
    // Vertices 0 and 3 face each other across the belt, so their distance is its width. For a belt
    // from 0 to 10 of width 2, the centres lie at x = 1 and 9, and half a width more gives 0 and
    // 10.
    const double half = v[0].distanceTo(v[3]) / 2;
    const double a = (v[0].x + v[3].x) / 2, b = (v[1].x + v[2].x) / 2;
    // A kept piece may run from the cut back to the old tip, against the x axis, hence the minimum
    // and maximum.
    return {std::min(a, b) - half, std::max(a, b) + half};
  }
  static AcDbObjectId OnlyBelt() {
    AcDbObjectIdArray belts;
    SelectAllBelts(belts);
    // EXPECT does not stop the test, so an empty result has to return a null id instead of
    // indexing the array.
    EXPECT_EQ(belts.length(), 1);
    return belts.isEmpty() ? AcDbObjectId() : belts[0];
  }
};

TEST_F(BeltTrimTest, BeltIsAClosedRecordedOutlineOnItsLayer) {
  const AcDbObjectId belt = BuildBeltOutline({0, 0, 0}, {10, 0, 0}, 2);
  AcDbObjectPointer<AcDbPolyline> outline(belt, AcDb::kForRead);
  ASSERT_EQ(outline.openStatus(), Acad::eOk);
  EXPECT_TRUE(outline->isClosed());
  EXPECT_EQ(outline->numVerts(), 4u);
  EXPECT_EQ(outline->colorIndex(), 3);
  EXPECT_EQ(outline->layerName(), kBeltLayer);
  // The outline is closed before the functions below look at the same entity.
  outline.close();
  EXPECT_EQ(IsSeparatorBelt(belt), 1);
  EXPECT_EQ(Span(belt), (std::pair<double, double>(0, 10)));
  // A belt as long as it is wide is refused and must leave nothing behind, which the count in
  // OnlyBelt then confirms.
  EXPECT_TRUE(BuildBeltOutline({0, 0, 0}, {2, 0, 0}, 2).isNull());
  EXPECT_EQ(OnlyBelt(), belt);
}

TEST_F(BeltTrimTest, SingleLineTrimKeepsThePartAwayFromTheSidePoint) {
  const AcDbObjectId line = ArxLine::Arx_CreateLine(AcGePoint3d(20, -5, 0), AcGePoint3d(20, 5, 0));
  struct Case {
    AcGePoint3d side;
    double from, to;
  };
  // The cut is at x = 20. A side point at 30 keeps 0 to 20, one at 10 keeps 20 to 40, and one at
  // 45, beyond the tip, acts like the one at 30.
  for (const Case& c : {Case{{30, 0, 0}, 0, 20}, Case{{10, 0, 0}, 20, 40}, Case{{45, 0, 0}, 0, 20}}) {
    const AcDbObjectId belt = BuildBeltOutline({0, 0, 0}, {40, 0, 0}, 2);
    // A colour other than the 3 a new belt gets, so the check below shows that the kept piece
    // takes over the old belt's colour.
    ArxEntity::Arx_ChangeEntColor(belt, 5);
    TrimBeltsAtLine(line, c.side);
    const AcDbObjectId kept = OnlyBelt();
    // The trim replaces the belt with a new entity, so the old id must not come back.
    ASSERT_NE(kept, belt);
    const auto [from, to] = Span(kept);
    EXPECT_NEAR(from, c.from, 1e-9);
    EXPECT_NEAR(to, c.to, 1e-9);
    AcDbObjectPointer<AcDbPolyline> outline(kept, AcDb::kForRead);
    EXPECT_EQ(outline->colorIndex(), 5);
    outline.close();
    // Clears the drawing for the next case, since OnlyBelt expects a single belt.
    ArxEntity::Arx_EraseEntity(kept);
  }
}

TEST_F(BeltTrimTest, LineThatCrossesOnceOrNotAtAllLeavesTheBeltWhole) {
  const AcDbObjectId belt = BuildBeltOutline({0, 0, 0}, {40, 0, 0}, 2);
  // Ends inside the belt: one crossing.
  const AcDbObjectId inside = ArxLine::Arx_CreateLine(AcGePoint3d(20, -5, 0), AcGePoint3d(20, 0, 0));
  // The line stops on the belt's axis and crosses just the edge at y = -1; a cut needs two
  // crossings, so 0 comes back.
  EXPECT_EQ(TrimOneBelt(belt, inside, {30, 0, 0}), 0);
  const AcDbObjectId away = ArxLine::Arx_CreateLine(AcGePoint3d(60, -5, 0), AcGePoint3d(60, 5, 0));
  TrimBeltsAtLine(away, {30, 0, 0});
  EXPECT_EQ(OnlyBelt(), belt);
}

}  // namespace
