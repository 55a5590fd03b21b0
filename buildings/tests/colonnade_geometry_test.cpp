/*
 * Checks the three computations behind a colonnade: the grid line positions across a box, the
 * crossing of two segments, and the outline of a column at a point.
 */
#include "buildings/colonnade_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(ColonnadeGeometry, GridLinesStayStrictlyInsideTheBox) {
  EXPECT_EQ(GridPositions(0, 60, 20), (std::vector<double>{20, 40}));
  // From 5 the lines fall at 25 and 45, and 45 is dropped because it is the edge itself.
  EXPECT_EQ(GridPositions(5, 45, 20), (std::vector<double>{25}));
  EXPECT_TRUE(GridPositions(0, 15, 20).empty());
  EXPECT_TRUE(GridPositions(0, 60, 0).empty());
  EXPECT_TRUE(GridPositions(0, 60, -5).empty());
}

TEST(ColonnadeGeometry, SegmentsCrossOnlyWithinTheirExtent) {
  AcGePoint3d at;
  ASSERT_TRUE(SegmentCrossing({0, 20, 0}, {60, 20, 0}, {40, 40, 0}, {40, 0, 0}, at));
  EXPECT_NEAR(at.x, 40, 1e-12);
  EXPECT_NEAR(at.y, 20, 1e-12);
  // The same lines as before, but the first segment now ends at x = 30, short of the crossing at
  // 40.
  EXPECT_FALSE(SegmentCrossing({0, 20, 0}, {30, 20, 0}, {40, 40, 0}, {40, 0, 0}, at));
  EXPECT_FALSE(SegmentCrossing({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, at));
}

TEST(ColonnadeGeometry, ColumnsHaveTheirFixedShapes) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  PlanColumn({10, 5, 0}, kRoundColumn, 0.0, points, bulges);
  ASSERT_EQ(points.length(), 3);
  EXPECT_NEAR(points[0].x, 10.75, 1e-12);
  EXPECT_NEAR(points[1].x, 9.25, 1e-12);
  EXPECT_NEAR(points[2].x, 10.75, 1e-12);
  // Two bulges of 1 are two half circles, here of radius 0.75, and the third point returns to the
  // first.
  EXPECT_EQ(bulges, (AcArray<double>{1.0, 1.0, 0.0}));
  // A square column across a UCS turned by 30 degrees: 3.5 long at 120 degrees.
  PlanColumn({10, 5, 0}, kSquareColumn, M_PI / 6, points, bulges);
  ASSERT_EQ(points.length(), 2);
  EXPECT_NEAR(points[0].x, 10 - 1.75 * 0.5, 1e-12);
  EXPECT_NEAR(points[0].y, 5 + 1.75 * std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(points[0].distanceTo(points[1]), 3.5, 1e-12);
}

}  // namespace
