/*
 * Checks regions bounded by straight and arc outlines, and the union, intersection and difference
 * between them. Small helpers build closed loops, which become regions and are joined by combined;
 * the result is then judged by its net area and its number of loops together, since a right area
 * alone could hide a split or missing outline. Two tables cover pairs that overlap, touch,
 * coincide or lie apart. The other tests look closer at vertex counts, the direction of holes,
 * containment, arcs and empty operands.
 */
#include "ge/planar_region.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The corners run counter-clockwise when x0 < x1 and y0 < y1. The first corner is not repeated, as
// the last piece closes the loop.
AcGeRegionLoop square(double x0, double y0, double x1, double y1) {
  AcGeRegionLoop loop;
  for (AcGePoint2d p : {AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1)}) {
    loop.vertices.append(p);
    // Vertices and bulges must stay the same length: one bulge for the piece leaving each vertex,
    // zero for a straight.
    loop.bulges.append(0.0);
  }
  return loop;
}

// Two half circles.
AcGeRegionLoop circle(double cx, double cy, double r) {
  // A bulge is the tangent of a quarter of the arc's angle, so 1 is half a turn. One piece could
  // not make a whole circle, because its ends would coincide.
  AcGeRegionLoop loop;
  loop.vertices.append(AcGePoint2d(cx + r, cy));
  loop.vertices.append(AcGePoint2d(cx - r, cy));
  loop.bulges.append(1.0);
  loop.bulges.append(1.0);
  return loop;
}

AcGePlanarRegion region(const AcGeRegionLoop& loop) { return AcGePlanarRegion(loop); }

struct BooleanCase {
  const char* name;
  AcGeRegionLoop first, second;
  AcGePlanarRegion::BoolOperType operation;
  double area;
  // Outer outlines and holes counted together: a square with a hole has 2, an empty result 0.
  int loops;
};

TEST(PlanarRegion, BooleansOfStraightOutlines) {
  // The overlapping squares of area 4 share a unit square, which gives 4 + 4 - 1 = 7 united, 1
  // intersected and 4 - 1 = 3 subtracted. A shared side must vanish in a union and must leave no
  // sliver in a difference.
  const BooleanCase cases[] = {
      {"overlap united", square(0, 0, 2, 2), square(1, 1, 3, 3), AcGePlanarRegion::kBoolUnite, 7, 1},
      {"overlap intersected", square(0, 0, 2, 2), square(1, 1, 3, 3), AcGePlanarRegion::kBoolIntersect, 1, 1},
      {"overlap subtracted", square(0, 0, 2, 2), square(1, 1, 3, 3), AcGePlanarRegion::kBoolSubtract, 3, 1},
      {"hole", square(0, 0, 4, 4), square(1, 1, 3, 3), AcGePlanarRegion::kBoolSubtract, 12, 2},
      {"apart united", square(0, 0, 1, 1), square(5, 5, 6, 6), AcGePlanarRegion::kBoolUnite, 2, 2},
      {"apart intersected", square(0, 0, 1, 1), square(5, 5, 6, 6), AcGePlanarRegion::kBoolIntersect, 0, 0},
      {"side by side united", square(0, 0, 1, 1), square(1, 0, 2, 1), AcGePlanarRegion::kBoolUnite, 2, 1},
      {"side by side subtracted", square(0, 0, 1, 1), square(1, 0, 2, 1), AcGePlanarRegion::kBoolSubtract, 1, 1},
      {"same united", square(0, 0, 1, 1), square(0, 0, 1, 1), AcGePlanarRegion::kBoolUnite, 1, 1},
      {"same subtracted", square(0, 0, 1, 1), square(0, 0, 1, 1), AcGePlanarRegion::kBoolSubtract, 0, 0},
      {"inner edge shared", square(0, 0, 4, 4), square(0, 0, 2, 4), AcGePlanarRegion::kBoolSubtract, 8, 1},
      // Paving cells in millimetres at survey coordinates: 2 mm apart, and 3 mm across.
      {"cells at survey coordinates intersected", square(3.5e9, 5e8, 3.5e9 + 10, 5e8 + 10),
       square(3.5e9 + 8, 5e8, 3.5e9 + 18, 5e8 + 10), AcGePlanarRegion::kBoolIntersect, 20, 1},
      {"small cells at survey coordinates united", square(3.5e9, 5e8, 3.5e9 + 3, 5e8 + 3),
       square(3.5e9 + 5, 5e8, 3.5e9 + 8, 5e8 + 3), AcGePlanarRegion::kBoolUnite, 18, 2},
  };
  for (const BooleanCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePlanarRegion result = region(c.first).combined(region(c.second), c.operation);
    // The same limit holds at survey coordinates. There a product of two raw coordinates is about
    // 1.75e18, where doubles lie 256 apart, so areas summed from such products could lose a cell
    // of 20 altogether.
    EXPECT_NEAR(result.area(), c.area, 1e-9);
    EXPECT_EQ(static_cast<int>(result.loops().size()), c.loops);
  }
}

