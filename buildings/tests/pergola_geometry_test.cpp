/*
 * Checks the measuring and outline geometry of a pergola. Segments are given by two ends and a
 * bulge and are measured by distance along the curve, which yields a point and the direction to
 * the left there. The other tests cover the side points for choosing a side, the closed beam
 * outline and the rectangular bars.
 */
#include "buildings/pergola_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

void ExpectPoint(AcGePoint3d actual, double x, double y, double z = 0.0) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
  EXPECT_NEAR(actual.z, z, 1e-9);
}

TEST(PergolaGeometry, StraightSegmentsMeasureAlongTheirChord) {
  const PergolaSegment segment{{0, 0, 0}, {0, 25, 0}, 0.0};
  EXPECT_NEAR(SegmentLength(segment), 25, 1e-12);
  ExpectPoint(PointAlongSegment(segment, 10), 0, 10);
  // Travel is north, so the left is west, (-1, 0).
  const AcGeVector3d left = LeftAcrossSegment(segment, 10);
  EXPECT_NEAR(left.x, -1, 1e-12);
  EXPECT_NEAR(left.y, 0, 1e-12);
}

TEST(PergolaGeometry, ArcsMeasureAlongTheCurveAndKnowTheirLeft) {
  // Half circles of radius 10 about the origin: through (0, -10) turning left, through (0, 10) turning right.
  const PergolaSegment turningLeft{{-10, 0, 0}, {10, 0, 0}, 1.0};
  const PergolaSegment turningRight{{-10, 0, 0}, {10, 0, 0}, -1.0};
  EXPECT_NEAR(SegmentLength(turningLeft), 10 * M_PI, 1e-9);
  // Half of the length 10 pi is the middle of the arc.
  ExpectPoint(PointAlongSegment(turningLeft, 5 * M_PI), 0, -10);
  ExpectPoint(PointAlongSegment(turningRight, 5 * M_PI), 0, 10);
  // Both run east at their middle, so their left is north: towards one centre, away from the other.
  for (const PergolaSegment& segment : {turningLeft, turningRight}) {
    const AcGeVector3d left = LeftAcrossSegment(segment, 5 * M_PI);
    EXPECT_NEAR(left.x, 0, 1e-9);
    EXPECT_NEAR(left.y, 1, 1e-9);
  }
}

TEST(PergolaGeometry, SidePointsLieEitherSideOfTheFirstSegment) {
  AcGePoint3d left, right;
  PergolaSidePoints(AcArray<AcGePoint3d>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, AcArray<double>{0, 0, 0}, left, right);
  // The middle of the first segment is (5, 0), and the points lie 5 to either side of it; the
  // second segment has no influence.
  ExpectPoint(left, 5, 5);
  ExpectPoint(right, 5, -5);
}

TEST(PergolaGeometry, BeamOutlineReturnsAlongTheOuterOffsetWithArcsTurnedRound) {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  PergolaBeamOutline(AcArray<AcGePoint3d>{{0, 0.75, 0}, {10, 0.75, 0}, {20, 5, 0}}, AcArray<double>{0.0, 0.2, 0.5},
                     AcArray<AcGePoint3d>{{0, 0.85, 0}, {10, 0.85, 0}, {20, 5.1, 0}}, AcArray<double>{0.0, 0.3, 0.5},
                     points, bulges);
  ASSERT_EQ(points.length(), 6);
  ExpectPoint(points[3], 20, 5.1);
  ExpectPoint(points[5], 0, 0.85);
  // The first path's 0.0 and 0.2 are followed by a straight end; the second path's 0.3 is negated
  // because it is walked backwards, and a straight side closes the outline. The 0.5 on each path's
  // last point starts no segment and is dropped.
  EXPECT_EQ(bulges, (AcArray<double>{0.0, 0.2, 0.0, -0.3, -0.0, 0.0}));
}

TEST(PergolaGeometry, BarsAreRectanglesAroundTheirMiddleLine) {
  // The 0.1 is applied to both sides, so the bar is 0.2 wide, and the height 3 is kept.
  const auto bar = PergolaBar({0, 1, 3}, {0, -1, 3}, 0.1);
  ExpectPoint(bar[0], 0.1, 1, 3);
  ExpectPoint(bar[1], 0.1, -1, 3);
  ExpectPoint(bar[2], -0.1, -1, 3);
  ExpectPoint(bar[3], -0.1, 1, 3);
}

}  // namespace
