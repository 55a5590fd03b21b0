/*
 * Checks how loose pieces of an outline are joined. ChainPieces groups pieces with touching ends
 * and returns their indices in walking order, ChainCloses tells whether a chain returns to its
 * start, and MergeChain turns a chain into one vertex list. Pieces may be drawn in either
 * direction.
 */
#include "buildings/outline_join.h"

#include <gtest/gtest.h>

namespace {

// A straight piece still carries a bulge for each of its two vertices.
JoinPiece Line(double x1, double y1, double x2, double y2) { return {{{x1, y1}, {x2, y2}}, {0.0, 0.0}}; }

TEST(OutlineJoin, ShuffledRectangleMakesOneClosedChain) {
  // The four sides of 10 x 20, two of them drawn backwards.
  const std::vector<JoinPiece> pieces = {Line(0, 0, 10, 0), Line(0, 20, 10, 20), Line(10, 20, 10, 0), Line(0, 0, 0, 20)};
  const auto chains = ChainPieces(pieces);
  ASSERT_EQ(chains.size(), 1u);
  // From (10, 0) the walk takes piece 2 up to (10, 20), piece 1 back to (0, 20) and piece 3 down
  // to (0, 0).
  EXPECT_EQ(chains[0], (std::vector<int>{0, 2, 1, 3}));
  EXPECT_TRUE(ChainCloses(pieces, chains[0]));
  const JoinPiece outline = MergeChain(pieces, chains[0]);
  const std::vector<AcGePoint2d> expected = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
  // The eight piece ends shrink to four vertices, as shared ends and the closing point appear
  // once.
  ASSERT_EQ(outline.points.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_TRUE(outline.points[k].isEqualTo(expected[k])) << k;
  EXPECT_EQ(outline.bulges, std::vector<double>(4, 0.0));
}

TEST(OutlineJoin, ReversedArcNegatesItsBulge) {
  // A half disc: the diameter from (0,0) to (10,0) and the arc back over the top, drawn from (0,0).
  const std::vector<JoinPiece> pieces = {Line(0, 0, 10, 0), {{{0, 0}, {10, 0}}, {-1.0, 0.0}}};
  const auto chains = ChainPieces(pieces);
  ASSERT_EQ(chains.size(), 1u);
  ASSERT_TRUE(ChainCloses(pieces, chains[0]));
  const JoinPiece outline = MergeChain(pieces, chains[0]);
  ASSERT_EQ(outline.points.size(), 2u);
  // The sign of a bulge depends on the direction of travel: the arc is walked from (10, 0) back to
  // (0, 0), so -1 becomes 1.
  EXPECT_EQ(outline.bulges, (std::vector<double>{0.0, 1.0}));
}

TEST(OutlineJoin, OpenChainAndSeparateRectangles) {
  std::vector<JoinPiece> pieces = {Line(0, 0, 10, 0), Line(10, 0, 10, 10), Line(10, 10, 0, 10)};
  auto chains = ChainPieces(pieces);
  ASSERT_EQ(chains.size(), 1u);
  // The three sides end at (0, 10), away from the start at (0, 0).
  EXPECT_FALSE(ChainCloses(pieces, chains[0]));
  // Two rectangles of lines, interleaved.
  pieces = {Line(0, 0, 5, 0),     Line(20, 0, 25, 0), Line(5, 0, 5, 5),   Line(25, 0, 25, 5),
            Line(5, 5, 0, 5),     Line(25, 5, 20, 5), Line(0, 5, 0, 0),   Line(20, 5, 20, 0)};
  chains = ChainPieces(pieces);
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains[0], (std::vector<int>{0, 2, 4, 6}));
  EXPECT_EQ(chains[1], (std::vector<int>{1, 3, 5, 7}));
  EXPECT_TRUE(ChainCloses(pieces, chains[1]));
}

TEST(OutlineJoin, ChainStartsWithATwoVertexPiece) {
  const JoinPiece corner = {{{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0}};
  const std::vector<JoinPiece> pieces = {corner, Line(10, 10, 0, 0)};
  const auto chains = ChainPieces(pieces);
  ASSERT_EQ(chains.size(), 1u);
  // The three-vertex piece comes first in the list, yet the chain starts with the two-vertex line
  // at index 1.
  EXPECT_EQ(chains[0], (std::vector<int>{1, 0}));
  ASSERT_TRUE(ChainCloses(pieces, chains[0]));
  EXPECT_EQ(MergeChain(pieces, chains[0]).points.size(), 3u);
}

}  // namespace