TEST(PlanarRegion, UnionOfNeighboursKeepsOnlyTheCorners) {
  AcGePlanarRegion both = region(square(0, 0, 1, 1)).combined(region(square(1, 0, 2, 1)), AcGePlanarRegion::kBoolUnite);
  ASSERT_EQ(both.loops().size(), 1u);
  // The shared side ends at (1, 0) and (1, 1), which after the union lie in the middle of straight
  // sides and must be dropped.
  EXPECT_EQ(both.loops()[0].vertices.length(), 4);
}

TEST(PlanarRegion, HoleRunsClockwiseAndIsOutside) {
  AcGePlanarRegion ring = region(square(0, 0, 4, 4)).combined(region(square(1, 1, 3, 3)), AcGePlanarRegion::kBoolSubtract);
  ASSERT_EQ(ring.loops().size(), 2u);
  // One area must be positive and the other not, whichever loop comes first, so the test does not
  // rely on their order.
  EXPECT_NE(ring.loops()[0].area() > 0, ring.loops()[1].area() > 0);
  EXPECT_FALSE(ring.contains({2, 2}));
  EXPECT_TRUE(ring.contains({0.5, 2}));
  EXPECT_FALSE(ring.contains({5, 2}));
}

TEST(PlanarRegion, OutlinesAreTurnedCounterClockwise) {
  // The reversed square runs clockwise, yet the region built from it must have a positive area.
  AcGePlanarRegion turned(square(0, 0, 2, 1).reversed());
  EXPECT_DOUBLE_EQ(turned.area(), 2);
  // With no height the loop encloses nothing, and the region made from it is empty.
  AcGeRegionLoop flat = square(0, 0, 2, 0);
  EXPECT_TRUE(AcGePlanarRegion(flat).isEmpty());
  EXPECT_NEAR(AcGePlanarRegion(circle(0, 0, 1).reversed()).area(), M_PI, 1e-12);
}

TEST(PlanarRegion, ArcsComeThroughAsArcs) {
  AcGePlanarRegion disc = region(circle(0, 0, 1));
  EXPECT_NEAR(disc.area(), M_PI, 1e-12);
  // The square covers the right half of the disc, so the left half remains: one arc and the
  // diameter along x = 0.
  AcGePlanarRegion left = disc.combined(region(square(0, -2, 2, 2)), AcGePlanarRegion::kBoolSubtract);
  ASSERT_EQ(left.loops().size(), 1u);
  const AcGeRegionLoop& half = left.loops()[0];
  // The disc's own vertex at (-1, 0) lies in the middle of the remaining arc, so two quarter arcs
  // must have been merged into one.
  ASSERT_EQ(half.vertices.length(), 2);
  EXPECT_NEAR(left.area(), M_PI / 2, 1e-9);
  int arcs = 0;
  // The half circle has a bulge of size 1 and the diameter 0. A quarter arc, at about 0.41, would
  // not count, so this also catches an arc left in two pieces.
  for (int i = 0; i < 2; ++i) arcs += std::fabs(half.bulges[i]) > 0.5 ? 1 : 0;
  EXPECT_EQ(arcs, 1);

  // Outlines that do not meet should come through unchanged, hence the tighter limit on the area.
  AcGePlanarRegion untouched = disc.combined(region(square(5, 5, 6, 6)), AcGePlanarRegion::kBoolUnite);
  EXPECT_NEAR(untouched.area(), M_PI + 1, 1e-12);
}

