#include "schedules/terrain_geometry.h"

#include <gtest/gtest.h>

namespace {

const AcGePoint3d A(0, 0, 10), B(4, 0, 14), C(0, 4, 18);  // the plane z = 10 + x + 2y

TEST(TerrainGeometry, PointsInATriangleInPlan) {
  struct Case {
    AcGePoint3d p;
    bool inside;
  } cases[] = {
      {{1, 1, 99}, true},   // inside, whatever its Z
      {{2, 0, 0}, true},    // on an edge
      {{0, 0, 0}, true},    // at a corner
      {{4, 0, -3}, true},   // at another corner
      {{3, 3, 0}, false},   // beyond the long edge
      {{-1, 1, 0}, false},  // beside
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointInTriangle(c.p, A, B, C), c.inside) << c.p.x << "," << c.p.y;
}

TEST(TerrainGeometry, HeightOfTheTrianglesPlane) {
  EXPECT_NEAR(ElevationInTriangle(A, B, C, AcGePoint3d(1, 1, 0)), 13, 1e-12);
  EXPECT_NEAR(ElevationInTriangle(A, B, C, AcGePoint3d(2, 0, 0)), 12, 1e-12);
  EXPECT_NEAR(ElevationInTriangle(A, B, C, AcGePoint3d(0, 4, 0)), 18, 1e-12);
}

TEST(TerrainGeometry, VerticalTriangleTakesItsCornersHeights) {
  const AcGePoint3d a(0, 0, 0), b(4, 0, 4), c(2, 0, 10);
  EXPECT_DOUBLE_EQ(ElevationInTriangle(a, b, c, AcGePoint3d(4, 0, 0)), 4);
  EXPECT_DOUBLE_EQ(ElevationInTriangle(a, b, c, AcGePoint3d(2, 0, 0)), 10);
}

TEST(TerrainGeometry, HeightOnALineOnEitherSide) {
  const AcGePoint3d s(0, 0, 0), t(4, 0, 0);
  EXPECT_DOUBLE_EQ(InterpolateOnLine(s, 10, t, 20, AcGePoint3d(1, 0, 0)), 12.5);
  EXPECT_DOUBLE_EQ(InterpolateOnLine(s, 10, t, 20, AcGePoint3d(-2, 0, 0)), 5);
  EXPECT_DOUBLE_EQ(InterpolateOnLine(s, 10, t, 20, AcGePoint3d(6, 0, 0)), 25);
  // s and t at one place: s lies "between" p and t, and t's height stands.
  EXPECT_DOUBLE_EQ(InterpolateOnLine(s, 10, s, 20, AcGePoint3d(6, 0, 0)), 20);
}

}  // namespace
