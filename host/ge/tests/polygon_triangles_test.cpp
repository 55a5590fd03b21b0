#include "ge/polygon_triangles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double triangleArea(const std::vector<AcGePoint2d>& v, const std::array<std::size_t, 3>& t) {
  const AcGePoint2d &a = v[t[0]], &b = v[t[1]], &c = v[t[2]];
  return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
}

struct Outline {
  const char* name;
  std::vector<AcGePoint2d> points;
  bool convex;
  double area;
};

class PolygonTriangles : public ::testing::TestWithParam<Outline> {};

TEST_P(PolygonTriangles, CoverTheAreaWithCounterClockwiseTriangles) {
  const Outline& o = GetParam();
  EXPECT_EQ(AcGePolygon::isConvex(o.points), o.convex);
  double sum = 0.0;
  for (const auto& t : AcGePolygon::triangles(o.points)) {
    double a = triangleArea(o.points, t);
    EXPECT_GT(a, 0.0);
    sum += a;
  }
  EXPECT_NEAR(sum, o.area, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonTriangles,
    ::testing::Values(Outline{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1.0},
                      Outline{"l_shape", {{6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}, {0, 0}}, false, 20.0},
                      Outline{"clockwise_u", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}}, false, 7.0},
                      Outline{"collinear_corner", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, true, 4.0},
                      Outline{"no_area", {{0, 0}, {1, 1}, {2, 2}}, true, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
