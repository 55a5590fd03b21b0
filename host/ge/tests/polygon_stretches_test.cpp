// The stretches of a line inside and outside a polygon, worked out by hand.
#include "ge/polygon_stretches.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Stretches = std::vector<std::pair<double, double>>;

TEST(PolygonStretches, ALineRunsInsideBetweenItsCrossingsOfTheEdges) {
  // A U open at the top: x from 0 to 6, y from 0 to 4, its gap from x 2 to 4 down to y 2.
  const std::vector<AcGePoint2d> u{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
  const struct {
    const char* what;
    AcGePoint2d base;
    AcGeVector2d along;
    double t0, t1;
    bool outside;
    Stretches stretches;
  } cases[] = {
      {"across both arms", {-1, 3}, {1, 0}, 0, 8, false, {{1, 3}, {5, 7}}},
      {"across both arms, outside", {-1, 3}, {1, 0}, 0, 8, true, {{0, 1}, {3, 5}, {7, 8}}},
      {"from inside an arm, the end inside the other", {1, 3}, {2, 0}, 0, 2, false, {{0, 0.5}, {1.5, 2}}},
      {"an unbounded line across the foot", {0, 1}, {1, 0}, -INFINITY, INFINITY, true,
       {{-INFINITY, 0}, {6, INFINITY}}},
      // A line along an edge runs just to the left of it: above the gap's floor, left of its side.
      {"along the gap's floor", {-1, 2}, {1, 0}, 0, 8, false, {{1, 3}, {5, 7}}},
      {"along the gap's side", {4, -1}, {0, 1}, 0, 6, false, {{1, 3}}},
      {"through corners: in at one, out at another into the gap, touching a third", {-1, -1}, {1, 1}, 0, 6, false,
       {{1, 3}}},
      {"a point inside", {1, 1}, {1, 0}, 0, 0, false, {{0, 0}}},
      {"a point in the gap", {3, 3}, {1, 0}, 0, 0, false, {}},
      {"a point in the gap, outside", {3, 3}, {1, 0}, 0, 0, true, {{0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AcGePolygon::stretchesWithin(u, c.base, c.along, c.t0, c.t1, c.outside), c.stretches);
  }
}

}  // namespace
