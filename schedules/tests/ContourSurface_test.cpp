#include "schedules/ContourSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

FlatContour Line(double x0, double y0, double x1, double y1, double elevation) {
  return FlatContour{{AcGePoint2d(x0, y0), AcGePoint2d(x1, y1)}, elevation};
}

// Three horizontal contours from x −50 to 50: y 0 (100), y 10 (110), y 20 (120).
ContourSurface Terraces() {
  return ContourSurface({Line(-50, 0, 50, 0, 100), Line(-50, 10, 50, 10, 110), Line(-50, 20, 50, 20, 120)});
}

struct Spot {
  double x, y, elevation;
};

TEST(ContourSurface, ElevationsByHand) {
  const ContourSurface terraces = Terraces();
  for (const Spot& spot : {
           // 3 above y 0 toward y 10: 100 + 10 × 3/10 from both sides.
           Spot{0, 3, 103},
           // 2 above y 10: the contour y 0 lies behind y 10 and is not seen.
           Spot{7, 12, 112},
           // On a contour: its elevation.
           Spot{-20, 10, 110},
           // Beyond the outermost contour, nothing else in sight: the nearest contour's elevation.
           Spot{0, -5, 100},
           Spot{30, 26, 120},
       })
    EXPECT_NEAR(terraces.ElevationAt(AcGePoint2d(spot.x, spot.y)), spot.elevation, 1e-9) << spot.x << "," << spot.y;
}

TEST(ContourSurface, NoneOrOneContour) {
  EXPECT_EQ(ContourSurface({}).ElevationAt(AcGePoint2d(3, 4)), 0);
  EXPECT_EQ(ContourSurface({Line(0, 0, 1, 0, 42)}).ElevationAt(AcGePoint2d(3, 4)), 42);
}

TEST(ContourSurface, InverseDistancesWhenNeitherRayMeetsTheOtherContour) {
  // Closest points (1,0) and (1,10), both √41 from (5,5); the rays away from them pass beside the short contours.
  const ContourSurface surface({Line(0, 0, 1, 0, 0), Line(0, 10, 1, 10, 10)});
  EXPECT_NEAR(surface.InterpolateBetweenContours(0, 1, AcGePoint2d(5, 5)), 5, 1e-12);
  EXPECT_FALSE(surface.RayHit(1, AcGePoint2d(5, 5), AcGePoint2d(5, 5) - AcGePoint2d(1, 0)).has_value());
}

TEST(ContourSurface, AlongSegment) {
  EXPECT_DOUBLE_EQ(InterpolateAlongSegment(AcGePoint2d(0, 0), 10, AcGePoint2d(4, 0), 20, AcGePoint2d(1, 0)), 12.5);
  EXPECT_DOUBLE_EQ(InterpolateAlongSegment(AcGePoint2d(2, 2), 10, AcGePoint2d(2, 2), 20, AcGePoint2d(1, 0)), 10);
}

TEST(ContourSurface, SegmentsEndingOnAContourAreFreeAndCrossingOnesAreNot) {
  const ContourSurface terraces = Terraces();
  EXPECT_TRUE(terraces.IsSegmentFreeOfContours(AcGePoint2d(0, 3), AcGePoint2d(0, 10)));
  EXPECT_FALSE(terraces.IsSegmentFreeOfContours(AcGePoint2d(0, 3), AcGePoint2d(0, 20)));
  // Lying along a contour up to the end point blocks; a segment outside the contours' extents is free.
  EXPECT_FALSE(terraces.IsSegmentFreeOfContours(AcGePoint2d(-60, 10), AcGePoint2d(0, 10)));
  EXPECT_TRUE(terraces.IsSegmentFreeOfContours(AcGePoint2d(-70, -30), AcGePoint2d(-60, 40)));
}

// The grid's walk finds what testing every segment finds, on rings of many vertices and segments every way.
TEST(ContourSurface, GridWalkAgreesWithTestingEverySegment) {
  std::vector<FlatContour> rings;
  for (int r = 1; r <= 12; ++r) {
    FlatContour ring{{}, 100.0 + r};
    for (int k = 0; k <= 60; ++k) {
      const double a = 2 * M_PI * (k % 60) / 60;
      ring.points.push_back(AcGePoint2d(5.0 * r * std::cos(a) + 0.3 * r, 4.0 * r * std::sin(a)));
    }
    rings.push_back(ring);
  }
  const ContourSurface surface(rings);
  const auto crosses = [](const AcGePoint2d& p, const AcGePoint2d& c, const AcGePoint2d& a, const AcGePoint2d& b) {
    const AcGeVector2d d = c - p, e = b - a, ap = a - p;
    const double den = d.x * e.y - d.y * e.x;
    if (std::fabs(den) < 1e-15) return false;
    const double t = (ap.x * e.y - ap.y * e.x) / den, u = (ap.x * d.y - ap.y * d.x) / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1 && (p + d * t).distanceTo(c) > 1e-7;
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-70, 70);
  int blocked = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const AcGePoint2d p(coordinate(random), coordinate(random));
    const AcGePoint2d c = surface.ClosestPoint(static_cast<size_t>(trial % 12), p);
    bool expected = true;
    for (const FlatContour& ring : rings)
      for (size_t k = 0; k + 1 < ring.points.size(); ++k)
        expected = expected && !crosses(p, c, ring.points[k], ring.points[k + 1]);
    EXPECT_EQ(surface.IsSegmentFreeOfContours(p, c), expected) << trial;
    blocked += expected ? 0 : 1;
  }
  EXPECT_GT(blocked, 100);
}

}  // namespace
