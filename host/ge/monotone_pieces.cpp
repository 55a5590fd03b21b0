#include "ge/monotone_pieces.h"

#include <algorithm>

namespace AcGePolygon {
namespace {

// A direction strictly inside that sector (whole numbers stay whole).
AcGeVector2d into(const AcGeVector2d& from, const AcGeVector2d& to) {
  const double turn = cross(from, to);
  if (turn > 0.0) return from + to;
  if (turn < 0.0) return -(from + to);
  return from.perpVector();
}

}  // namespace

MonotonePieces::MonotonePieces(const std::vector<AcGePoint2d>& outline, std::vector<std::size_t> ring)
    : outline_(outline), ring_(std::move(ring)), status_(EdgeOrder{this}) {
  const std::size_t n = ring_.size();
  next_.reserve(2 * n);
  corner_.reserve(2 * n);
  for (std::size_t v = 0; v < n; ++v) {
    corner_.push_back(v);
    next_.push_back(after(v));
  }
  helper_.resize(n);
  edge_.resize(n, status_.end());
  orderSweep();
  classify();
  for (std::size_t v : order_) sweep(v);
}

// The pieces are the cycles of corners.
void MonotonePieces::eachPiece(const std::function<void(std::span<const std::size_t>)>& piece) const {
  std::vector<bool> seen(next_.size(), false);
  std::vector<std::size_t> cycle;
  for (std::size_t start = 0; start < next_.size(); ++start) {
    if (seen[start]) continue;
    cycle.clear();
    for (std::size_t c = start; !seen[c]; c = next_[c]) {
      seen[c] = true;
      cycle.push_back(corner_[c]);
    }
    piece(cycle);
  }
}

double MonotonePieces::turn(std::size_t a, std::size_t b, std::size_t c) const {
  const double twice = twiceArea(at(a), at(b), at(c));
  if (twice != 0.0) return twice;
  return cross(at(b) - at(a), drift(c) - drift(a)) + cross(drift(b) - drift(a), at(c) - at(a));
}

bool MonotonePieces::EdgeOrder::operator()(const Crossing& a, const Crossing& b) const {
  if (a.rank < b.rank) return sweep->leftOf(a, b.e);
  if (b.rank < a.rank) return !sweep->leftOf(b, a.e);
  return false;
}

MonotonePieces::Crossing MonotonePieces::crossing(std::size_t e) const { return {at(e), at(after(e)), e, rank_[e]}; }

// Top first; at one height, right first; at one point, by where each vertex
// would stand apart.
void MonotonePieces::orderSweep() {
  const std::size_t n = ring_.size();
  struct Place {
    double y, x;
    std::size_t v;
  };
  std::vector<Place> places(n);
  for (std::size_t v = 0; v < n; ++v) places[v] = {at(v).y, at(v).x, v};
  std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
    if (a.y != b.y) return a.y > b.y;
    if (a.x != b.x) return a.x > b.x;
    return a.v < b.v;
  });
  order_.resize(n);
  for (std::size_t r = 0; r < n; ++r) order_[r] = places[r].v;
  std::vector<std::pair<std::size_t, std::size_t>> together;
  for (std::size_t first = 0, last = 0; first < n; first = last) {
    while (last < n && samePoint(at(order_[first]), at(order_[last]))) ++last;
    if (last - first >= 2) together.emplace_back(first, last);
  }
  standApart(together);
  for (const auto& [first, last] : together)
    std::sort(order_.begin() + static_cast<std::ptrdiff_t>(first), order_.begin() + static_cast<std::ptrdiff_t>(last),
              [&](std::size_t a, std::size_t b) {
                if (drift_[a].y != drift_[b].y) return drift_[a].y > drift_[b].y;
                if (drift_[a].x != drift_[b].x) return drift_[a].x > drift_[b].x;
                return a < b;
              });
  rank_.resize(n);
  for (std::size_t r = 0; r < n; ++r) rank_[order_[r]] = r;
}

void MonotonePieces::classify() {
  kind_.resize(ring_.size());
  for (std::size_t v = 0; v < ring_.size(); ++v) {
    const bool prevBelow = rank_[before(v)] > rank_[v], nextBelow = rank_[after(v)] > rank_[v];
    const bool convex = twiceArea(at(before(v)), at(v), at(after(v))) > 0.0;
    if (prevBelow && nextBelow) {
      kind_[v] = convex ? Kind::kStart : Kind::kSplit;
    } else if (!prevBelow && !nextBelow) {
      kind_[v] = convex ? Kind::kEnd : Kind::kMerge;
    } else {
      kind_[v] = Kind::kRegular;
    }
  }
}

