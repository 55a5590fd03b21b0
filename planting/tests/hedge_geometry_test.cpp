#include "planting/hedge_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectPoint(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
}

// A piece 10.5 long, 2 wide, spacing 1: each long edge gets 12 vertices from its own corner to 0.5 beyond the
// next one; each 2-wide end gets 3, the last on the next corner.
TEST(HedgeStripOutline, WalksEachEdgeFromItsCornerPastTheNext) {
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  BuildHedgeStripOutline(AcGePoint3d(0, 0, 0), AcGePoint3d(10.5, 0, 0), 2, 1, points, bulges);
  ASSERT_EQ(points.length(), 30);
  ASSERT_EQ(bulges.length(), 30);
  for (int j = 0; j < 12; ++j) ExpectPoint(points[j], j, 1);
  ExpectPoint(points[12], 10.5, 1);
  ExpectPoint(points[13], 10.5, 0);
  ExpectPoint(points[14], 10.5, -1);
  for (int j = 0; j < 12; ++j) ExpectPoint(points[15 + j], 10.5 - j, -1);
  ExpectPoint(points[27], 0, -1);
  ExpectPoint(points[29], 0, 1);
  for (double bulge : bulges) {
    EXPECT_GE(bulge, -0.7);
    EXPECT_LE(bulge, 0.7);
  }
}

// The band follows the direction of the piece: a vertical piece has its first edge on the left of travel.
TEST(HedgeStripOutline, TurnsWithThePiece) {
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  BuildHedgeStripOutline(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 8.2, 0), 4, 1.5, points, bulges);
  ASSERT_EQ(points.length(), 16);
  ExpectPoint(points[0], 3, 5);
  ExpectPoint(points[1], 3, 6.5);
  ExpectPoint(points[3], 3, 9.5);
  ExpectPoint(points[4], 3, 8.2);
  ExpectPoint(points[7], 7.5, 8.2);  // 4 / 1.5 rounds up to 3 steps, 0.5 past the corner
  ExpectPoint(points[8], 7, 8.2);
}

TEST(HedgeStripOutline, NoOutlineWithoutAPositiveSpacing) {
  for (double spacing : {0.0, -1.0}) {
    AcGePoint3dArray points = {AcGePoint3d(1, 1, 0)};
    AcGeDoubleArray bulges = {0.5};
    BuildHedgeStripOutline(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 2, spacing, points, bulges);
    EXPECT_TRUE(points.isEmpty());
    EXPECT_TRUE(bulges.isEmpty());
  }
}

TEST(HedgeBandQuad, JoinsTheSegmentOnBothSides) {
  const AcGePoint3dArray a = {AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0), AcGePoint3d(10, 11, 0)};
  const AcGeDoubleArray aBulges = {0.25, 0.5, 0};
  const AcGePoint3dArray b = {AcGePoint3d(0, -1, 0), AcGePoint3d(12, -1, 0), AcGePoint3d(12, 11, 0)};
  const AcGeDoubleArray bBulges = {0.125, 0.75, 0};
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  BuildHedgeBandQuad(a, aBulges, b, bBulges, 1, points, bulges);
  ASSERT_EQ(points.length(), 5);
  ExpectPoint(points[0], 10, 1);
  ExpectPoint(points[1], 10, 11);
  ExpectPoint(points[2], 12, 11);
  ExpectPoint(points[3], 12, -1);
  ExpectPoint(points[4], 10, 1);
  EXPECT_EQ(bulges, (AcGeDoubleArray{0.5, 0, -0.75, 0, 0}));
}

// A side B shorter than side A leaves out the vertices it lacks.
TEST(HedgeBandQuad, LeavesOutWhatSideBLacks) {
  const AcGePoint3dArray a = {AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0), AcGePoint3d(20, 1, 0)};
  const AcGePoint3dArray b = {AcGePoint3d(0, -1, 0), AcGePoint3d(10, -1, 0)};
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  BuildHedgeBandQuad(a, AcGeDoubleArray(), b, AcGeDoubleArray(), 1, points, bulges);
  ASSERT_EQ(points.length(), 4);
  ExpectPoint(points[2], 10, -1);
  ExpectPoint(points[3], 10, 1);
}

TEST(PointsAlongPath, StepsStrictlyBelowTheLength) {
  const AcGePoint3dArray square = {AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(2, 2, 0),
                                   AcGePoint3d(0, 2, 0), AcGePoint3d(0, 0, 0)};
  const AcGePoint3dArray points = PointsAlongPath(square, AcGeDoubleArray(), 1);
  const double expected[][2] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  ASSERT_EQ(points.length(), 7);
  for (int k = 0; k < 7; ++k) ExpectPoint(points[k], expected[k][0], expected[k][1]);
  EXPECT_TRUE(PointsAlongPath(square, AcGeDoubleArray(), 8).isEmpty());
  EXPECT_TRUE(PointsAlongPath(square, AcGeDoubleArray(), 0).isEmpty());
}

// Along a half circle of radius 1 (bulge 1 from (0,0) to (2,0), on the right of travel) the point at the
// distance π/2 is the bottom of the arc.
TEST(PointsAlongPath, FollowsArcs) {
  const AcGePoint3dArray half = {AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)};
  const AcGePoint3dArray points = PointsAlongPath(half, AcGeDoubleArray{1.0, 0}, M_PI / 2 + 1e-9);
  ASSERT_EQ(points.length(), 1);
  ExpectPoint(points[0], 1, -1);
}

}  // namespace
