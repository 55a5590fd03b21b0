/*
 * Pins down the plan geometry for offsetting lines: copies on both sides, a copy on the side of a
 * given point, the number of that side, and the order in which several lines are taken. Input
 * points may be raised, but resulting points are expected at z 0. The larger tests loop over
 * tables whose case name is printed on a mismatch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/edit/line_offsets.h"

namespace {

void expectPoint(const AcGePoint3d& got, double x, double y, const char* what) {
  EXPECT_NEAR(got.x, x, 1e-6) << what;
  EXPECT_NEAR(got.y, y, 1e-6) << what;
  // Compared exactly, because the elevation has to be dropped, not merely come out small.
  EXPECT_EQ(got.z, 0.0) << what;
}

TEST(BothSideCopies, LeftThenRightAtElevationZero) {
  PlanSegment left, right;
  BothSideCopies({0, 0, 5}, {10, 0, 5}, 2, left, right);
  // Left is as seen from start to end, so a line running towards +x has its left copy at y = +2.
  expectPoint(left.start, 0, 2, "left start");
  expectPoint(left.end, 10, 2, "left end");
  expectPoint(right.start, 0, -2, "right start");
  expectPoint(right.end, 10, -2, "right end");
  // A zero distance lays both copies on the line.
  BothSideCopies({0, 0, 0}, {0, 10, 0}, 0, left, right);
  expectPoint(left.start, 0, 0, "zero left start");
  expectPoint(right.end, 0, 10, "zero right end");
}

TEST(PlineSidePoints, HalfTheFirstSegmentAwayFromItsMidpoint) {
  AcGePoint3d left, right;
  PlineSidePoints({0, 0, 3}, {10, 0, 3}, left, right);
  // The midpoint is (5, 0) and half the length is 5, which puts the two points at y = 5 and y =
  // -5.
  expectPoint(left, 5, 5, "left");
  expectPoint(right, 5, -5, "right");
}

struct SideCase {
  const char* name;
  AcGePoint3d start, end, point;
  double distance;
  AcGePoint3d copyStart, copyEnd;
};

TEST(CopyToSideOfPoint, GoesToThePointsSide) {
  // One over the square root of 2: a distance of 1 square to a 45 degree line moves a point by
  // this much in x and in y.
  const double h = 0.7071067811865476;
  const SideCase cases[] = {
      {"below a horizontal line", {0, 0, 0}, {10, 0, 0}, {5, -4, 0}, 3, {0, -3, 0}, {10, -3, 0}},
      {"right of a vertical line", {0, 0, 0}, {0, 10, 0}, {5, 5, 0}, 1, {1, 0, 0}, {1, 10, 0}},
      {"left of a vertical line", {0, 0, 0}, {0, 10, 0}, {-5, 5, 0}, 2, {-2, 0, 0}, {-2, 10, 0}},
      // Drawn downwards: the copy still runs from the lower end to the upper one.
      {"line drawn downwards", {0, 10, 7}, {0, 0, 7}, {5, 5, 0}, 1, {1, 0, 0}, {1, 10, 0}},
      {"point on a horizontal line", {10, 0, 0}, {0, 0, 0}, {5, 0, 0}, 1, {10, 1, 0}, {0, 1, 0}},
      {"point on a vertical line", {0, 0, 0}, {0, 10, 0}, {0, 5, 0}, 1, {1, 0, 0}, {1, 10, 0}},
      {"above a diagonal", {0, 0, 0}, {10, 10, 0}, {0, 10, 0}, 1, {-h, h, 0}, {10 - h, 10 + h, 0}},
  };
  for (const SideCase& c : cases) {
    // A point on the line itself names no side: the cases expect the copy above a horizontal line
    // and to the right of a vertical one.
    const PlanSegment copy = CopyToSideOfPoint(c.start, c.end, c.distance, c.point);
    expectPoint(copy.start, c.copyStart.x, c.copyStart.y, c.name);
    expectPoint(copy.end, c.copyEnd.x, c.copyEnd.y, c.name);
  }
}

TEST(IsLineHorizontal, WithinTheLimitOfTheShortenedTurns) {
  EXPECT_TRUE(IsLineHorizontal({0, 0, 0}, {10, 0, 0}));
  EXPECT_TRUE(IsLineHorizontal({10, 0, 0}, {0, 0, 0}));
  // A slope of -1e-9 still passes although its angle lies just under a full turn, while the next
  // line's slope of 1e-5 is too steep.
  EXPECT_TRUE(IsLineHorizontal({0, 0, 0}, {10, -1e-8, 0}));
  EXPECT_FALSE(IsLineHorizontal({0, 0, 0}, {10, 1e-4, 0}));
  EXPECT_FALSE(IsLineHorizontal({0, 0, 0}, {0, 10, 0}));
}

TEST(SideOfLine, ComparesTheMidpointWithTheProjectedPoint) {
  EXPECT_EQ(SideOfLine({0, 0, 0}, {10, 0, 0}, {5, -4, 0}), 1);
  // The point (2, 4) slides parallel to the line to (5, 4), which is above the midpoint (5, 0), so
  // the answer is 2; below it the answer is 1.
  EXPECT_EQ(SideOfLine({0, 0, 0}, {10, 0, 0}, {2, 4, 0}), 2);
  // Diagonal: the point (10,0) slides along the line onto the perpendicular through (5,5) at (10,0).
  EXPECT_EQ(SideOfLine({0, 0, 0}, {10, 10, 0}, {10, 0, 0}), 1);
  EXPECT_EQ(SideOfLine({0, 0, 0}, {10, 10, 0}, {0, 10, 0}), 2);
}

struct OrderCase {
  const char* name;
  std::vector<PlanSegment> lines;
  AcGePoint3d point;
  // Positions in lines, in the order they are to be processed.
  std::vector<int> order;
};

TEST(OffsetProcessingOrder, SortsAlongTheAxisThenTurnsForTheSide) {
  const std::vector<PlanSegment> rows = {
      {{0, 3, 0}, {10, 3, 0}}, {{0, 1, 0}, {10, 1, 0}}, {{0, 2, 0}, {10, 2, 0}}};
  const std::vector<PlanSegment> columns = {
      {{3, 0, 0}, {4, 10, 0}}, {{1, 0, 0}, {2, 10, 0}}, {{2, 0, 0}, {3, 10, 0}}};
  const OrderCase cases[] = {
      {"horizontal, point above", rows, {5, 10, 0}, {1, 2, 0}},
      {"horizontal, point below", rows, {5, -5, 0}, {0, 2, 1}},
      {"steep, point right", columns, {20, 0, 0}, {1, 2, 0}},
      {"steep, point left", columns, {-20, 0, 0}, {0, 2, 1}},
      // A line parallel to the axis keeps the selection order.
      {"one line misses the axis",
       {{{0, 3, 0}, {10, 3, 0}}, {{5, 0, 0}, {5, 10, 0}}, {{0, 1, 0}, {10, 1, 0}}},
       {5, 10, 0},
       {0, 1, 2}},
      {"ties keep selection order",
       {{{0, 2, 0}, {10, 2, 0}}, {{20, 2, 0}, {30, 2, 0}}, {{0, 1, 0}, {10, 1, 0}}},
       {5, 10, 0},
       {2, 0, 1}},
      {"one line", {{{0, 0, 0}, {10, 0, 0}}}, {5, 10, 0}, {0}},
  };
  // The line farthest from the point comes first. The rows lie at y 3, 1 and 2, so a point above
  // gives y 1, 2, 3, which is positions 1, 2, 0, and a point below gives the reverse.
  for (const OrderCase& c : cases) EXPECT_EQ(OffsetProcessingOrder(c.lines, c.point), c.order) << c.name;
}

}  // namespace
