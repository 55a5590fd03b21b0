#include "ge/even_odd_trapezoids.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace AcGePolygon {

namespace {

// An edge that is not level, from its lower end up.
struct Edge {
  AcGePoint2d low, high;
  double xAt(double y) const {
    if (y <= low.y) return low.x;
    if (y >= high.y) return high.x;
    return low.x + (high.x - low.x) * ((y - low.y) / (high.y - low.y));
  }
};

// A trapezoid being laid: its left and right edges, and the height it starts at.
struct Open {
  std::size_t left, right;
  double from;
};

// The trapezoid between the two edges from one height to the other, its
// corners where the edges meet left out.
std::vector<AcGePoint2d> trapezoid(const Edge& left, const Edge& right, double from, double to) {
  std::vector<AcGePoint2d> corners;
  for (const AcGePoint2d& p : {AcGePoint2d(left.xAt(from), from), AcGePoint2d(right.xAt(from), from),
                               AcGePoint2d(right.xAt(to), to), AcGePoint2d(left.xAt(to), to)})
    if (corners.empty() || p.x != corners.back().x || p.y != corners.back().y) corners.push_back(p);
  if (corners.size() > 1 && corners.back().x == corners.front().x && corners.back().y == corners.front().y)
    corners.pop_back();
  if (corners.size() < 3) corners.clear();
  return corners;
}

}  // namespace

std::vector<std::vector<AcGePoint2d>> evenOddTrapezoids(const std::vector<std::vector<AcGePoint2d>>& outlines) {
  std::vector<Edge> edges;
  std::vector<double> heights;
  for (const std::vector<AcGePoint2d>& outline : outlines)
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const AcGePoint2d &a = outline[i], &b = outline[(i + 1) % outline.size()];
      if (!std::isfinite(a.x) || !std::isfinite(a.y)) return {};
      heights.push_back(a.y);
      if (a.y != b.y) edges.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
    }
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  std::vector<std::size_t> rising(edges.size());
  std::iota(rising.begin(), rising.end(), std::size_t{0});
  std::sort(rising.begin(), rising.end(), [&](std::size_t a, std::size_t b) { return edges[a].low.y < edges[b].low.y; });

  std::vector<std::vector<AcGePoint2d>> pieces;
  const auto close = [&](const Open& open, double to) {
    std::vector<AcGePoint2d> piece = trapezoid(edges[open.left], edges[open.right], open.from, to);
    if (!piece.empty()) pieces.push_back(std::move(piece));
  };
  // The edges across the band between two heights, left to right, and the
  // trapezoids laid between them in pairs: the first and the second, the
  // third and the fourth...
  std::vector<std::size_t> across;
  std::vector<Open> open, next;
  std::size_t nextRising = 0;
  for (std::size_t k = 0; k + 1 < heights.size(); ++k) {
    const double bottom = heights[k], top = heights[k + 1], middle = bottom / 2 + top / 2;
    across.erase(std::remove_if(across.begin(), across.end(), [&](std::size_t e) { return edges[e].high.y <= bottom; }),
                 across.end());
    for (; nextRising < rising.size() && edges[rising[nextRising]].low.y <= bottom; ++nextRising) {
      const std::size_t e = rising[nextRising];
      const double x = edges[e].xAt(middle);
      const auto after = std::find_if(across.begin(), across.end(), [&](std::size_t f) { return edges[f].xAt(middle) > x; });
      across.insert(after, e);
    }
    next.clear();
    std::size_t kept = 0;  // of the open trapezoids, those before it were met again or closed
    for (std::size_t i = 0; i + 1 < across.size(); i += 2) {
      const std::size_t left = across[i], right = across[i + 1];
      // The open ones keep their order: one that runs on is met in turn, those before it end.
      std::size_t at = kept;
      while (at < open.size() && !(open[at].left == left && open[at].right == right)) ++at;
      if (at == open.size()) {
        next.push_back({left, right, bottom});
        continue;
      }
      for (; kept < at; ++kept) close(open[kept], bottom);
      next.push_back(open[kept++]);
    }
    for (; kept < open.size(); ++kept) close(open[kept], bottom);
    open.swap(next);
  }
  for (const Open& o : open) close(o, heights.back());
  return pieces;
}

}  // namespace AcGePolygon
