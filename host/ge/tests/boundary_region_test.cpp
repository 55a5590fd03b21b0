#include <gtest/gtest.h>

#include <cmath>

#include "ge/boundary_region.h"
#include "ge/circarc2d.h"
#include "ge/ellipArc2d.h"
#include "ge/lineseg2d.h"

namespace {

using AcGeBoundary::Piece;

constexpr double kTol = 1e-6;

void rectangle(double x0, double y0, double x1, double y1, int source, std::vector<Piece>& pieces) {
  AcGePoint2dArray v;
  v.append(AcGePoint2d(x0, y0));
  v.append(AcGePoint2d(x1, y0));
  v.append(AcGePoint2d(x1, y1));
  v.append(AcGePoint2d(x0, y1));
  AcGeBoundary::appendPolylinePieces(v, AcGeDoubleArray(), true, source, pieces);
}

void circle(double cx, double cy, double r, int source, std::vector<Piece>& pieces) {
  AcGeBoundary::appendPieces(AcGeCircArc2d(AcGePoint2d(cx, cy), r), kTol, source, pieces);
}

// A 100 × 60 rectangle whose bottom edge an upper half circle (centre
// (50, -20), radius 40) crosses, and a circle of radius 5 inside the rest.
std::vector<Piece> crossedRectangle() {
  std::vector<Piece> pieces;
  rectangle(0, 0, 100, 60, 0, pieces);
  AcGeBoundary::appendPieces(AcGeCircArc2d(AcGePoint2d(50, -20), 40, 0, AcGe::kPi), kTol, 1, pieces);
  circle(80, 45, 5, 2, pieces);
  return pieces;
}

const double kCap = 1600 * std::acos(0.5) - 20 * std::sqrt(1200.0);

TEST(BoundaryRegion, RectangleCrossedByAnArcWithAnIsland) {
  auto region = AcGeBoundary::regionAround(crossedRectangle(), AcGePoint2d(20, 50), kTol);
  ASSERT_TRUE(region);
  EXPECT_NEAR(region->outer.area, 6000 - kCap, 1e-6);
  // Four corners, the two crossings; the arc kept as one bulge.
  ASSERT_EQ(region->outer.vertices.length(), 6);
  EXPECT_TRUE(region->outer.vertices[0].isEqualTo(AcGePoint2d(0, 0)));
  int arcs = 0;
  for (double b : region->outer.bulges) arcs += b != 0.0;
  EXPECT_EQ(arcs, 1);
  EXPECT_EQ(region->outer.sources, (std::vector<int>{0, 1}));
  ASSERT_EQ(region->islands.size(), 1u);
  EXPECT_NEAR(region->islands[0].area, 25 * AcGe::kPi, 1e-6);
  EXPECT_EQ(region->islands[0].sources, std::vector<int>{2});
}

TEST(BoundaryRegion, ThePointPicksItsOwnFace) {
  struct Case {
    AcGePoint2d point;
    double area;  // 0: no region
    size_t islands;
  };
  const Case cases[] = {
      {{50, 10}, kCap, 0},              // under the arc
      {{80, 45}, 25 * AcGe::kPi, 0},    // inside the island
      {{50, -10}, 0, 0},                // in the half circle below the rectangle: the arc does not close there
      {{150, 30}, 0, 0},                // outside everything
  };
  for (const Case& c : cases) {
    auto region = AcGeBoundary::regionAround(crossedRectangle(), c.point, kTol);
    if (c.area == 0) {
      EXPECT_FALSE(region) << c.point.x << "," << c.point.y;
      continue;
    }
    ASSERT_TRUE(region) << c.point.x << "," << c.point.y;
    EXPECT_NEAR(region->outer.area, c.area, 1e-6);
    EXPECT_EQ(region->islands.size(), c.islands);
  }
}

TEST(BoundaryRegion, LinesMeetingEndToEndOrCrossingCloseARegion) {
  std::vector<Piece> pieces;
  // A triangle of lines that overshoot each other, and a dangling spur.
  pieces.push_back({{-5, 0}, {15, 0}});
  pieces.push_back({{12, -3}, {-1, 10}});
  pieces.push_back({{0, -5}, {0, 12}});
  pieces.push_back({{2, 2}, {2, 1}});
  pieces.push_back({{1, 1}, {3, 1}});
  auto region = AcGeBoundary::regionAround(pieces, AcGePoint2d(1, 5), kTol);
  ASSERT_TRUE(region);
  EXPECT_EQ(region->outer.vertices.length(), 3);
  EXPECT_NEAR(region->outer.area, 0.5 * 9 * 9, 1e-6);
  EXPECT_TRUE(region->islands.empty());
}

TEST(BoundaryRegion, EllipsesBecomeChords) {
  std::vector<Piece> pieces;
  AcGeEllipArc2d ellipse(AcGePoint2d(0, 0), AcGeVector2d::kXAxis, AcGeVector2d::kYAxis, 20, 10);
  AcGeBoundary::appendPieces(ellipse, 1e-3, 0, pieces);
  auto region = AcGeBoundary::regionAround(pieces, AcGePoint2d(1, 1), kTol);
  ASSERT_TRUE(region);
  EXPECT_NEAR(region->outer.area, AcGe::kPi * 200, 1.0);
}

TEST(BoundaryRegion, OutlinesNestAndTheirAreaSubtractsIslands) {
  std::vector<Piece> pieces;
  rectangle(0, 0, 10, 10, 0, pieces);
  rectangle(4, 4, 6, 6, 1, pieces);
  rectangle(20, 0, 30, 10, 2, pieces);
  auto loops = AcGeBoundary::outlines(pieces, kTol);
  ASSERT_EQ(loops.size(), 3u);
  for (const auto& loop : loops) EXPECT_GT(loop.area, 0);
  EXPECT_NEAR(AcGeBoundary::nestedArea(loops), 100 - 4 + 100, 1e-9);
}

TEST(BoundaryRegion, ContainsFollowsArcs) {
  AcGeBoundary::Loop disc;
  disc.vertices.append(AcGePoint2d(10, 0));
  disc.vertices.append(AcGePoint2d(-10, 0));
  disc.bulges.append(1.0);
  disc.bulges.append(1.0);
  EXPECT_TRUE(AcGeBoundary::contains(disc, {0, 9.9}));
  EXPECT_TRUE(AcGeBoundary::contains(disc, {0, 0}));
  EXPECT_FALSE(AcGeBoundary::contains(disc, {7.2, 7.2}));
  EXPECT_FALSE(AcGeBoundary::contains(disc, {0, 10.1}));
}

}  // namespace
