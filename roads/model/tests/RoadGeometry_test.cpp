// The corner constructions of bends on hand-computed cases.
#include <gtest/gtest.h>

#include <cmath>

#include "roads/model/RoadGeometry.h"

namespace {

constexpr double kEps = 1e-9;

void ExpectPoint(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-7) << "x";
  EXPECT_NEAR(p.y, y, 1e-7) << "y";
}

// Lines along +x and +y from the origin, radius 10: the arc's centre is (10, 10), the tangent points (10, 0) and
// (0, 10), a quarter circle run clockwise from the first line to the second, bulge -tan(22.5°).
TEST(RoadGeometryTest, FilletOfARightAngle) {
  const auto fillet = FilletCorner(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(0, 100, 0), 10.0);
  ASSERT_TRUE(fillet);
  ExpectPoint(fillet->t1, 10, 0);
  ExpectPoint(fillet->t2, 0, 10);
  EXPECT_NEAR(fillet->bulge, -std::tan(M_PI / 8), 1e-7);
}

// The same corner walked the other way turns counter-clockwise: a positive bulge.
TEST(RoadGeometryTest, FilletOfALeftTurnIsPositive) {
  const auto fillet = FilletCorner(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0), AcGePoint3d(100, 0, 0), 10.0);
  ASSERT_TRUE(fillet);
  ExpectPoint(fillet->t1, 0, 10);
  ExpectPoint(fillet->t2, 10, 0);
  EXPECT_NEAR(fillet->bulge, std::tan(M_PI / 8), 1e-7);
}

// A 90° bend from (-100, 0) through (0, 0) to (0, 100) with radius 26: tangent points 26 back along each line.
TEST(RoadGeometryTest, FilletAtABendOfARoad) {
  const auto fillet = FilletCorner(AcGePoint3d(0, 0, 0), AcGePoint3d(-100, 0, 0), AcGePoint3d(0, 100, 0), 26.0);
  ASSERT_TRUE(fillet);
  ExpectPoint(fillet->t1, -26, 0);
  ExpectPoint(fillet->t2, 0, 26);
  EXPECT_NEAR(fillet->bulge, std::tan(M_PI / 8), 1e-7);
}

TEST(RoadGeometryTest, FilletThatDoesNotFitOrHasNoRadiusGivesNothing) {
  const AcGePoint3d corner(0, 0, 0), farA(100, 0, 0), farB(0, 100, 0);
  EXPECT_FALSE(FilletCorner(corner, farA, farB, 200.0));
  EXPECT_FALSE(FilletCorner(corner, farA, farB, 0.0));
  EXPECT_FALSE(FilletCorner(corner, farA, farB, -5.0));
}

TEST(RoadGeometryTest, ChamferPointsLieAtTheDistanceAlongEachLine) {
  AcGePoint3d p1, p2;
  ChamferCorner(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(30, 40, 0), 5.0, p1, p2);
  ExpectPoint(p1, 5, 0);
  ExpectPoint(p2, 3, 4);
  ChamferCorner(AcGePoint3d(1, 1, 0), AcGePoint3d(100, 1, 0), AcGePoint3d(1, 50, 0), 0.0, p1, p2);
  ExpectPoint(p1, 1, 1);
  ExpectPoint(p2, 1, 1);
}

TEST(RoadGeometryTest, LinesAndSegments) {
  const auto meet = LineIntersection(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(5, 5, 0),
                                     AcGePoint3d(5, 6, 0));
  ASSERT_TRUE(meet);
  ExpectPoint(*meet, 5, 0);
  EXPECT_FALSE(LineIntersection(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0),
                                AcGePoint3d(1, 1, 0)));
  EXPECT_FALSE(SegmentIntersection(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(5, -1, 0),
                                   AcGePoint3d(5, 1, 0)));
  EXPECT_TRUE(LineMeetsSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(5, -1, 0),
                               AcGePoint3d(5, 1, 0)));
  EXPECT_FALSE(LineMeetsSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(5, 1, 0),
                                AcGePoint3d(5, 2, 0)));
  ExpectPoint(ClosestOnSegment(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(15, 3, 0)), 10, 0);
}

TEST(RoadGeometryTest, ArcCentreOfAQuarterCircle) {
  ExpectPoint(ArcCentre(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), std::tan(M_PI / 8)), 0, 0);
  ExpectPoint(ArcCentre(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), -std::tan(M_PI / 8)), 10, 10);
  // Three quarters of a circle counter-clockwise: the centre passes to the other side of the chord.
  ExpectPoint(ArcCentre(AcGePoint3d(10, 0, 0), AcGePoint3d(0, -10, 0), std::tan(3 * M_PI / 8)), 0, 0);
}

// The pair nearer than every other wins; with no such pair (a tie) the rule falls through to the last pair.
TEST(RoadGeometryTest, NearestEndPair) {
  AcGePoint3d nearA, nearB;
  FindNearestEndPair(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(11, 0, 0), AcGePoint3d(20, 0, 0),
                     nearA, nearB);
  ExpectPoint(nearA, 10, 0);
  ExpectPoint(nearB, 11, 0);
  FindNearestEndPair(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(5, 0, 0), nearA,
                     nearB);
  ExpectPoint(nearA, 2, 0);
  ExpectPoint(nearB, 5, 0);
}

TEST(RoadGeometryTest, PointInOutlineWithAHalfCircle) {
  AcArray<AcGePoint3d> square;
  for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) square.append(AcGePoint3d(x, y, 0));
  AcArray<double> straight;
  for (int i = 0; i < 4; ++i) straight.append(0.0);
  EXPECT_TRUE(PointInBulgedOutline(square, straight, AcGePoint3d(5, 5, 0)));
  EXPECT_FALSE(PointInBulgedOutline(square, straight, AcGePoint3d(13, 5, 0)));
  // The right side bulges out to x = 15 as a half circle.
  AcArray<double> bulged = straight;
  bulged[1] = 1.0;
  EXPECT_TRUE(PointInBulgedOutline(square, bulged, AcGePoint3d(13, 5, 0)));
  EXPECT_FALSE(PointInBulgedOutline(square, bulged, AcGePoint3d(13, 9.5, 0)));
  bulged[1] = -1.0;
  EXPECT_FALSE(PointInBulgedOutline(square, bulged, AcGePoint3d(8, 5, 0)));
  EXPECT_TRUE(PointInBulgedOutline(square, bulged, AcGePoint3d(3, 5, 0)));
  EXPECT_NEAR(PlaneAngle(AcGePoint3d(0, 0, 0), AcGePoint3d(0, -1, 0)), 1.5 * M_PI, kEps);
}

}  // namespace
