// Corners at a shared point: the neighbours chosen by angle, the test of a road lying between two others, and a
// corner built between a road ending at the origin and a new segment leaving it.
#include <gtest/gtest.h>

#include <cmath>

#include "roads/model/CreateRoad.h"
#include "roads/model/RoadCorners.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/tests/road_fixture.h"

namespace {

class RoadCornersTest : public RoadFixture {};

// Roads leaving the origin at 26.6, 90, 180 and 270 degrees: a new segment at 135 degrees lies between the
// ones at 90 and 180; one at 348.7 degrees has none above it, so the smallest and largest angles are taken.
TEST_F(RoadCornersTest, NeighboursByAngle) {
  const AcDbObjectId a = Line(0, 0, 100, 50), b = Line(0, 0, 0, 100);
  const AcDbObjectId c = Line(0, 0, -100, 0), d = Line(0, 0, 0, -100);
  struct Case {
    double x, y;
    AcDbObjectId first, second;
  } cases[] = {{-100, 100, b, c}, {100, -20, a, d}, {10, 100, a, b}};
  for (const Case& k : cases) {
    AcDbObjectIdArray roads;
    for (AcDbObjectId id : {a, b, c, d}) roads.append(id);
    SelectNeighbourRoads(Line(0, 0, k.x, k.y), roads);
    ASSERT_EQ(roads.length(), 2);
    EXPECT_EQ(roads[0], k.first);
    EXPECT_EQ(roads[1], k.second);
  }
}

TEST_F(RoadCornersTest, RoadBetweenTwoOthers) {
  const AcDbObjectId a = Line(0, 0, 100, 0), b = Line(0, 0, 0, 100);
  EXPECT_EQ(RoadLiesBetween(Line(0, 0, 100, 100), a, b), 1);
  EXPECT_EQ(RoadLiesBetween(Line(0, 0, -100, -100), a, b), 0);
}

// A 支路 (carriageways 12, sidewalks 3) ending at the origin from the west and a new one leaving it north: a
// left turn. The sharp centre piece is chained between them; the inner carriageway edges (y 12 and x −12) are
// rounded at the kerb radius 18 about their meeting point (−12, 12), the inner sidewalks (y 15 and x −15) too.
TEST_F(RoadCornersTest, CornerBetweenARoadAndANewSegment) {
  RoadDocData().cornerKerbRadius = 18;
  const AcDbObjectId west = Line(-100, 0, 0, 0), north = Line(0, 0, 0, 100);
  for (AcDbObjectId road : {west, north})
    ASSERT_EQ(CreateRoadFromCenterLine(road, L"近期", L"支路", 30, 12, 12, 3, 3), 1);
  AcDbObjectIdArray roads;
  roads.append(west);
  roads.append(north);
  ProcessRoadCorners(roads, north, 1, L"支路");
  AcDbObjectId piece, next;
  ASSERT_TRUE(GetNextRoad(west, piece));
  ASSERT_FALSE(piece.isNull());
  ASSERT_TRUE(GetNextRoad(piece, next));
  EXPECT_EQ(next, north);
  ExpectSpan(piece, 0, 0, 0, 0);
  AcDbObjectIdArray carriage, side;
  GetRoadCarriagewayLines(piece, carriage);
  GetRoadSidewalkLines(piece, side);
  ASSERT_EQ(carriage.length(), 1);
  ASSERT_EQ(side.length(), 1);
  const AcArray<AcGePoint3d> c = Vertices(carriage[0]);
  EXPECT_NEAR(c[0].x, -30, 1e-5);
  EXPECT_NEAR(c[0].y, 12, 1e-5);
  EXPECT_NEAR(c[1].x, -12, 1e-5);
  EXPECT_NEAR(c[1].y, 30, 1e-5);
  EXPECT_NEAR(std::fabs(FirstBulge(carriage[0])), std::tan(M_PI / 8), 1e-6);
  AcDbObjectIdArray westCarriage;
  GetRoadLeftLines(west, westCarriage);
  ASSERT_EQ(westCarriage.length(), 2);
  const AcArray<AcGePoint3d> w = Vertices(westCarriage[1]);
  EXPECT_NEAR(std::max(w[0].x, w[1].x), -30, 1e-5);
}

}  // namespace
