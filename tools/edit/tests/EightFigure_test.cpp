// The seven outlines of the figure eight against a table worked by hand for the start sizes (height 20,
// width 8, tilt 85, thickness 2, gap 0.4), to three decimals for points and four for bulges.
#include "tools/edit/EightFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Expected {
  const char* name;
  EightSegmentIndex index;
  std::array<AcGePoint2d, 6> points;
  std::vector<std::pair<int, double>> arcs;
};

TEST(EightFigure, StartSizesGiveTheWorkedOutlines) {
  const std::vector<Expected> table = {
      {"bottom bar", kEightBottom,
       {{{2.479, 2.000}, {1.004, 0.649}, {2.183, 0.000}, {6.167, 0.000}, {7.247, 0.525}, {5.896, 2.000}}},
       {{1, 0.1560}, {3, 0.1376}}},
      {"lower-left column", kEightLowerLeft,
       {{{2.208, 2.295}, {0.734, 0.944}, {0.201, 2.295}, {0.762, 8.705}, {1.866, 9.717}, {2.771, 8.730}}},
       {{1, -0.1823}}},
      {"lower-right column", kEightLowerRight,
       {{{6.191, 2.270}, {7.542, 0.796}, {8.199, 2.270}, {8.764, 8.730}, {7.859, 9.717}, {6.754, 8.705}}},
       {{1, 0.2055}}},
      {"middle bar", kEightMiddle,
       {{{3.266, 11.000}, {2.161, 9.988}, {3.066, 9.000}, {6.484, 9.000}, {7.588, 10.012}, {6.683, 11.000}}},
       {}},
      {"upper-left column", kEightUpperLeft,
       {{{2.996, 11.295}, {1.891, 10.283}, {0.986, 11.270}, {1.575, 18.000}, {2.208, 19.204}, {3.559, 17.730}}},
       {{3, -0.1735}}},
      {"upper-right column", kEightUpperRight,
       {{{6.978, 11.270}, {7.883, 10.283}, {8.988, 11.295}, {9.575, 18.000}, {9.016, 19.056}, {7.541, 17.705}}},
       {{3, 0.1046}}},
      {"top bar", kEightTop,
       {{{3.854, 18.000}, {2.503, 19.475}, {3.582, 20.000}, {7.567, 20.000}, {8.746, 19.351}, {7.271, 18.000}}},
       {{1, -0.1376}, {3, -0.1560}}},
  };
  std::array<EightSegment, 7> segments;
  ASSERT_TRUE(EightFigureOutlines(EightFigureSizes{}, segments));
  for (const Expected& row : table) {
    SCOPED_TRACE(row.name);
    const EightSegment& segment = segments[row.index];
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(segment.points[i].x, row.points[i].x, 0.0006) << "vertex " << i;
      EXPECT_NEAR(segment.points[i].y, row.points[i].y, 0.0006) << "vertex " << i;
    }
    std::array<double, 6> bulges{};
    for (const auto& [at, bulge] : row.arcs) bulges[at] = bulge;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(segment.bulges[i], bulges[i], 0.00006) << "bulge " << i;
  }
}

// Without a gap a bar's rounded end is the circle of radius T about P: the bulge of a quarter-circle-like arc
// from R to S follows from its sagitta, and R lies T from P.
TEST(EightFigure, WithoutAGapABarEndIsACircleAboutP) {
  EightFigureSizes sizes;
  sizes.gap = 0.0;
  std::array<EightSegment, 7> segments;
  ASSERT_TRUE(EightFigureOutlines(sizes, segments));
  const EightSegment& bar = segments[kEightBottom];
  const AcGePoint2d p = bar.points[0], r = bar.points[1], s = bar.points[2];
  EXPECT_NEAR(p.distanceTo(r), 2.0, 1e-9);
  EXPECT_NEAR(p.distanceTo(s), 2.0, 1e-9);
  // With the gap 0 the neighbours across the bottom-left mitre touch: the column's P is the bar's P.
  EXPECT_NEAR(segments[kEightLowerLeft].points[0].distanceTo(p), 0.0, 1e-9);
}

TEST(EightFigure, AnInwardArcHasANegativeSagitta) {
  EightFigureSizes sizes{100, 60, 75, 10, 4};
  std::array<EightSegment, 7> segments;
  ASSERT_TRUE(EightFigureOutlines(sizes, segments));
  EXPECT_NEAR(segments[kEightUpperRight].bulges[3], -0.2876, 0.00006);
  EXPECT_NEAR(segments[kEightUpperLeft].bulges[3], -0.1690, 0.00006);
}

TEST(EightFigure, SizesThatGiveNoFigureAreRefused) {
  struct Case {
    const char* name;
    EightFigureSizes sizes;
  };
  const std::vector<Case> cases = {
      {"thickness 0", {20, 8, 85, 0, 0.4}},
      {"tilt 90", {20, 8, 90, 2, 0.4}},
      {"tilt 0", {20, 8, 0, 2, 0.4}},
      {"no room for the middle bar", {6, 8, 85, 2, 0.4}},
      {"columns overlap", {20, 3, 85, 2, 0.4}},
      {"gap as wide as a segment", {20, 8, 85, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<EightSegment, 7> segments;
    EXPECT_FALSE(EightFigureOutlines(c.sizes, segments));
  }
}

}  // namespace
