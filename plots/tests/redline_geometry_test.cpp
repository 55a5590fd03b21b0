#include "plots/redline_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

OutlinePath Path(std::vector<AcGePoint3d> points, std::vector<double> bulges = {}, bool closed = true) {
  OutlinePath path;
  for (const auto& p : points) path.points.append(p);
  for (size_t i = 0; i < points.size(); ++i) path.bulges.append(i < bulges.size() ? bulges[i] : 0.0);
  path.closed = closed;
  return path;
}

void ExpectPoints(const OutlinePath& path, std::vector<AcGePoint3d> expected) {
  ASSERT_EQ(path.points.length(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_LT(path.points[static_cast<int>(i)].distanceTo(expected[i]), 1e-9)
        << i << ": " << path.points[static_cast<int>(i)].x << "," << path.points[static_cast<int>(i)].y;
}

const OutlinePath kSquare = Path({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});

TEST(RecomputeArcBulge, QuarterOfASemicircleKeepsItsCircleAndSense) {
  // The semicircle (0,0)-(2,0) about (1,0): bulge 1 runs below the chord through (1,-1), bulge -1 above.
  const double quarter = std::tan(M_PI / 8);
  EXPECT_NEAR(RecomputeArcBulge({0, 0, 0}, {2, 0, 0}, 1.0, {1, -1, 0}), quarter, 1e-9);
  EXPECT_NEAR(RecomputeArcBulge({0, 0, 0}, {2, 0, 0}, -1.0, {1, 1, 0}), -quarter, 1e-9);
  // A three-quarter arc shortened to a half: the far crossing of the bisector is the one on the arc.
  EXPECT_NEAR(RecomputeArcBulge({1, 0, 0}, {0, -1, 0}, std::tan(3 * M_PI / 8), {-1, 0, 0}), 1.0, 1e-9);
  EXPECT_EQ(RecomputeArcBulge({0, 0, 0}, {2, 0, 0}, 0.0, {1, 0, 0}), 0.0);
}

TEST(FindSegmentThroughPoint, ChordsWithTheClosingSegmentAndNoEnds) {
  struct Case {
    AcGePoint3d point;
    int expected;
  } cases[] = {{{50, 0, 0}, 1}, {{100, 30, 0}, 2}, {{0, 50, 0}, 4}, {{0, 0, 0}, -1}, {{50, 50, 0}, -1}};
  for (const auto& c : cases) EXPECT_EQ(FindSegmentThroughPoint(c.point, kSquare.points), c.expected) << c.point.x;
}

TEST(PointInOutline, ParityOfTheTwoRays) {
  EXPECT_TRUE(PointInOutline(kSquare, {50, 2, 0}));
  EXPECT_FALSE(PointInOutline(kSquare, {50, -2, 0}));
  // A vertex straight along the first ray is crossed once, not twice.
  EXPECT_TRUE(PointInOutline(kSquare, {1.05, 1.1, 0}));
}

TEST(PlanEdgeSetBack, FirstEdgeOfASquareMovesInward) {
  EdgeSetBack plan;
  ASSERT_EQ(PlanEdgeSetBack(kSquare, {50, 0, 0}, 10.0, plan), SetBackStatus::kChanged);
  EXPECT_EQ(plan.removals.length(), 0);
  ExpectPoints(ApplyRemovals(plan), {{0, 10, 0}, {100, 10, 0}, {100, 100, 0}, {0, 100, 0}});
}

TEST(PlanEdgeSetBack, ClosingEdgeMovesTheLastVertexAndVertexZero) {
  EdgeSetBack plan;
  ASSERT_EQ(PlanEdgeSetBack(kSquare, {0, 50, 0}, 10.0, plan), SetBackStatus::kChanged);
  ExpectPoints(ApplyRemovals(plan), {{10, 0, 0}, {100, 0, 0}, {100, 100, 0}, {10, 100, 0}});
}

TEST(PlanEdgeSetBack, OutlineClosedByRepetitionMovesBothCopiesOfVertexZero) {
  const OutlinePath repeated =
      Path({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}}, {}, false);
  EdgeSetBack plan;
  ASSERT_EQ(PlanEdgeSetBack(repeated, {50, 0, 0}, 10.0, plan), SetBackStatus::kChanged);
  ExpectPoints(ApplyRemovals(plan), {{0, 10, 0}, {100, 10, 0}, {100, 100, 0}, {0, 100, 0}, {0, 10, 0}});
}

TEST(PlanEdgeSetBack, SetBackBeyondTheNeighbourDropsTheCutOffVertex) {
  // The right edge is 4 high; the line 10 above the bottom crosses the slanted edge (100,4)-(60,40) at
  // x = 100 - 40 * 6 / 36, so vertex (100,4) is cut off.
  const OutlinePath outline = Path({{0, 0, 0}, {100, 0, 0}, {100, 4, 0}, {60, 40, 0}, {0, 40, 0}});
  EdgeSetBack plan;
  ASSERT_EQ(PlanEdgeSetBack(outline, {50, 0, 0}, 10.0, plan), SetBackStatus::kChanged);
  ASSERT_EQ(plan.removals.length(), 1);
  EXPECT_EQ(plan.removals[0], 2);
  ExpectPoints(ApplyRemovals(plan), {{0, 10, 0}, {100 - 40.0 / 6, 10, 0}, {60, 40, 0}, {0, 40, 0}});
}

TEST(PlanEdgeSetBack, ArcAfterTheEdgeKeepsItsCircle) {
  // The right side is a semicircle about (100,50) of radius 50 bulging to x = 150. The line y = 10 meets
  // it at (130,10); the arc from there to (100,100) sweeps from -atan(4/3) to 90 degrees.
  const OutlinePath outline = Path({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, {0, 1, 0, 0});
  EdgeSetBack plan;
  ASSERT_EQ(PlanEdgeSetBack(outline, {50, 0, 0}, 10.0, plan), SetBackStatus::kChanged);
  const OutlinePath result = ApplyRemovals(plan);
  ExpectPoints(result, {{0, 10, 0}, {130, 10, 0}, {100, 100, 0}, {0, 100, 0}});
  const double sweep = M_PI / 2 + std::atan2(4.0, 3.0);
  EXPECT_NEAR(result.bulges[1], std::tan(sweep / 4), 1e-9);
  EXPECT_EQ(result.bulges[0], 0.0);
}

TEST(PlanEdgeSetBack, ArcBeforeTheEdgeEndsAtTheNewVertex) {
  // The same outline set back on its left edge (the closing one, picked at (0,50)) moves vertex 3 and vertex
  // 0; picking the top edge moves (100,100) along the arc instead: the line y = 90 meets it at (130,90).
  const OutlinePath outline = Path({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, {0, 1, 0, 0});
  EdgeSetBack plan;
  ASSERT_EQ(PlanEdgeSetBack(outline, {50, 100, 0}, 10.0, plan), SetBackStatus::kChanged);
  const OutlinePath result = ApplyRemovals(plan);
  ExpectPoints(result, {{0, 0, 0}, {100, 0, 0}, {130, 90, 0}, {0, 90, 0}});
  const double sweep = M_PI / 2 + std::atan2(4.0, 3.0);
  EXPECT_NEAR(result.bulges[1], std::tan(sweep / 4), 1e-9);
}

TEST(PlanEdgeSetBack, RefusalsTable) {
  const OutlinePath u = Path({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {70, 100, 0}, {70, 30, 0}, {30, 30, 0},
                              {30, 100, 0}, {0, 100, 0}});
  const OutlinePath two = Path({{0, 0, 0}, {100, 0, 0}});
  struct Case {
    const OutlinePath* path;
    AcGePoint3d point;
    double distance;
    SetBackStatus expected;
  } cases[] = {
      {&u, {50, 0, 0}, 50.0, SetBackStatus::kCannotProcess},   // four crossings across the U
      {&kSquare, {50, 0, 0}, 150.0, SetBackStatus::kCannotProcess},  // beyond the outline
      {&kSquare, {100, 0, 0}, 10.0, SetBackStatus::kUnchanged},  // a vertex
      {&kSquare, {50, 50, 0}, 10.0, SetBackStatus::kUnchanged},  // not on the outline
      {&two, {50, 0, 0}, 10.0, SetBackStatus::kUnchanged},       // fewer than three vertices
  };
  for (const auto& c : cases) {
    EdgeSetBack plan;
    EXPECT_EQ(PlanEdgeSetBack(*c.path, c.point, c.distance, plan), c.expected) << c.point.x << "," << c.distance;
  }
}

}  // namespace