TEST(PlanarRegion, OverlappingDiscs) {
  // Area common to two unit circles with centres 1 apart: 2.0944 - 0.8660, about 1.228.
  const double lens = 2 * std::acos(0.5) - 0.5 * std::sqrt(3.0);
  AcGePlanarRegion a = region(circle(0, 0, 1)), b = region(circle(1, 0, 1));
  EXPECT_NEAR(a.combined(b, AcGePlanarRegion::kBoolIntersect).area(), lens, 1e-9);
  EXPECT_NEAR(a.combined(b, AcGePlanarRegion::kBoolUnite).area(), 2 * M_PI - lens, 1e-9);
  EXPECT_NEAR(a.combined(b, AcGePlanarRegion::kBoolSubtract).area(), M_PI - lens, 1e-9);
  // Just the two crossing points at x = 0.5 remain; the points where the input circles were split
  // into halves are gone.
  EXPECT_EQ(a.combined(b, AcGePlanarRegion::kBoolUnite).loops()[0].vertices.length(), 2);
}

TEST(PlanarRegion, TouchingAndCoincidentOutlines) {
  // Area 16 - 4 = 12 in two loops, used below as an operand that already has a hole.
  const AcGePlanarRegion ring =
      region(square(0, 0, 4, 4)).combined(region(square(1, 1, 3, 3)), AcGePlanarRegion::kBoolSubtract);
  // Outlines here meet without crossing. The inscribed disc touches the square at the middle of
  // its sides and leaves four separate corner pieces, while discs touching at one point stay two
  // loops. Filling the hole with its own square must remove both coinciding outlines: 12 + 4 = 16
  // in one loop.
  const struct {
    const char* name;
    AcGePlanarRegion first, second;
    AcGePlanarRegion::BoolOperType operation;
    double area;
    int loops;
  } cases[] = {
      {"same disc united", region(circle(0, 0, 1)), region(circle(0, 0, 1)), AcGePlanarRegion::kBoolUnite, M_PI, 1},
      {"same disc intersected", region(circle(0, 0, 1)), region(circle(0, 0, 1)), AcGePlanarRegion::kBoolIntersect,
       M_PI, 1},
      {"same disc subtracted", region(circle(0, 0, 1)), region(circle(0, 0, 1)), AcGePlanarRegion::kBoolSubtract, 0,
       0},
      {"inscribed disc subtracted", region(square(-1, -1, 1, 1)), region(circle(0, 0, 1)),
       AcGePlanarRegion::kBoolSubtract, 4 - M_PI, 4},
      {"discs touching outside united", region(circle(0, 0, 1)), region(circle(2, 0, 1)), AcGePlanarRegion::kBoolUnite,
       2 * M_PI, 2},
      {"hole filled again", ring, region(square(1, 1, 3, 3)), AcGePlanarRegion::kBoolUnite, 16, 1},
      {"disc in the hole", ring, region(circle(2, 2, 0.5)), AcGePlanarRegion::kBoolUnite, 12 + M_PI / 4, 3},
      {"disc in the hole intersected", ring, region(circle(2, 2, 0.5)), AcGePlanarRegion::kBoolIntersect, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcGePlanarRegion result = c.first.combined(c.second, c.operation);
    EXPECT_NEAR(result.area(), c.area, 1e-9);
    EXPECT_EQ(static_cast<int>(result.loops().size()), c.loops);
  }
}

TEST(PlanarRegion, EmptyOperands) {
  // A region constructed without a loop is empty and must work as either operand.
  AcGePlanarRegion empty, unit = region(square(0, 0, 1, 1));
  EXPECT_DOUBLE_EQ(empty.combined(unit, AcGePlanarRegion::kBoolUnite).area(), 1);
  EXPECT_DOUBLE_EQ(unit.combined(empty, AcGePlanarRegion::kBoolSubtract).area(), 1);
  EXPECT_TRUE(unit.combined(empty, AcGePlanarRegion::kBoolIntersect).isEmpty());
  // Subtraction depends on the order: taking the square from nothing leaves nothing, while taking
  // nothing from the square leaves it whole.
  EXPECT_TRUE(empty.combined(unit, AcGePlanarRegion::kBoolSubtract).isEmpty());
}

}  // namespace
