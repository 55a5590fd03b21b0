#include <gtest/gtest.h>

#include <cmath>

#include "base/tests/script_fixture.h"
#include "db/blocktable.h"
#include "db/open.h"
#include "db/polyline.h"
#include "planting/CrownOutlineJig.h"
#include "planting/crown_segments.h"

namespace {

void ExpectPoint(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-6);  // the quarter turn is 1.5707963
  EXPECT_NEAR(p.y, y, 1e-6);
}

TEST(CrownSegments, BroadleafIsOneScallop) {
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  BuildBroadleafSegment(AcGePoint3d(1, 2, 0), AcGePoint3d(5, 2, 0), points, bulges);
  EXPECT_EQ(points, (AcGePoint3dArray{AcGePoint3d(1, 2, 0), AcGePoint3d(5, 2, 0)}));
  EXPECT_EQ(bulges, (AcGeDoubleArray{0.5, 0.5}));
}

// Travelling east, the right is south: the spike stands 4 below the chord's middle, its sides a fifth of the
// segment length below 5/12 and 7/12 of the chord. A shortened last segment keeps the full spike.
TEST(CrownSegments, ConiferSpikeStandsOnTheRight) {
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  BuildConiferSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(12, 0, 0), 12, 4, points, bulges);
  ASSERT_EQ(points.length(), 5);
  ExpectPoint(points[1], 5, -2.4);
  ExpectPoint(points[2], 6, -4);
  ExpectPoint(points[3], 7, -2.4);
  ExpectPoint(points[4], 12, 0);
  EXPECT_EQ(bulges, (AcGeDoubleArray{0.375, 0, 0, 0.375, 0.375}));
  BuildConiferSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0), 3, 4, points, bulges);
  ExpectPoint(points[1], 1.25, -0.6);
  ExpectPoint(points[2], 1.5, -4);
}

TEST(CrownSegments, ShrubIsTenRandomArcs) {
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  EXPECT_EQ(BuildShrubSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0), points, bulges), 10);
  ASSERT_EQ(points.length(), 11);
  for (int k = 0; k <= 10; ++k) ExpectPoint(points[k], 0, k);
  for (double bulge : bulges) EXPECT_TRUE(bulge >= -0.7 && bulge <= 0.7) << bulge;
}

TEST(CrownSegments, PointTowardsStepsInThePlane) {
  ExpectPoint(PointTowards(AcGePoint3d(1, 1, 7), AcGePoint3d(4, 5, 9), 2.5), 2.5, 3);
  EXPECT_EQ(PointTowards(AcGePoint3d(1, 1, 7), AcGePoint3d(4, 5, 9), 2.5).z, 0);
}

class CrownJig : public ScriptFixture {
 protected:
  AcGePoint3dArray vertices(AcDbObjectId id) {
    AcGePoint3dArray points;
    AcDbObjectPointer<AcDbPolyline> outline(id, AcDb::kForRead);
    EXPECT_EQ(outline.openStatus(), Acad::eOk);
    if (!outline) return points;
    for (unsigned k = 0; k < outline->numVerts(); ++k) {
      AcGePoint3d p;
      outline->getPointAt(k, p);
      points.append(p);
    }
    return points;
  }
};

// One segment per sample at most, none while the cursor is nearer than a segment; the end closes back to the
// start with full segments when the distance is a whole multiple.
TEST_F(CrownJig, GrowsOneSegmentPerSampleAndClosesToTheStart) {
  script(L"drag 4,0\ndrag 10,0\ndrag 30,0\n25,0\n");
  LatifoliateJig jig;
  jig.Init(AcGePoint3d(0, 0, 0));
  jig.SetArcLength(10);
  jig.DoDrag();
  ASSERT_FALSE(jig.outlineId.isNull());
  const AcGePoint3dArray points = vertices(jig.outlineId);
  const double xs[] = {0, 10, 10, 20, 20, 10, 10, 0};
  ASSERT_EQ(points.length(), 8);
  for (int k = 0; k < 8; ++k) ExpectPoint(points[k], xs[k], 0);
  AcDbObjectPointer<AcDbPolyline> outline(jig.outlineId, AcDb::kForRead);
  EXPECT_EQ(outline->colorIndex(), 3);
  EXPECT_FALSE(outline->isClosed());
}

// The last closing segment is shortened to reach the start; its spike keeps the full length.
TEST_F(CrownJig, ShortensTheLastClosingSegment) {
  script(L"drag 6,0\n6,10\n");
  CConiferJip jig;
  jig.Init(AcGePoint3d(0, 0, 0));
  jig.SetLengths(6, 2);
  jig.DoDrag();
  const AcGePoint3dArray points = vertices(jig.outlineId);
  ASSERT_EQ(points.length(), 20);  // (6,0), (6,6), 6 toward the start, then the 2.485 left
  ExpectPoint(points[9], 6, 6);
  const double step = 6 / std::sqrt(2.0);
  ExpectPoint(points[15], 6 - step, 6 - step);
  const double middle = (6 - step) / 2;
  ExpectPoint(points[17], middle - std::sqrt(2.0), middle + std::sqrt(2.0));
  ExpectPoint(points[19], 0, 0);
}

// Esc drops the outline; a drag ended before the first segment leaves no empty polyline.
TEST_F(CrownJig, EscOrNoSegmentLeavesNoOutline) {
  script(L"drag 10,0\ndrag 20,0\n*cancel*\n2,0\n");
  FrutexJig cancelled;
  cancelled.Init(AcGePoint3d(0, 0, 0));
  cancelled.SetArcLength(5);
  cancelled.DoDrag();
  EXPECT_TRUE(cancelled.outlineId.isNull());
  EXPECT_TRUE(cancelled.Cancelled());
  FrutexJig empty;
  empty.Init(AcGePoint3d(0, 0, 0));
  empty.SetArcLength(5);
  empty.DoDrag();
  EXPECT_TRUE(empty.outlineId.isNull());
  EXPECT_FALSE(empty.Cancelled());
  AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForRead);
  EXPECT_TRUE(space->entityIds().isEmpty());
}

}  // namespace
