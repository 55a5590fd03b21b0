// The plane rules of corners on hand-worked cases: which end of a piece stays, the fillet in a corner, the
// arc that faces the corner, the bulge of a fillet and the segment a point lies on.
#include "tools/edit/CornerGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

TEST(CornerGeometry, KeptLineEnd) {
  struct Case {
    const char* name;
    AcGePoint3d start, end, nearPoint, kept;
  };
  const AcGePoint3d corner(0, 0, 0);
  const std::vector<Case> cases = {
      {"corner outside, end farther", {2, 0, 0}, {10, 0, 0}, {5, 0, 0}, {10, 0, 0}},
      {"corner outside, start farther", {10, 0, 0}, {2, 0, 0}, {5, 0, 0}, {10, 0, 0}},
      {"line crosses the corner, picked on the end's side", {-5, 0, 0}, {10, 0, 0}, {8, 0, 0}, {10, 0, 0}},
      {"line crosses the corner, picked on the start's side", {-5, 0, 0}, {10, 0, 0}, {-3, 0, 0}, {-5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(KeptLineEnd(corner, c.start, c.end, c.nearPoint, 1e-7).isEqualTo(c.kept));
  }
}

// Arms along +x and +y from the corner: the fillet of radius 2 has its centre at (2,2) and touches at (2,0) and
// (0,2); the arc drawn counter-clockwise from the first tangent point would run the long way round, so it is
// turned to run from 180 to 270 degrees.
TEST(CornerGeometry, FilletInARightAngle) {
  FilletArc arc;
  ASSERT_TRUE(FilletInCorner({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 2.0, arc));
  EXPECT_TRUE(arc.centre.isEqualTo({2, 2, 0}));
  EXPECT_TRUE(arc.tangent1.isEqualTo({2, 0, 0}));
  EXPECT_TRUE(arc.tangent2.isEqualTo({0, 2, 0}));
  double start = 0, end = 0;
  FilletArcAngles(arc, {0, 0, 0}, start, end);
  EXPECT_NEAR(start, kPi, 1e-7);
  EXPECT_NEAR(end, 1.5 * kPi, 1e-7);
  EXPECT_NEAR(FilletBulge(arc), std::tan(kPi / 8), 1e-7);
  EXPECT_FALSE(FilletInCorner({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 20.0, arc));
}

// Arms 120 degrees apart: the fillet's included angle is 60 degrees, its bulge tan(15°).
TEST(CornerGeometry, FilletBulgeFollowsTheIncludedAngle) {
  FilletArc arc;
  const AcGePoint3d arm2(10 * std::cos(2 * kPi / 3), 10 * std::sin(2 * kPi / 3), 0);
  ASSERT_TRUE(FilletInCorner({0, 0, 0}, {10, 0, 0}, arm2, 1.0, arc));
  EXPECT_NEAR(arc.centre.distanceTo(arc.tangent1), 1.0, 1e-6);
  EXPECT_NEAR(FilletBulge(arc), std::tan(kPi / 12), 1e-6);
}

TEST(CornerGeometry, SegmentHoldingPoint) {
  const AcArray<AcGePoint3d> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const AcArray<double> flat = {0, 0, 0, 0};
  struct Case {
    const char* name;
    bool closed;
    AcGePoint3d point;
    int segment;
  };
  const std::vector<Case> cases = {
      {"inside the first segment", false, {5, 0, 0}, 1},
      {"inside the third segment", false, {5, 10, 0}, 3},
      {"on a vertex", false, {10, 0, 0}, 0},
      {"on the closing segment", true, {0, 5, 0}, 4},
      {"where an open polyline has no segment", false, {0, 5, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SegmentHoldingPoint(square, flat, c.closed, c.point), c.segment);
  }
}

TEST(CornerGeometry, ParallelLinesDoNotCross) {
  AcGePoint3d point;
  EXPECT_FALSE(CrossingOfLines({0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}, point));
  ASSERT_TRUE(CrossingOfLines({0, 0, 0}, {10, 0, 0}, {3, -5, 0}, {3, 5, 0}, point));
  EXPECT_TRUE(point.isEqualTo({3, 0, 0}));
}

}  // namespace
