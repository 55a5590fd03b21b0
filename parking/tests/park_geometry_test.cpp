/*
 * Checks walking a path of lines and arcs by distance, and counting the points two outlines share.
 * The shapes are small enough for the answers to be worked by hand.
 */
#include "parking/park_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(ParkGeometry, PointsAtDistancesAlongLinesAndArcs) {
  AcGePolyVertex2dArray path;
  path.append({AcGePoint2d(0, 0), 0.0});
  path.append({AcGePoint2d(10, 0), 1.0});  // a half circle about (10, 5) through (15, 5)
  path.append({AcGePoint2d(10, 10), 0.0});
  const double half = 5 * M_PI;
  // The path is 10 + 5π, about 25.7, long: half way round the arc is (15, 5), and 100 lies past
  // the end and gives the last vertex.
  const AcGePoint2dArray points = park::PointsAtDistances(path, false, {0, 5, 10, 10 + half / 2, 10 + half, 100});
  const AcGePoint2d expected[] = {{0, 0}, {5, 0}, {10, 0}, {15, 5}, {10, 10}, {10, 10}};
  ASSERT_EQ(points.length(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << i;
  }
}

TEST(ParkGeometry, PointsAtDistancesOnTheClosingSide) {
  AcGePolyVertex2dArray square;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)})
    square.append({p, 0.0});
  // The closing side covers distances 30 to 40, going down from (0, 10), so 35 gives (0, 5). 45
  // stops at the start vertex and does not go round again to (5, 0).
  const AcGePoint2dArray points = park::PointsAtDistances(square, true, {35, 45});
  EXPECT_NEAR(points[0].x, 0, 1e-12);
  EXPECT_NEAR(points[0].y, 5, 1e-12);
  EXPECT_NEAR(points[1].x, 0, 1e-12);
  EXPECT_NEAR(points[1].y, 0, 1e-12);
}

TEST(ParkGeometry, CommonPointsOfTouchingAndCrossingRectangles) {
  const auto box = [](double x0, double y0, double x1, double y1) {
    AcGePoint2dArray c;
    c.append(AcGePoint2d(x0, y0));
    c.append(AcGePoint2d(x1, y0));
    c.append(AcGePoint2d(x1, y1));
    c.append(AcGePoint2d(x0, y1));
    return park::Outline(c);
  };
  const park::Outline a = box(0, 0, 10, 10);
  EXPECT_EQ(a.CountCommonPoints(box(5, 5, 15, 15)), 2);   // two edges cross
  EXPECT_EQ(a.CountCommonPoints(box(10, 2, 20, 8)), 2);   // a shared stretch of edge: its two ends
  // Two edges of each box meet at this corner, yet the point counts once.
  EXPECT_EQ(a.CountCommonPoints(box(10, 10, 20, 20)), 1); // a shared corner
  EXPECT_EQ(a.CountCommonPoints(box(2, 2, 8, 8)), 0);     // inside, apart
  EXPECT_EQ(a.CountCommonPoints(box(20, 20, 30, 30)), 0);
}

}  // namespace
