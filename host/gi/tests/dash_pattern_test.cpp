// A linetype's pattern laid along runs of points, worked out by hand: the
// run's ends are dashes of the pattern's first dash, lengthened alike by
// what is left over after the whole repetitions that fit; the pattern runs
// on through the vertices; a run too short for one repetition, or a pattern
// that does not break a line, is drawn whole. A picture draws a pattern no
// longer than a pixel whole, and its finest patterns whole past its budget
// of dashes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gi/dash_pattern.h"
#include "gi/picture.h"
#include "gi/picture_dashes.h"

namespace {

using Points = std::vector<AcGePoint2d>;
using Pieces = std::vector<Points>;

void expectPieces(const Pieces& got, const Pieces& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(got[i].size(), want[i].size());
    for (size_t k = 0; k < want[i].size(); ++k)
      EXPECT_TRUE(got[i][k].isEqualTo(want[i][k], AcGeTol(1e-9, 1e-9)))
          << got[i][k].x << "," << got[i][k].y << " for " << want[i][k].x << "," << want[i][k].y;
  }
}

// A dash along the X axis from `from` to `to`.
Points dashX(double from, double to) { return {{from, 0}, {to, 0}}; }

TEST(DashPattern, LaysThePatternAlongARunAsCadProgramsDo) {
  const Points line{{0, 0}, {10.3, 0}};
  const Points corner{{0, 0}, {3, 0}, {3, 3}};
  const Points square{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
  const struct {
    const char* what;
    Points run;
    std::vector<double> pattern;
    Pieces pieces;
  } cases[] = {
      // 10.3 holds 6 repetitions of 1.5 and 1.3 over: the end dashes are (1 + 1.3) / 2 long.
      {"dashes, the ends lengthened by half the rest each",
       line,
       {1, -0.5},
       {dashX(0, 1.15), dashX(1.65, 2.65), dashX(3.15, 4.15), dashX(4.65, 5.65), dashX(6.15, 7.15),
        dashX(7.65, 8.65), dashX(9.15, 10.3)}},
      {"a pattern begun with a gap, laid from its first dash", line, {-0.5, 1},
       {dashX(0, 1.15), dashX(1.65, 2.65), dashX(3.15, 4.15), dashX(4.65, 5.65), dashX(6.15, 7.15),
        dashX(7.65, 8.65), dashX(9.15, 10.3)}},
      // 3.5 holds 3 repetitions of 1 and 0.5 over: the ends are dashes 0.25 long, dots between them 1 apart.
      {"dots", {{0, 0}, {3.5, 0}}, {0, -1}, {dashX(0, 0.25), {{1.25, 0}}, {{2.25, 0}}, dashX(3.25, 3.5)}},
      // 6 holds 3 repetitions of 2 exactly: the ends are half the first dash, 0.625; a dash turns the corner.
      {"through a vertex",
       corner,
       {1.25, -0.25, 0.25, -0.25},
       {dashX(0, 0.625), dashX(0.875, 1.125), dashX(1.375, 2.625), {{2.875, 0}, {3, 0}, {3, 0.125}},
        {{3, 0.375}, {3, 1.625}}, {{3, 1.875}, {3, 2.125}}, {{3, 2.375}, {3, 3}}}},
      // 6 holds 3 repetitions of 2 exactly: the ends are half the first dash, 0.5; the last repetition between them
      // ends in its second dash, just before the end dash.
      {"a pattern ending in a dash",
       {{0, 0}, {6, 0}},
       {1, -0.5, 0.5},
       {dashX(0, 0.5), dashX(1, 1.5), dashX(1.5, 2.5), dashX(3, 3.5), dashX(3.5, 4.5), dashX(5, 5.5),
        dashX(5.5, 6)}},
      {"a closed run, meeting itself in a dash where it starts",
       square,
       {1, -1},
       {dashX(0, 0.5), {{1.5, 0}, {2, 0}, {2, 0.5}}, {{2, 1.5}, {2, 2}, {1.5, 2}}, {{0.5, 2}, {0, 2}, {0, 1.5}},
        {{0, 0.5}, {0, 0}}}},
      {"a run shorter than one repetition", {{0, 0}, {1.4, 0}}, {1, -0.5}, {{{0, 0}, {1.4, 0}}}},
      {"no pattern", line, {}, {line}},
      {"no gap", line, {1, 0}, {line}},
      {"only gaps", line, {-1}, {line}},
      {"a length that is not a number", line, {1, NAN}, {line}},
      {"a run of one point", {{1, 1}}, {1, -0.5}, {{{1, 1}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expectPieces(gi::dashesAlong(c.run, c.pattern), c.pieces);
  }
}

// A stroke along the X axis drawn in a pattern.
gi::PictureShape stroke(double length, std::vector<double> dashes) {
  gi::PictureShape s;
  s.points = {{0, 0}, {length, 0}};
  s.dashes = std::move(dashes);
  return s;
}

// At 1 pixel a unit: a pattern of a pixel or less is drawn whole; past the budget of dashes the finest patterns
// are drawn whole, the coarser ones that the budget holds in dashes.
TEST(PictureDashes, PatternsTooFineForThePictureAreDrawnWhole) {
  const std::vector<gi::PictureShape> shapes = {
      stroke(100, {0.5, -0.5}),    // a pixel long
      stroke(100, {1, -0.5}),      // 1.5 pixels
      stroke(2e6, {0.75, -1}),     // 1.75 pixels, but more dashes than the budget holds
      stroke(100, {1, -1}),        // 2 pixels
  };
  const gi::PictureDashes dashes(shapes, 1.0);
  const bool dashed[] = {false, false, false, true};
  for (size_t i = 0; i < shapes.size(); ++i) EXPECT_EQ(dashes.dashed(shapes[i]), dashed[i]) << i;
  EXPECT_EQ(dashes.pieces(shapes[3]).size(), 51u);  // 49 dashes and the two ends, half a dash each
  EXPECT_EQ(dashes.pieces(shapes[1]), Pieces{shapes[1].points});
  // Without the long stroke, the pattern of 1.5 pixels is drawn in its dashes.
  EXPECT_TRUE(gi::PictureDashes({shapes[0], shapes[1], shapes[3]}, 1.0).dashed(shapes[1]));
}

// The budget holds the dashes and dots drawn, a gap drawing none, and takes them coarsest pattern first: past it the
// finest are drawn whole. At 1 pixel a unit, patterns of 2 pixels ({1, -1}) and of 4 ({2, -2}).
TEST(PictureDashes, TheBudgetTakesTheDashesDrawnCoarsestPatternFirst) {
  const struct {
    const char* what;
    std::vector<gi::PictureShape> strokes;
    std::vector<bool> dashed;
  } cases[] = {
      {"600,001 dashes and as many gaps", {stroke(1.2e6, {1, -1})}, {true}},
      {"a fine and a coarse pattern of 600,001 dashes each",
       {stroke(1.2e6, {1, -1}), stroke(2.4e6, {2, -2})},
       {false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const gi::PictureDashes dashes(c.strokes, 1.0);
    for (size_t i = 0; i < c.strokes.size(); ++i) EXPECT_EQ(dashes.dashed(c.strokes[i]), c.dashed[i]) << i;
  }
}

}  // namespace