// The sides of v's corner: the inside runs counter-clockwise from its edge
// out to its edge in.
AcGeVector2d MonotonePieces::inward(std::size_t v) const { return into(at(after(v)) - at(v), at(before(v)) - at(v)); }

// The vertices at one point (order_[first, last) for each pair) stand apart
// into their own corners.
void MonotonePieces::standApart(const std::vector<std::pair<std::size_t, std::size_t>>& together) {
  if (together.empty()) return;
  drift_.assign(ring_.size(), AcGeVector2d());
  for (const auto& [first, last] : together)
    for (std::size_t k = first; k < last; ++k) drift_[order_[k]] = inward(order_[k]);
}

// Whether the edge lies left of vertex v, which is between the edge's ends
// in the sweep.
bool MonotonePieces::leftOf(const Crossing& edge, std::size_t v) const {
  const AcGePoint2d &top = edge.top, &bottom = edge.bottom, &p = at(v);
  const std::size_t e = edge.e;
  const double side = twiceArea(bottom, top, p);
  if (side != 0.0) return side < 0.0;
  const AcGeVector2d up = top - bottom;
  const double moved = samePoint(p, top)      ? cross(up, drift(v) - drift(e))
                       : samePoint(p, bottom) ? cross(up, drift(v) - drift(after(e)))
                                              : 0.0;
  if (moved != 0.0) return moved < 0.0;
  // v on the edge stands on the side its own edges go to.
  const double edges = twiceArea(bottom, top, at(before(v)));
  return (edges != 0.0 ? edges : twiceArea(bottom, top, at(after(v)))) < 0.0;
}

bool MonotonePieces::edgeLeftOf(std::size_t v, std::size_t& e) const {
  const auto right = status_.lower_bound(crossing(v));
  if (right == status_.begin()) return false;
  e = std::prev(right)->e;
  return true;
}

void MonotonePieces::insertEdge(std::size_t e, std::size_t helper) {
  edge_[e] = status_.insert(crossing(e));
  helper_[e] = helper;
}

bool MonotonePieces::helpsAMerge(std::size_t e) const { return kind_[corner_[helper_[e]]] == Kind::kMerge; }

// Joins corners a and b by a diagonal: a keeps its edge in and leads to a
// copy of b that keeps b's edge out; b keeps its edge in and leads to the
// copy of a returned, which keeps a's edge out.
std::size_t MonotonePieces::join(std::size_t a, std::size_t b) {
  const std::size_t a2 = next_.size(), b2 = a2 + 1;
  corner_.push_back(corner_[a]);
  corner_.push_back(corner_[b]);
  next_.push_back(next_[a]);
  next_.push_back(next_[b]);
  next_[a] = b2;
  next_[b] = a2;
  return a2;
}

// The corner of v that faces down (into the stretch below it) is the one
// that becomes a helper; a diagonal made at v leaves the part of v's corner
// on the side of its edge out to the copy join returns.
void MonotonePieces::sweep(std::size_t v) {
  const std::size_t in = before(v);
  std::size_t corner = v;
  switch (kind_[v]) {
    case Kind::kStart:
      insertEdge(v, corner);
      return;
    case Kind::kEnd:
      if (helpsAMerge(in)) join(corner, helper_[in]);
      status_.erase(edge_[in]);
      return;
    case Kind::kSplit: {
      std::size_t left = 0, out = corner;
      if (edgeLeftOf(v, left)) {
        out = join(corner, helper_[left]);
        helper_[left] = corner;
      }
      insertEdge(v, out);
      return;
    }
    case Kind::kMerge:
      if (helpsAMerge(in)) corner = join(corner, helper_[in]);
      status_.erase(edge_[in]);
      joinLeft(v, corner);
      return;
    case Kind::kRegular:
      if (rank_[in] > rank_[v]) {
        joinLeft(v, corner);
        return;
      }
      // The inside is right of v: its edge down takes over from its edge in.
      if (helpsAMerge(in)) corner = join(corner, helper_[in]);
      status_.erase(edge_[in]);
      insertEdge(v, corner);
      return;
  }
}

// v becomes the helper of the edge left of it, joined to the merge vertex
// that was.
void MonotonePieces::joinLeft(std::size_t v, std::size_t corner) {
  std::size_t left = 0;
  if (!edgeLeftOf(v, left)) return;
  if (helpsAMerge(left)) join(corner, helper_[left]);
  helper_[left] = corner;
}

}  // namespace AcGePolygon
