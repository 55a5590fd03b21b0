/*
 * Checks two pieces of point geometry without a drawing. MatchOutlineToLoop tells by 1 or 0
 * whether an outline's points lie on the vertices of a hatch loop, and TextCornerRing puts four
 * box corners into an order that runs round the box.
 */
#include "tools/frame/HatchLoopMatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

AcGePoint2dArray Loop(std::vector<AcGePoint2d> points) {
  AcGePoint2dArray loop;
  for (const AcGePoint2d& p : points) loop.append(p);
  return loop;
}

AcGePoint3dArray Outline(std::vector<AcGePoint3d> points) {
  AcGePoint3dArray outline;
  for (const AcGePoint3d& p : points) outline.append(p);
  return outline;
}

TEST(MatchOutlineToLoop, PointsUpToTheLoopCountInAnyOrder) {
  const AcGePoint2dArray square = Loop({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  struct Case {
    const char* what;
    AcGePoint2dArray loop;
    AcGePoint3dArray outline;
    int match;
  };
  // Only as many outline points as the loop has vertices are compared, so (99, 99) behind a
  // two-point edge does no harm. A shorter outline can match too, as the single point in the last
  // case does, but an empty one never matches.
  const Case cases[] = {
      {"same vertices", square, Outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}), 1},
      {"other order, z ignored", square, Outline({{10, 10, 5}, {0, 0, 0}, {0, 10, 0}, {10, 0, 0}}), 1},
      {"one vertex elsewhere", square, Outline({{0, 0, 0}, {10, 0, 0}, {10, 11, 0}, {0, 10, 0}}), 0},
      {"empty outline", square, Outline({}), 0},
      {"edge by its two ends, reversed", Loop({{0, 0}, {10, 0}}), Outline({{10, 0, 0}, {0, 0, 0}, {99, 99, 0}}), 1},
      {"circle edge at its start", Loop({{5, 0}, {5, 0}}), Outline({{5, 0, 0}, {5, 0, 0}}), 1},
      {"circle elsewhere", Loop({{5, 0}, {5, 0}}), Outline({{6, 0, 0}, {6, 0, 0}}), 0},
      {"within tolerance", square, Outline({{1e-12, 0, 0}}), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchOutlineToLoop(c.loop, c.outline), c.match) << c.what;
}

// From P0 to the nearer in y of P1 and P2, then to the nearer in x of the two left, then the last.
TEST(TextCornerRing, FourOrders) {
  struct Case {
    std::array<AcGePoint3d, 4> corners;
    std::array<int, 4> ring;
  };
  // Second case: P1 shares y = 0 with P0 and comes next; from P1 at x = 10, P3 is nearer than P2
  // at x = 0, giving 0, 1, 3, 2.
  const Case cases[] = {
      {{{{0, 0, 0}, {10, 0, 0}, {10, 3, 0}, {0, 3, 0}}}, {0, 1, 2, 3}},
      {{{{0, 0, 0}, {10, 0, 0}, {0, 3, 0}, {10, 3, 0}}}, {0, 1, 3, 2}},
      {{{{0, 0, 0}, {0, 3, 0}, {10, 0, 0}, {10, 3, 0}}}, {0, 2, 3, 1}},
      {{{{0, 0, 0}, {10, 3, 0}, {10, 0, 0}, {0, 3, 0}}}, {0, 2, 1, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(TextCornerRing(c.corners), c.ring);
}

}  // namespace
