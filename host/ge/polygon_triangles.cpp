#include "ge/polygon_triangles.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "ge/monotone_pieces.h"
#include "ge/touching_parts.h"

namespace AcGePolygon {
namespace {

double signedArea(const std::vector<AcGePoint2d>& outline, std::span<const std::size_t> ring) {
  double twice = 0.0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& p = outline[ring[i]];
    const AcGePoint2d& q = outline[ring[(i + 1) % ring.size()]];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2.0;
}

// The corners of a ring of the outline's indices counter-clockwise, without
// the doubled vertices and the corners where it turns back and, unless
// `straight` keeps them, where it runs straight on: none of them bounds any
// area. None when it encloses none.
std::vector<std::size_t> turningCorners(const std::vector<AcGePoint2d>& outline, std::span<const std::size_t> ring,
                                        bool straight) {
  std::vector<std::size_t> kept;
  const double area = signedArea(outline, ring);
  if (area == 0.0) return kept;
  auto flat = [&](std::size_t a, std::size_t b, std::size_t c) {
    if (twiceArea(outline[a], outline[b], outline[c]) != 0.0) return false;
    return !straight || (outline[b] - outline[a]).dotProduct(outline[c] - outline[b]) <= 0.0;
  };
  for (const std::size_t i : ring) {
    while (kept.size() >= 2 && flat(kept[kept.size() - 2], kept.back(), i)) kept.pop_back();
    if (kept.empty() || !samePoint(outline[kept.back()], outline[i])) kept.push_back(i);
  }
  // Where the end meets the start.
  std::size_t first = 0;
  while (kept.size() - first >= 3) {
    if (flat(kept[kept.size() - 2], kept.back(), kept[first])) {
      kept.pop_back();
    } else if (flat(kept.back(), kept[first], kept[first + 1])) {
      ++first;
    } else {
      break;
    }
  }
  kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(first));
  if (kept.size() < 3) kept.clear();
  if (area < 0.0) std::reverse(kept.begin(), kept.end());
  return kept;
}

struct Waiting {
  std::size_t v;  // ring position
  bool left;      // on the left chain
};

// A piece monotone in y cut into triangles from the top down: a vertex on
// the other chain than those waiting sees them all; one on the same chain
// cuts off what it sees of them. `down` and `waiting` are room to work in.
void triangulatePiece(const MonotonePieces& sweep, std::span<const std::size_t> piece, std::vector<Waiting>& down,
                      std::vector<Waiting>& waiting, std::vector<std::array<std::size_t, 3>>& out) {
  const std::size_t n = piece.size();
  if (n < 3) return;
  auto higher = [&](std::size_t a, std::size_t b) { return sweep.rank(piece[a]) < sweep.rank(piece[b]); };
  std::size_t top = 0, bottom = 0;
  for (std::size_t k = 1; k < n; ++k) {
    if (higher(k, top)) top = k;
    if (higher(bottom, k)) bottom = k;
  }
  if (top == bottom) return;
  // The two chains merged, from the top down: counter-clockwise from the
  // top runs the left chain.
  down.assign(1, {piece[top], true});
  for (std::size_t l = (top + 1) % n, r = (top + n - 1) % n; l != bottom || r != bottom;) {
    if (r == bottom || (l != bottom && higher(l, r))) {
      down.push_back({piece[l], true});
      l = (l + 1) % n;
    } else {
      down.push_back({piece[r], false});
      r = (r + n - 1) % n;
    }
  }
  down.push_back({piece[bottom], false});
  // Corners given counter-clockwise; a triangle without area is passed over
  // but counts as cut off when it would have some with its corners apart.
  auto cut = [&](std::size_t a, std::size_t b, std::size_t c) {
    if (sweep.turn(a, b, c) <= 0.0) return false;
    if (twiceArea(sweep.at(a), sweep.at(b), sweep.at(c)) > 0.0)
      out.push_back({sweep.index(a), sweep.index(b), sweep.index(c)});
    return true;
  };
  // Counter-clockwise runs down the left chain and up the right one.
  auto fan = [&](std::size_t apex) {
    for (std::size_t k = 0; k + 1 < waiting.size(); ++k) {
      if (waiting[k + 1].left) {
        cut(waiting[k].v, waiting[k + 1].v, apex);
      } else {
        cut(apex, waiting[k + 1].v, waiting[k].v);
      }
    }
  };
  waiting.assign({down[0], down[1]});
  for (std::size_t k = 2; k + 1 < down.size(); ++k) {
    const Waiting u = down[k];
    if (u.left != waiting.back().left) {
      fan(u.v);
      waiting.assign({waiting.back(), u});
      continue;
    }
    Waiting last = waiting.back();
    waiting.pop_back();
    while (!waiting.empty() &&
           (u.left ? cut(waiting.back().v, last.v, u.v) : cut(u.v, last.v, waiting.back().v))) {
      last = waiting.back();
      waiting.pop_back();
    }
    waiting.push_back(last);
    waiting.push_back(u);
  }
  fan(down.back().v);
}

}  // namespace

bool isConvex(const std::vector<AcGePoint2d>& outline) {
  const std::size_t n = outline.size();
  bool left = false, right = false;
  for (std::size_t i = 0; i < n; ++i) {
    const double turn = twiceArea(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
    left = left || turn > 0.0;
    right = right || turn < 0.0;
  }
  return !(left && right);
}

std::vector<std::array<std::size_t, 3>> triangles(const std::vector<AcGePoint2d>& outline) {
  std::vector<std::array<std::size_t, 3>> out;
  if (outline.size() < 3) return out;
  std::vector<std::size_t> all(outline.size());
  std::iota(all.begin(), all.end(), std::size_t{0});
  // The points it passes through more than once are told by the corners where
  // it runs straight on too.
  const std::vector<std::size_t> ring = turningCorners(outline, all, true);
  if (ring.empty()) return out;
  out.reserve(ring.size());
  std::vector<Waiting> down, waiting;
  for (const std::vector<std::size_t>& part : touchingParts(outline, ring)) {
    std::vector<std::size_t> corners = turningCorners(outline, part, false);
    if (corners.empty()) continue;
    const MonotonePieces sweep(outline, std::move(corners));
    sweep.eachPiece([&](std::span<const std::size_t> piece) { triangulatePiece(sweep, piece, down, waiting, out); });
  }
  return out;
}

}  // namespace AcGePolygon
