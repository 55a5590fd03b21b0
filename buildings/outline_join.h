#pragma once
// Joining loose curves into closed outlines, over plain vertex lists: which curves form chains, whether a
// chain closes, and the vertices of the closed outline it makes.
#include <vector>

#include "ge/point2d.h"

// One curve as the join sees it: its vertices and the bulge of the segment that starts at each vertex (a
// line: two vertices; an arc: two vertices and its bulge; a polyline: all its vertices).
struct JoinPiece {
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
};

// Ends closer than this touch.
inline constexpr double kJoinTolerance = 1e-6;

// True when an end of `a` lies within the tolerance of an end of `b`.
bool PiecesTouch(const JoinPiece& a, const JoinPiece& b);

// The chains of touching pieces, as indices in chain order. Each chain starts with the first remaining piece
// of two vertices (or the first remaining piece when none has two) and grows from its newest piece; the
// search for the next piece looks at most 100 positions back and forth from where the last hit was taken.
std::vector<std::vector<int>> ChainPieces(const std::vector<JoinPiece>& pieces);

// True when a chain of two or more pieces closes: two pieces touch at both ends; three or more when the first
// touches the last.
bool ChainCloses(const std::vector<JoinPiece>& pieces, const std::vector<int>& chain);

// The closed outline of a chain: the pieces' vertices in chain order, each piece turned (its bulges negated)
// where needed to go on from the previous one, repeated points dropped.
JoinPiece MergeChain(const std::vector<JoinPiece>& pieces, const std::vector<int>& chain);
