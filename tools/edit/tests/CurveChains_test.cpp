// Chains of curves whose ends meet, on hand-drawn cases: lines, arcs and polylines given as vertex lists.
#include "tools/edit/CurveChains.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CurvePath line(double x1, double y1, double x2, double y2, double z = 0.0) {
  CurvePath path;
  path.points = {AcGePoint3d(x1, y1, z), AcGePoint3d(x2, y2, z)};
  path.bulges = {0.0, 0.0};
  return path;
}

CurvePath path(std::initializer_list<AcGePoint3d> points, std::initializer_list<double> bulges) {
  CurvePath curve;
  curve.points = points;
  curve.bulges = bulges;
  return curve;
}

void expectPath(const CurveChain& chain, std::vector<AcGePoint3d> points, std::vector<double> bulges) {
  ASSERT_EQ(chain.points.length(), static_cast<int>(points.size()));
  ASSERT_EQ(chain.bulges.length(), static_cast<int>(bulges.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(chain.points[static_cast<int>(i)].x, points[i].x, 1e-12) << "point " << i;
    EXPECT_NEAR(chain.points[static_cast<int>(i)].y, points[i].y, 1e-12) << "point " << i;
    EXPECT_NEAR(chain.bulges[static_cast<int>(i)], bulges[i], 1e-12) << "bulge " << i;
  }
}

TEST(CurveChains, ALoneLineJoinsNothing) {
  EXPECT_TRUE(JoinCurvesIntoChains({line(0, 0, 10, 0)}).empty());
  EXPECT_TRUE(JoinCurvesIntoChains({}).empty());
}

// Two lines in each selection order, and a head that runs away from the chain and is turned round.
TEST(CurveChains, TwoLinesFollowTheOrderOfTheHead) {
  struct Case {
    const char* name;
    std::vector<CurvePath> curves;
    std::vector<AcGePoint3d> points;
  };
  const std::vector<Case> cases = {
      {"first line first", {line(0, 0, 10, 0), line(20, 0, 10, 0)}, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}},
      {"second line first", {line(20, 0, 10, 0), line(0, 0, 10, 0)}, {{20, 0, 0}, {10, 0, 0}, {0, 0, 0}}},
      {"head turned round", {line(10, 0, 0, 0), line(10, 0, 20, 0)}, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto chains = JoinCurvesIntoChains(c.curves);
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_FALSE(chains[0].closed);
    EXPECT_EQ(chains[0].curves.size(), 2u);
    expectPath(chains[0], c.points, {0, 0, 0});
  }
}

// Two half circles of radius 5 about (5,0): (0,0) to (10,0) counter-clockwise below, then back above.
TEST(CurveChains, TwoArcsMakeAClosedCircle) {
  const auto chains = JoinCurvesIntoChains(
      {path({{0, 0, 0}, {10, 0, 0}}, {1.0, 0.0}), path({{10, 0, 0}, {0, 0, 0}}, {1.0, 0.0})});
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_TRUE(chains[0].closed);
  expectPath(chains[0], {{0, 0, 0}, {10, 0, 0}}, {1.0, 1.0});
}

// An arc run backwards turns the other way: the second arc ends where the first ends.
TEST(CurveChains, AnArcJoinedBackwardsChangesTheSignOfItsBulge) {
  const auto chains = JoinCurvesIntoChains(
      {path({{0, 0, 0}, {10, 0, 0}}, {0.5, 0.0}), path({{20, 0, 0}, {10, 0, 0}}, {0.25, 0.0})});
  ASSERT_EQ(chains.size(), 1u);
  expectPath(chains[0], {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {0.5, -0.25, 0.0});
}

TEST(CurveChains, ATriangleOfLinesClosesWithoutARepeatedPoint) {
  const auto chains = JoinCurvesIntoChains({line(0, 0, 10, 0), line(10, 0, 0, 10), line(0, 10, 0, 0)});
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_TRUE(chains[0].closed);
  EXPECT_EQ(chains[0].curves, (std::vector<int>{0, 1, 2}));
  expectPath(chains[0], {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {0, 0, 0});
}

// The triangle listed the other way round: the head goes on from its first vertex, so it is turned round.
TEST(CurveChains, ATriangleListedBackwardsTurnsItsHead) {
  const auto chains = JoinCurvesIntoChains({line(0, 0, 10, 0), line(0, 10, 0, 0), line(10, 0, 0, 10)});
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_TRUE(chains[0].closed);
  EXPECT_EQ(chains[0].curves, (std::vector<int>{0, 1, 2}));
  expectPath(chains[0], {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}}, {0, 0, 0});
}

TEST(CurveChains, SeparateGroupsGiveChainsInTheOrderTheyAreMade) {
  const auto chains =
      JoinCurvesIntoChains({line(100, 0, 110, 0), line(0, 0, 10, 0), line(110, 0, 120, 0), line(10, 0, 10, 10)});
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains[0].curves, (std::vector<int>{0, 2}));
  EXPECT_EQ(chains[1].curves, (std::vector<int>{1, 3}));
  expectPath(chains[1], {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 0, 0});
}

// Ends join when they lie less than 1e-6 apart in space.
TEST(CurveChains, EndsJoinOnlyCloserThanTheTouchDistance) {
  struct Case {
    const char* name;
    CurvePath second;
    bool joins;
  };
  const std::vector<Case> cases = {
      {"5e-7 apart", line(10 + 5e-7, 0, 20, 0), true},
      {"2e-6 apart", line(10 + 2e-6, 0, 20, 0), false},
      {"same plan, other height", line(10, 0, 20, 0, 1.0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto chains = JoinCurvesIntoChains({line(0, 0, 10, 0), c.second});
    EXPECT_EQ(chains.size(), c.joins ? 1u : 0u);
  }
}

// A curve with no vertices (a 3D polyline, an entity that could not be read) stays alone.
TEST(CurveChains, ACurveWithoutVerticesNeverJoins) {
  const auto chains = JoinCurvesIntoChains({CurvePath{}, line(0, 0, 10, 0), line(10, 0, 20, 0)});
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(chains[0].curves, (std::vector<int>{1, 2}));
}

// A closed square (its first vertex repeated at the end) joined with a line keeps its closing segment; both of
// its ends touch the line, and a tie runs the square backwards.
TEST(CurveChains, AClosedPolylineKeepsItsClosingSegment) {
  const CurvePath square = path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, {0, 0, 0, 0.5, 0});
  const auto chains = JoinCurvesIntoChains({line(-10, 0, 0, 0), square});
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_FALSE(chains[0].closed);
  expectPath(chains[0], {{-10, 0, 0}, {0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}},
             {0, -0.5, 0, 0, 0, 0});
}

// A head of three vertices that goes on from its first vertex is turned round as a whole: the hook is free
// only at (0,10), and the line touches its first vertex.
TEST(CurveChains, ALongHeadIsTurnedRoundWhole) {
  const CurvePath hook = path({{10, 0, 0}, {0, 0, 0}, {0, 10, 0}}, {0.2, 0, 0});
  const auto chains = JoinCurvesIntoChains({hook, line(10, 0, 20, 0)});
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(chains[0].curves, (std::vector<int>{0, 1}));
  expectPath(chains[0], {{0, 10, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {0, -0.2, 0, 0});
}

// At a branch point the chain goes on from its open end only: the spur of a T stays a chain of its own.
TEST(CurveChains, ABranchDoesNotFoldThePathBack) {
  const auto chains = JoinCurvesIntoChains({line(0, 0, 10, 0), line(10, 0, 20, 0), line(10, 0, 10, 10)});
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(chains[0].curves, (std::vector<int>{0, 1}));
  expectPath(chains[0], {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {0, 0, 0});
}

// The search starts just before the curve taken last and looks backwards, nearest first, before it looks
// forwards: of two loops hanging at the path's end, the one listed nearer the last curve taken comes first.
TEST(CurveChains, TheSearchLooksBackFromTheLastCurveTaken) {
  const CurvePath upper = path({{10, 0, 0}, {15, 5, 0}, {10, 10, 0}, {10, 0, 0}}, {0, 0, 0, 0});
  const CurvePath lower = path({{10, 0, 0}, {15, -5, 0}, {10, -10, 0}, {10, 0, 0}}, {0, 0, 0, 0});
  const auto chains = JoinCurvesIntoChains({upper, lower, line(0, 0, 10, 0), line(-5, 0, 0, 0)});
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(chains[0].curves, (std::vector<int>{3, 2, 1, 0}));
}

TEST(CurveChains, EveryCurveTakenIsCounted) {
  int taken = 0;
  JoinCurvesIntoChains({line(0, 0, 10, 0), line(50, 0, 60, 0), line(10, 0, 20, 0), CurvePath{}},
                       [&taken] { ++taken; });
  EXPECT_EQ(taken, 4);
}

TEST(CurveChains, ReversePathMovesEachBulgeToTheNewStartOfItsSegment) {
  AcArray<AcGePoint3d> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  AcArray<double> bulges = {0.1, 0.2, 0.3, 0.0};
  ReversePath(points, bulges);
  EXPECT_EQ(points[0].x, 3.0);
  EXPECT_EQ(points[3].x, 0.0);
  const double expected[] = {-0.3, -0.2, -0.1, 0.0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bulges[i], expected[i]);
}

}  // namespace
