/*
 * Groups curves that touch at their ends into chains and merges a chain into one vertex list.
 * ChainPieces comes first, ChainCloses tells whether a chain is closed, and MergeChain builds the
 * outline without testing that itself. Chains hold indices, so the same unchanged `pieces` must be
 * passed to all three.
 */
#include "buildings/outline_join.h"

#include <algorithm>

namespace {

constexpr int kWindow = 100;

bool Near(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) <= kJoinTolerance; }

bool TouchesEnd(const JoinPiece& piece, const AcGePoint2d& point) {
  return Near(piece.points.front(), point) || Near(piece.points.back(), point);
}

JoinPiece Reversed(const JoinPiece& piece) {
  JoinPiece turned;
  const int n = static_cast<int>(piece.points.size());
  for (int k = n - 1; k >= 0; --k) turned.points.push_back(piece.points[k]);
  // A segment now starts at its former end, so bulges shift by one vertex as well as changing
  // sign: 0.5, 0.2, 0 becomes -0.2, -0.5, 0.
  for (int k = n - 2; k >= 0; --k) turned.bulges.push_back(-piece.bulges[k]);
  turned.bulges.push_back(0.0);
  return turned;
}

// The position of the next remaining piece that touches `newest`, searched from `start` alternately back and
// forth up to the window; -1 when none does.
int FindTouching(const std::vector<JoinPiece>& pieces, const std::vector<int>& remaining, const JoinPiece& newest,
                 int start) {
  const int count = static_cast<int>(remaining.size());
  const auto touches = [&](int at) { return at >= 0 && at < count && PiecesTouch(pieces[remaining[at]], newest); };
  // The order is start, start-1, start+1, start-2 and so on, and the first hit wins. A touching
  // piece outside the window is not found, and the chain ends there.
  for (int d = 0; d < kWindow; ++d) {
    if (touches(start - d)) return start - d;
    if (d > 0 && touches(start + d)) return start + d;
  }
  return -1;
}

}  // namespace

bool PiecesTouch(const JoinPiece& a, const JoinPiece& b) {
  if (a.points.empty() || b.points.empty()) return false;
  return TouchesEnd(b, a.points.front()) || TouchesEnd(b, a.points.back());
}

std::vector<std::vector<int>> ChainPieces(const std::vector<JoinPiece>& pieces) {
  std::vector<int> remaining;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) remaining.push_back(i);
  std::vector<std::vector<int>> chains;
  while (!remaining.empty()) {
    auto first = std::find_if(remaining.begin(), remaining.end(), [&](int i) { return pieces[i].points.size() == 2; });
    if (first == remaining.end()) first = remaining.begin();
    std::vector<int> chain{*first};
    remaining.erase(first);
    int start = 0;
    for (;;) {
      const int at = FindTouching(pieces, remaining, pieces[chain.back()], start);
      if (at < 0) break;
      chain.push_back(remaining[at]);
      remaining.erase(remaining.begin() + at);
      // Erasing moved the later entries down by one, so the search resumes beside the gap, with
      // the position kept from going below 0.
      start = std::max(at - 1, 0);
    }
    chains.push_back(std::move(chain));
  }
  return chains;
}

bool ChainCloses(const std::vector<JoinPiece>& pieces, const std::vector<int>& chain) {
  if (chain.size() < 2) return false;
  const JoinPiece& first = pieces[chain.front()];
  const JoinPiece& last = pieces[chain.back()];
  if (chain.size() > 2) return PiecesTouch(first, last);
  // Two chained pieces already touch at one end, so PiecesTouch would be true for any pair; both
  // ends of the first must meet the second.
  return TouchesEnd(last, first.points.front()) && TouchesEnd(last, first.points.back());
}

JoinPiece MergeChain(const std::vector<JoinPiece>& pieces, const std::vector<int>& chain) {
  JoinPiece outline;
  for (size_t c = 0; c < chain.size(); ++c) {
    // This is a copy, so turning it leaves the caller's pieces alone.
    JoinPiece piece = pieces[chain[c]];
    if (c == 0) {
      // The first piece runs towards the second.
      if (chain.size() > 1 && !TouchesEnd(pieces[chain[1]], piece.points.back())) piece = Reversed(piece);
    } else if (!Near(piece.points.front(), outline.points.back())) {
      piece = Reversed(piece);
    }
    for (size_t k = 0; k + 1 < piece.points.size(); ++k) {
      if (outline.points.empty() || !Near(piece.points[k], outline.points.back())) {
        outline.points.push_back(piece.points[k]);
        outline.bulges.push_back(0.0);
      }
      // The last outline point is this segment's start, so its placeholder 0 is replaced by the
      // real bulge.
      outline.bulges.back() = piece.bulges[k];
      outline.points.push_back(piece.points[k + 1]);
      outline.bulges.push_back(0.0);
    }
  }
  // The closing point repeats the first. Dropping it loses no curve, because the final segment's
  // bulge sits on the vertex before it.
  if (outline.points.size() > 1 && Near(outline.points.front(), outline.points.back())) {
    outline.points.pop_back();
    outline.bulges.pop_back();
  }
  return outline;
}
