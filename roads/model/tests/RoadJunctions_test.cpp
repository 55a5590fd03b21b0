// Splits, T and X junctions of roads of total width 21 (carriageways 7.5, sidewalks 3) and 15 (5 and 2.5).
#include <gtest/gtest.h>

#include <cmath>

#include "roads/model/CreateRoad.h"
#include "roads/model/RoadJunctions.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadSplit.h"
#include "roads/model/tests/road_fixture.h"

namespace {

class RoadJunctionsTest : public RoadFixture {
 protected:
  // Returns the centre line, whose record leads to the edges CreateRoadFromCenterLine made. The
  // checks are EXPECT because an ASSERT needs a void function, so a road that failed to build is
  // still returned and the test runs on.
  AcDbObjectId Road(double x0, double y0, double x1, double y1, bool narrow = false) {
    const AcDbObjectId centre = Line(x0, y0, x1, y1);
    if (narrow)
      EXPECT_EQ(CreateRoadFromCenterLine(centre, L"近期", L"支路", 15, 5, 5, 2.5, 2.5), 1);
    else
      EXPECT_EQ(CreateRoadFromCenterLine(centre, L"近期", L"主干路", 21, 7.5, 7.5, 3, 3), 1);
    return centre;
  }
  // The return code is dropped; the id starts out null, so a link that was not found can be tested
  // with isNull().
  static AcDbObjectId Next(AcDbObjectId id) {
    AcDbObjectId next;
    GetNextRoad(id, next);
    return next;
  }
  static AcDbObjectId Previous(AcDbObjectId id) {
    AcDbObjectId previous;
    GetPreRoad(id, previous);
    return previous;
  }
};

// A bulge is the tangent of a quarter of the swept angle: 90° gives tan(π/8), 45° gives tan(π/16).
// The last argument is the whole arc's bulge, rounded to 0.4142, so a match to 1e-12 shows the
// size is worked out from the points, with the sign giving the turn.
TEST(RoadArcParts, BulgeOfAPartFollowsTheArc) {
  const AcGePoint3d c(0, 0, 0), east(1, 0, 0), north(0, 1, 0);
  const AcGePoint3d mid(std::sqrt(0.5), std::sqrt(0.5), 0);
  EXPECT_NEAR(ArcPartBulge(c, east, north, 0.4142), std::tan(M_PI / 8), 1e-12);
  EXPECT_NEAR(ArcPartBulge(c, east, mid, 0.4142), std::tan(M_PI / 16), 1e-12);
  EXPECT_NEAR(ArcPartBulge(c, north, east, -0.4142), -std::tan(M_PI / 8), 1e-12);
  // Equal ends mean an empty part, not a full circle.
  EXPECT_EQ(ArcPartBulge(c, east, east, 0.4142), 0.0);
}

// Angles just either side of zero are only 0.02 apart, though their plain difference is nearly 2π.
TEST(RoadArcParts, DirectionsCompareTheShortWayRound) {
  EXPECT_FALSE(DirectionsDiffer(0.01, 2 * M_PI - 0.01));
  EXPECT_TRUE(DirectionsDiffer(0.0, 1.0));
  EXPECT_TRUE(DirectionsDiffer(0.0, M_PI));
}

TEST_F(RoadJunctionsTest, SplitCutsCentreAndEdgesAndChainsBothWays) {
  const AcDbObjectId road = Road(0, 0, 100, 0), after = Road(100, 0, 200, 0);
  // Linked from both ends, so that the split has a successor whose back link must move from the
  // road to its new second part.
  SetNextRoadHandle(road, after);
  SetPreRoadHandle(after, road);
  AcDbObjectId second;
  SplitRoadAtPoint(road, AcGePoint3d(40, 0, 0), second);
  ASSERT_FALSE(second.isNull());
  ExpectSpan(road, 0, 0, 40, 0);
  ExpectSpan(second, 40, 0, 100, 0);
  // The new part carries its own copy of the record, with the width as text to three decimals.
  CString grade, width;
  GetRoadGrade(second, grade);
  GetRoadWidth(second, width);
  EXPECT_EQ(grade, CString(L"主干路"));
  EXPECT_EQ(width, CString(L"21.000"));
  EXPECT_EQ(Next(road), second);
  EXPECT_EQ(Previous(second), road);
  EXPECT_EQ(Next(second), after);
  EXPECT_EQ(Previous(after), second);
  AcDbObjectIdArray kept, parts;
  GetRoadCarriagewayLines(road, kept);
  GetRoadCarriagewayLines(second, parts);
  ASSERT_EQ(kept.length(), 2);
  ASSERT_EQ(parts.length(), 2);
  // The height comes from the kept edge, so the loop does not care which side is listed first. It
  // does need both roads to list their sides in the same order, since kept[i] is compared with
  // parts[i].
  for (int i = 0; i < 2; ++i) {
    const double y = Vertices(kept[i])[0].y;
    ExpectSpan(kept[i], 0, y, 40, y);
    ExpectSpan(parts[i], 40, y, 100, y);
    AcDbObjectId owner;
    GetRoadCenterOfEdge(parts[i], owner);
    // The cut-off edge must name the new centre line; if it still named the first part, edge
    // lookups would lead to the wrong road.
    EXPECT_EQ(owner, second);
  }
}

// Cutting at an end would leave a part without length, so the null id is how a caller learns that
// no split took place.
TEST_F(RoadJunctionsTest, SplitAtAVertexChangesNothing) {
  const AcDbObjectId road = Road(0, 0, 100, 0);
  AcDbObjectId second;
  SplitRoadAtPoint(road, AcGePoint3d(100, 0, 0), second);
  EXPECT_TRUE(second.isNull());
  ExpectSpan(road, 0, 0, 100, 0);
}

TEST_F(RoadJunctionsTest, SplitOfAnArcKeepsBothPartsOnTheCircle) {
  // A half circle of radius 50 about (50, 0), counter-clockwise from (0, 0) through (50, -50) to (100, 0).
  const AcDbObjectId road = Line(0, 0, 100, 0, 1.0);
  ASSERT_EQ(CreateRoadFromCenterLine(road, L"近期", L"支路", 15, 5, 5, 2.5, 2.5), 1);
  AcDbObjectId second;
  SplitRoadAtPoint(road, AcGePoint3d(50, -50, 0), second);
  ASSERT_FALSE(second.isNull());
  // The half circle has bulge tan(π/4) = 1. Cut at its lowest point, it leaves two quarters of
  // bulge tan(π/8), about 0.414, not half of 1.
  EXPECT_NEAR(FirstBulge(road), std::tan(M_PI / 8), 1e-9);
  EXPECT_NEAR(FirstBulge(second), std::tan(M_PI / 8), 1e-9);
}

TEST_F(RoadJunctionsTest, TeeJunctionLengthensTheNewRoadAndJoinsTheEdgesSharp) {
  const AcDbObjectId main = Road(-100, 50, 100, 50);
  AcDbObjectId road = Road(0, -50, 0, 45, true);
  // Kept aside because the call below sets road to null for a T junction.
  const AcDbObjectId branch = road;
  AcGePoint3d junction;
  ProcessRoadJunctions(road, AcGePoint3d(0, -50, 0), AcGePoint3d(0, 45, 0), 1, 0, L"支路", junction);
  EXPECT_TRUE(road.isNull());
  // The branch stops at y 45, five short of the main centre line; the junction is where its
  // extension meets y 50.
  EXPECT_TRUE(junction.isEqualTo(AcGePoint3d(0, 50, 0)));
  ExpectSpan(main, -100, 50, 0, 50);
  ExpectSpan(branch, 0, -50, 0, 50);
  ExpectSpan(Next(main), 0, 50, 100, 50);
  // The junction piece comes before the branch, which now ends on the main road's centre line.
  const AcDbObjectId piece = Previous(branch);
  ASSERT_FALSE(piece.isNull());
  // The piece has no length of its own: both ends lie on the junction, and it serves to hold the
  // corner edges.
  ExpectSpan(piece, 0, 50, 0, 50);
  AcDbObjectIdArray carriageway, sidewalk;
  GetRoadCarriagewayLines(piece, carriageway);
  GetRoadSidewalkLines(piece, sidewalk);
  ASSERT_EQ(carriageway.length(), 2);
  ASSERT_EQ(sidewalk.length(), 2);
  // Carriageway corners lie at x ±5 and y 50 - 7.5 = 42.5; the sidewalks lie further out, at x ±(5
  // + 2.5) and y 42.5 - 3 = 39.5. Start equals end because a sharp corner has no arc.
  ExpectSpan(carriageway[0], -5, 42.5, -5, 42.5);
  ExpectSpan(carriageway[1], 5, 42.5, 5, 42.5);
  ExpectSpan(sidewalk[0], -7.5, 39.5, -7.5, 39.5);
  ExpectSpan(sidewalk[1], 7.5, 39.5, 7.5, 39.5);
}

TEST_F(RoadJunctionsTest, CrossJunctionRoundsTheFourCornersAtTheJunctionRadii) {
  // The radii are read from the shared settings record and are not arguments, so they must be set
  // before the call.
  RoadDocData().junctionKerbRadius = 4;
  RoadDocData().junctionRedLineRadius = 2;
  const AcDbObjectId main = Road(-100, 50, 100, 50);
  AcDbObjectId road = Road(30, -50, 30, 150, true);
  const AcDbObjectId first = road;
  AcGePoint3d junction;
  ProcessRoadJunctions(road, AcGePoint3d(30, -50, 0), AcGePoint3d(30, 150, 0), 2, 0, L"支路", junction);
  // Unlike a T junction, a crossing reports no point here: the output is the origin although the
  // roads meet at (30, 50).
  EXPECT_TRUE(junction.isEqualTo(AcGePoint3d::kOrigin));
  ASSERT_FALSE(road.isNull());
  // The caller's id now names the far half, while the original entity, kept in first, is the near
  // half.
  ExpectSpan(road, 30, 50, 30, 150);
  ExpectSpan(first, 30, -50, 30, 50);
  ExpectSpan(main, -100, 50, 30, 50);
  // Two junction pieces sit between the halves, so the chain runs first, qa, qb, road.
  const AcDbObjectId qa = Next(first), qb = Next(qa);
  EXPECT_EQ(Next(qb), road);
  AcDbObjectIdArray edges;
  GetRoadCarriagewayLines(qa, edges);
  ASSERT_EQ(edges.length(), 2);
  // Kerb corner of the lower-left quadrant: tangent points 4 from the edges' meeting point (25, 42.5).
  ExpectSpan(edges[0], 21, 42.5, 25, 38.5);
  // The sign depends on which way the corner is walked, so only the size is compared. Every
  // quarter arc has this bulge, whatever its radius.
  EXPECT_NEAR(std::fabs(FirstBulge(edges[0])), std::tan(M_PI / 8), 1e-9);
  GetRoadSidewalkLines(qb, edges);
  ASSERT_EQ(edges.length(), 2);
  EXPECT_NEAR(std::fabs(FirstBulge(edges[0])), std::tan(M_PI / 8), 1e-9);
}

TEST_F(RoadJunctionsTest, CrossingTypeZeroChangesNothing) {
  const AcDbObjectId main = Road(-100, 50, 100, 50);
  AcDbObjectId road = Road(30, -50, 30, 150, true);
  const AcDbObjectId before = road;
  // Starts away from the origin, so the check below shows that the point is reset even when no
  // junction is made.
  AcGePoint3d junction(1, 1, 0);
  ProcessRoadJunctions(road, AcGePoint3d(30, -50, 0), AcGePoint3d(30, 150, 0), 0, 0, L"支路", junction);
  EXPECT_EQ(road, before);
  EXPECT_TRUE(junction.isEqualTo(AcGePoint3d::kOrigin));
  // The main road stays in one piece although the new road crosses it at (30, 50).
  ExpectSpan(main, -100, 50, 100, 50);
}

}  // namespace
