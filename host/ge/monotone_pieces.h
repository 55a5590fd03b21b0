#pragma once
// A polygon cut by diagonals into pieces monotone in y (each meets every
// horizontal line in one stretch at most), by one sweep from the top down,
// in O(n log n): the textbook sweep, where each vertex at which the outline
// turns back down or up inside the polygon is joined to the vertex last met
// in the stretch between the edges left and right of it.
//
// Outlines that only touch themselves (vertices at one point, a vertex on
// another edge, edges along each other), as whole-pixel outlines often do,
// are cut as if each such vertex stood a little apart, on the side where no
// other part of the outline is, so that they are cut as a simple one is:
// vertices at one point, each holding its own corner there (as
// ge/touching_parts.h leaves them), into that corner; a vertex on another
// edge, to the side its own edges go. An outline that crosses itself is
// still cut into pieces, the same each time, but they need not be monotone.
#include <cstddef>
#include <functional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "ge/point2d.h"

namespace AcGePolygon {

// Twice the signed area of triangle oab. Exact for coordinates that are
// whole numbers of up to about 2^24, as a slide's pixels are, so that a test
// of it for zero means what it says.
inline double twiceArea(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The cross product of two plane vectors: twice the signed area they span.
inline double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// Points equal to the last bit (AcGePoint2d's == allows the tolerance).
inline bool samePoint(const AcGePoint2d& p, const AcGePoint2d& q) { return p.x == q.x && p.y == q.y; }

class MonotonePieces {
 public:
  // `ring`: indices into `outline`, counter-clockwise, with no vertex where
  // the outline does not turn (doubled, straight on or turning back).
  MonotonePieces(const std::vector<AcGePoint2d>& outline, std::vector<std::size_t> ring);
  MonotonePieces(const MonotonePieces&) = delete;
  MonotonePieces& operator=(const MonotonePieces&) = delete;

  // Calls `piece` with each piece's ring positions, counter-clockwise.
  void eachPiece(const std::function<void(std::span<const std::size_t>)>& piece) const;

  const AcGePoint2d& at(std::size_t v) const { return outline_[ring_[v]]; }
  std::size_t index(std::size_t v) const { return ring_[v]; }
  // Place in the sweep, 0 at the top.
  std::size_t rank(std::size_t v) const { return rank_[v]; }
  // twiceArea of the vertices at ring positions a, b, c; where that is zero
  // because some of them stand at one point, the sign it has as they stand
  // apart.
  double turn(std::size_t a, std::size_t b, std::size_t c) const;

 private:
  enum class Kind : unsigned char { kStart, kEnd, kSplit, kMerge, kRegular };

  // An edge across the sweep line, by the ring position e of its upper end
  // (the vertex where it came in, rank), with its ends at hand.
  struct Crossing {
    AcGePoint2d top, bottom;
    std::size_t e, rank;
  };
  // Left to right; two edges are compared where the later of them starts.
  struct EdgeOrder {
    const MonotonePieces* sweep;
    bool operator()(const Crossing& a, const Crossing& b) const;
  };
  using Status = std::multiset<Crossing, EdgeOrder>;

  std::size_t before(std::size_t v) const { return (v + ring_.size() - 1) % ring_.size(); }
  std::size_t after(std::size_t v) const { return (v + 1) % ring_.size(); }

  void orderSweep();
  void classify();
  AcGeVector2d inward(std::size_t v) const;
  void standApart(const std::vector<std::pair<std::size_t, std::size_t>>& together);
  Crossing crossing(std::size_t e) const;
  bool leftOf(const Crossing& edge, std::size_t v) const;
  bool edgeLeftOf(std::size_t v, std::size_t& e) const;
  void insertEdge(std::size_t e, std::size_t helper);
  bool helpsAMerge(std::size_t e) const;
  std::size_t join(std::size_t a, std::size_t b);
  void sweep(std::size_t v);
  void joinLeft(std::size_t v, std::size_t corner);

  const std::vector<AcGePoint2d>& outline_;
  std::vector<std::size_t> ring_;
  // Ring positions in sweep order, and each one's place in it.
  std::vector<std::size_t> order_, rank_;
  // Where a vertex at one point with others would stand apart (zero for the
  // rest; empty when no two vertices share a point).
  std::vector<AcGeVector2d> drift_;
  AcGeVector2d drift(std::size_t v) const { return drift_.empty() ? AcGeVector2d() : drift_[v]; }
  std::vector<Kind> kind_;
  // Corners, by id: the ring position of each and the corner its edge out
  // leads to. Ids below ring_.size() are the outline's own corners.
  std::vector<std::size_t> corner_, next_;
  Status status_;
  // By edge (the ring position it starts from): its place in status_, and
  // the corner a diagonal from below it goes to.
  std::vector<Status::iterator> edge_;
  std::vector<std::size_t> helper_;
};

}  // namespace AcGePolygon
