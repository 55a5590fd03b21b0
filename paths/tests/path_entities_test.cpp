/*
 * Checks the geometry of the path entities on objects built in memory, with no drawing behind
 * them. Each test sets sizes and vertices, then reads the result through the entity's own queries,
 * through explode, or through a recording draw object. Expected points are worked out by hand on
 * straight courses or on one right-angled bend. In most cases the course runs along x from the
 * origin, so the left side has positive y and the right side negative y.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/line.h"
#include "db/polyline.h"
#include "db/world_draw.h"
#include "paths/AcDbLineRoad.h"
#include "paths/AcDbStepRoad.h"
#include "paths/AcDbTravelPorch.h"
#include "paths/AcDbTwoSpline.h"
#include "recording_draw.h"

namespace {

AcGePoint3dArray course(std::initializer_list<AcGePoint3d> points) { return AcGePoint3dArray(points); }

void expectNear(const AcGePoint3d& got, double x, double y) {
  EXPECT_NEAR(got.x, x, 1e-6);
  EXPECT_NEAR(got.y, y, 1e-6);
}

// Owns the pieces that explode hands over, so they are freed even when a failed ASSERT leaves the
// test early.
struct Exploded {
  AcDbVoidPtrArray pieces;
  ~Exploded() {
    // The list holds untyped pointers. The cast is needed for the delete to run the entity's
    // destructor.
    for (void* p : pieces) delete static_cast<AcDbEntity*>(p);
  }
  AcDbEntity* at(int i) const { return static_cast<AcDbEntity*>(pieces[i]); }
};

// The landing takes 0 to 1 and the two treads of width 1 end at 2 and 3. The next landing reaches
// 4, and the first tread of the second flight falls exactly on the end at 5, which still counts.
// Half of the road width 2 puts the ends at y 1 and -1.
TEST(AcDbStepRoad, LaysFlightsAfterTheLandingAndTheTreadOnTheEnd) {
  AcDbStepRoad road;
  road.setRoadWidth(2);
  road.setTreadWidth(1);
  road.setTreadCount(2);
  road.setLandingWidth(1);
  road.setVertices(course({{0, 0, 0}, {5, 0, 0}}));
  AcGePoint3dArray lefts, rights;
  road.getTreads(lefts, rights);
  const double xs[] = {2, 3, 5};
  ASSERT_EQ(lefts.length(), 3);
  for (int k = 0; k < 3; ++k) {
    expectNear(lefts[k], xs[k], 1);
    expectNear(rights[k], xs[k], -1);
  }
}

TEST(AcDbStepRoad, CutsSegmentsBackAtTheInnerSideOfCorners) {
  AcDbStepRoad road;
  road.setRoadWidth(2);
  road.setTreadWidth(1);
  // A count of 100 is more than a segment can hold, so the segment's end stops the flight and not
  // the count.
  road.setTreadCount(100);
  road.setLandingWidth(0);
  road.setVertices(course({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  AcGePoint3dArray lefts, rights;
  road.getTreads(lefts, rights);
  ASSERT_EQ(lefts.length(), 18);
  // The inner edges meet at (9, 1). The first segment is therefore cut to end at x = 9 and holds
  // treads at 1 to 9. The second starts at y = 1, so its nine treads lie at 2 to 10 and fill
  // entries 9 to 17.
  for (int k = 0; k < 9; ++k) {
    expectNear(lefts[k], k + 1, 1);
    expectNear(rights[k], k + 1, -1);
    expectNear(lefts[k + 9], 9, k + 2);
    expectNear(rights[k + 9], 11, k + 2);
  }
  AcGePoint3dArray left, right;
  road.getOutline(left, right);
  expectNear(left[1], 9, 1);
  expectNear(right[1], 11, -1);
}

TEST(AcDbStepRoad, ValuesThatMakeNoProgressLayNoTreads) {
  struct Case {
    double treadWidth;
    int treadCount;
    double landing;
  } cases[] = {{0, 3, 0}, {-1, 2, 1}, {1, 0, 0}, {1, -2, 0}};
  for (const Case& c : cases) {
    AcDbStepRoad road;
    road.setRoadWidth(2);
    road.setTreadWidth(c.treadWidth);
    road.setTreadCount(c.treadCount);
    road.setLandingWidth(c.landing);
    road.setVertices(course({{0, 0, 0}, {5, 0, 0}}));
    AcGePoint3dArray lefts, rights;
    road.getTreads(lefts, rights);
    EXPECT_TRUE(lefts.isEmpty());
  }
}

// Segment 0 is both the first and the last here, so neither end has a corner to be cut back to.
// The points a and b are passed in and adjusted in place, and must come back unchanged.
TEST(AcDbStepRoad, SingleSegmentKeepsItsEnds) {
  AcGePoint3dArray left, right;
  left.append(AcGePoint3d(0, 1, 0));
  left.append(AcGePoint3d(5, 1, 0));
  right.append(AcGePoint3d(0, -1, 0));
  right.append(AcGePoint3d(5, -1, 0));
  AcGePoint3d a(0, 0, 0), b(5, 0, 0);
  AcDbStepRoad::trimSegment(left, right, a, b, 0);
  expectNear(a, 0, 0);
  expectNear(b, 5, 0);
}

TEST(AcDbStepRoad, ExplodesToEdgesAndTreadLines) {
  AcDbStepRoad road;
  road.setRoadWidth(2);
  road.setTreadWidth(1);
  road.setTreadCount(2);
  road.setLandingWidth(1);
  road.setVertices(course({{0, 0, 0}, {5, 0, 0}}));
  Exploded e;
  ASSERT_EQ(road.explode(e.pieces), Acad::eOk);
  // Two edges come first, left and then right, followed by the three tread lines, so index 2 is
  // the first tread.
  ASSERT_EQ(e.pieces.length(), 5);
  auto* left = AcDbPolyline::cast(e.at(0));
  ASSERT_NE(left, nullptr);
  double start = 0, end = 0;
  left->getWidthsAt(0, start, end);
  EXPECT_DOUBLE_EQ(start, 0.35);
  EXPECT_EQ(left->lineWeight(), AcDb::kLnWt035);
  auto* tread = AcDbLine::cast(e.at(2));
  ASSERT_NE(tread, nullptr);
  expectNear(tread->startPoint(), 2, 1);
  expectNear(tread->endPoint(), 2, -1);
  EXPECT_EQ(tread->lineWeight(), AcDb::kLnWt025);
  EXPECT_EQ(tread->colorIndex(), 7);
}

// The justification places the two side lines for a width of 3: 1 gives 1.5 and -1.5, 0 gives 0
// and -3, 2 gives 3 and 0. Each band then reaches half the handrail width, 0.1, to either side of
// its line.
TEST(AcDbTravelPorch, SidesAreBandsOfTheHandrailWidth) {
  struct Case {
    int justification;
    double leftY, rightY;
  } cases[] = {{1, 1.5, -1.5}, {0, 0, -3}, {2, 3, 0}};
  for (const Case& c : cases) {
    AcDbTravelPorch porch;
    porch.setJustification(c.justification);
    porch.setPorchWidth(3.0);
    porch.setHandrailWidth(0.2);
    porch.setVertices(course({{0, 0, 0}, {10, 0, 0}}));
    AcGePoint3dArray left, right;
    porch.getBands(left, right);
    ASSERT_EQ(left.length(), 5);
    ASSERT_EQ(right.length(), 5);
    // The band runs forward on its upper side, back on its lower side, and repeats the first point
    // to close, which makes five points for a two-point line.
    const double ys[] = {0.1, 0.1, -0.1, -0.1, 0.1};
    const double xs[] = {0, 10, 10, 0, 0};
    for (int i = 0; i < 5; ++i) {
      expectNear(left[i], xs[i], c.leftY + ys[i]);
      expectNear(right[i], xs[i], c.rightY + ys[i]);
    }
  }
}

TEST(AcDbTravelPorch, ExplodesToTwoBandPolylinesOfNoWidth) {
  AcDbTravelPorch porch;
  porch.setPorchWidth(2);
  porch.setHandrailWidth(0.2);
  porch.setVertices(course({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  Exploded e;
  ASSERT_EQ(porch.explode(e.pieces), Acad::eOk);
  ASSERT_EQ(e.pieces.length(), 2);
  auto* left = AcDbPolyline::cast(e.at(0));
  ASSERT_NE(left, nullptr);
  // Three points out, three back and the first repeated give seven. The repeated point closes the
  // shape, so the closed flag stays off.
  EXPECT_EQ(left->numVerts(), 7u);
  EXPECT_FALSE(left->isClosed());
  AcGePoint2d corner;
  left->getPointAt(1, corner);
  // The left line turns at (9, 1). The outer side of its band lies 0.1 further left on both
  // segments, which gives (8.9, 1.1).
  EXPECT_NEAR(corner.x, 8.9, 1e-6);
  EXPECT_NEAR(corner.y, 1.1, 1e-6);
  // Starting from 1 shows that the zero width was written by the call.
  double start = 1, end = 1;
  left->getWidthsAt(0, start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(left->lineWeight(), AcDb::kLnWt000);
}

TEST(AcDbLineRoad, ExplodesToLeftThenRightEdge) {
  AcDbLineRoad road;
  road.setWidth(2);
  road.setVertices(course({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  Exploded e;
  ASSERT_EQ(road.explode(e.pieces), Acad::eOk);
  ASSERT_EQ(e.pieces.length(), 2);
  auto* right = AcDbPolyline::cast(e.at(1));
  ASSERT_NE(right, nullptr);
  ASSERT_EQ(right->numVerts(), 3u);
  AcGePoint2d p;
  right->getPointAt(1, p);
  // With half the width 1, the right edge is on the outside of the bend, so its corner lies beyond
  // the vertex (10, 0) in both directions.
  EXPECT_NEAR(p.x, 11, 1e-6);
  EXPECT_NEAR(p.y, -1, 1e-6);
}

TEST(AcDbLineRoad, GripsAreTheVerticesAndMoveOnlyTheNamedOnes) {
  AcDbLineRoad road;
  road.setVertices(course({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  road.getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 3);
  EXPECT_TRUE(grips[2].isEqualTo(AcGePoint3d(10, 10, 0)));
  // The repeated 1 moves its vertex once, to y = 2 and not 4. The indices 7 and -1 name no vertex
  // and are passed over.
  road.moveGripPointsAt(AcDbIntArray{1, 1, 7, -1}, AcGeVector3d(0, 2, 0));
  expectNear(road.vertices()[0], 0, 0);
  expectNear(road.vertices()[1], 10, 2);
  road.moveGripPointsAt(AcDbIntArray{0}, AcGeVector3d(0, 0, 0));
  expectNear(road.vertices()[0], 0, 0);
}

TEST(AcDbLineRoad, TransformMovesTheVerticesAndKeepsTheWidth) {
  AcDbLineRoad road;
  road.setWidth(2);
  road.setVertices(course({{0, 0, 0}, {10, 0, 0}}));
  ASSERT_EQ(road.transformBy(AcGeMatrix3d::scaling(3.0)), Acad::eOk);
  expectNear(road.vertices()[1], 30, 0);
  // Scaling by 3 takes the vertex from 10 to 30, while the width remains a plain value of 2.
  EXPECT_EQ(road.width(), 2);
}

TEST(AcDbLineRoad, VertexSettersLeaveAnEmptyListAlone) {
  AcDbLineRoad road;
  // Both calls are made on an empty list and must neither fail nor add a vertex. Once a vertex
  // exists, setLastVertex replaces it instead of appending.
  road.removeLastVertex();
  road.setLastVertex(AcGePoint3d(1, 1, 0));
  EXPECT_TRUE(road.vertices().isEmpty());
  road.appendVertex(AcGePoint3d(1, 1, 0));
  road.setLastVertex(AcGePoint3d(2, 2, 0));
  AcGePoint3dArray out;
  road.getVertices(out);
  ASSERT_EQ(out.length(), 1);
  expectNear(out[0], 2, 2);
}

TEST(AcDbLineRoad, DrawsBothEdgesSegmentBySegment) {
  AcDbLineRoad road;
  road.setWidth(2);
  road.setVertices(course({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  RecordingDraw draw;
  EXPECT_TRUE(road.worldDraw(&draw));
  // Each segment gives its left edge and then its right edge. Two segments make four runs, and run
  // 3 is the right edge of the second, ending at (11, 10).
  ASSERT_EQ(draw.runs.size(), 4u);
  expectNear(draw.runs[0][0], 0, 1);
  expectNear(draw.runs[1][0], 0, -1);
  expectNear(draw.runs[3][1], 11, 10);
  EXPECT_EQ(draw.colour, 7);
  EXPECT_EQ(draw.weight, AcDb::kLnWt035);
}

TEST(AcDbTwoSpline, DrawsNothingUntilGivenCurvesThenBothInOrder) {
  AcDbTwoSpline two;
  RecordingDraw empty;
  EXPECT_TRUE(two.worldDraw(&empty));
  EXPECT_TRUE(empty.runs.empty());
  AcDbLine first(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), second(AcGePoint3d(5, 5, 0), AcGePoint3d(6, 5, 0));
  // The curves are local objects, so the entity may only borrow these pointers and must not delete
  // them.
  two.curve1 = &first;
  two.curve2 = &second;
  RecordingDraw draw;
  EXPECT_TRUE(two.worldDraw(&draw));
  ASSERT_EQ(draw.runs.size(), 2u);
  expectNear(draw.runs[0][0], 0, 0);
  expectNear(draw.runs[1][0], 5, 5);
}

}  // namespace
