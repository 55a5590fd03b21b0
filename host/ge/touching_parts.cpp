#include "ge/touching_parts.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <span>
#include <utility>

#include "ge/monotone_pieces.h"

namespace AcGePolygon {
namespace {

bool sameWay(const AcGeVector2d& a, const AcGeVector2d& b) { return cross(a, b) == 0.0 && a.dotProduct(b) > 0.0; }

// Whether direction a comes before b counter-clockwise from `from` (which
// itself comes first); exact for whole numbers.
bool sooner(const AcGeVector2d& from, const AcGeVector2d& a, const AcGeVector2d& b) {
  const AcGeVector2d ra(from.dotProduct(a), cross(from, a)), rb(from.dotProduct(b), cross(from, b));
  auto upper = [](const AcGeVector2d& d) { return d.y > 0.0 || (d.y == 0.0 && d.x > 0.0); };
  if (upper(ra) != upper(rb)) return upper(ra);
  return cross(ra, rb) > 0.0;
}

// An edge at a point: the ring position it belongs to, out of the point or in.
struct Ray {
  AcGeVector2d way;
  std::size_t v;
  bool out;
};

class Touches {
 public:
  Touches(const std::vector<AcGePoint2d>& outline, const std::vector<std::size_t>& ring)
      : outline_(outline), ring_(ring), n_(ring.size()), next_(n_) {
    for (std::size_t v = 0; v < n_; ++v) next_[v] = after(v);
  }

  void cutAt(const std::vector<std::size_t>& group);
  std::vector<std::vector<std::size_t>> parts() const;

 private:
  // At most this many edges leaving a point one way are put in order; a
  // point with more is left as it is.
  static constexpr std::size_t kMaxAlong = 6;
  static constexpr int kUnknown = -1;

  const AcGePoint2d& at(std::size_t v) const { return outline_[ring_[v]]; }
  std::size_t before(std::size_t v) const { return (v + n_ - 1) % n_; }
  std::size_t after(std::size_t v) const { return (v + 1) % n_; }
  int rightOf(std::size_t in, std::size_t out);
  bool placeAlong(std::span<Ray> along, int inside);
  bool order(std::vector<Ray>& rays);

  const std::vector<AcGePoint2d>& outline_;
  const std::vector<std::size_t>& ring_;
  std::size_t n_;
  std::vector<std::size_t> next_;
  // The answers of rightOf by the pairs of corners (in, out) a walk passed.
  std::map<std::pair<std::size_t, std::size_t>, int> walked_;
  std::vector<std::pair<std::size_t, std::size_t>> passed_;
  std::vector<Ray> rays_;
};

// `in`'s edge in and `out`'s edge out leave their point the same way:
// whether the part of the outline running out keeps right of the other (1)
// or left (0), followed along the run to where the two come apart (past
// corners where either runs straight on). Each pair of corners passed on
// the way remembers the answer, so that a run is followed once however many
// points it bends at.
int Touches::rightOf(std::size_t in, std::size_t out) {
  passed_.clear();
  int found = kUnknown;
  for (std::size_t step = 0; step < 2 * n_ && found == kUnknown; ++step) {
    if (const auto known = walked_.find({in, out}); known != walked_.end()) {
      found = known->second;
      break;
    }
    passed_.emplace_back(in, out);
    const std::size_t from = before(in), to = after(out);
    const AcGeVector2d way = at(to) - at(out), theirs = at(before(from)) - at(from), mine = at(after(to)) - at(to);
    // Which of the two reaches its next corner first.
    const double ahead = way.dotProduct(at(from) - at(to));
    if (ahead > 0.0) {
      if (sameWay(mine, way)) {
        out = to;
      } else {
        found = cross(way, mine) < 0.0;
      }
    } else if (ahead < 0.0) {
      if (sameWay(theirs, way)) {
        in = from;
      } else {
        found = cross(way, theirs) > 0.0;
      }
    } else if (sameWay(theirs, mine)) {
      in = from;
      out = to;
    } else {
      // Both turn off at one point: the one sooner counter-clockwise from
      // the way back keeps right.
      found = sooner(-way, mine, theirs);
    }
  }
  for (const auto& pair : passed_) walked_[pair] = found;
  return found;
}

// Edges that leave the point one way, put in order from right to left (as
// they come counter-clockwise): in and out by turns, beginning with an edge
// out where the stretch right of them is outside (`inside` 0) and an edge in
// where it is inside (1), or either when that is unknown (-1). Where more
// than one edge of a kind leaves, each one's place is told by how many of
// the other kind keep right of it.
bool Touches::placeAlong(std::span<Ray> along, int inside) {
  const std::size_t m = along.size();
  if (m == 1) return true;
  if (m == 2 && inside != kUnknown) {
    if (along[0].out != (inside == 0)) std::swap(along[0], along[1]);
    return true;
  }
  std::vector<std::size_t> rightOfIt(m, 0);
  bool startsOut = inside == 0;
  for (std::size_t k = 0; k < m; ++k) {
    for (const Ray& other : along) {
      if (other.out == along[k].out) continue;
      const int right = along[k].out ? rightOf(other.v, along[k].v) : rightOf(along[k].v, other.v);
      if (right == kUnknown) return false;
      rightOfIt[k] += static_cast<std::size_t>(along[k].out ? 1 - right : right);
    }
    if (inside == kUnknown && rightOfIt[k] == 0) startsOut = along[k].out;
  }
  std::vector<Ray> placed(m);
  std::vector<bool> taken(m, false);
  for (std::size_t k = 0; k < m; ++k) {
    const bool first = along[k].out == startsOut;
    if (!first && rightOfIt[k] == 0) return false;
    const std::size_t place = first ? 2 * rightOfIt[k] : 2 * rightOfIt[k] - 1;
    if (place >= m || taken[place]) return false;
    taken[place] = true;
    placed[place] = along[k];
  }
  std::copy(placed.begin(), placed.end(), along.begin());
  return true;
}

// The edges at the point counter-clockwise, those leaving it one way put
// in order (placeAlong). What is inside right of each bunch follows from
// the bunches before it: past an edge out the inside begins, past an edge
// in it ends. False where that cannot be told or the outline crosses itself
// there.
bool Touches::order(std::vector<Ray>& rays) {
  const std::size_t m = rays.size();
  std::vector<std::pair<std::size_t, std::size_t>> bunches;
  std::size_t anchor = m;
  for (std::size_t k = 0; k < m;) {
    std::size_t end = k + 1, outs = rays[k].out;
    while (end < m && sameWay(rays[k].way, rays[end].way)) outs += rays[end++].out;
    const std::size_t size = end - k;
    if (size > kMaxAlong || 2 * outs + 1 < size || 2 * outs > size + 1) return false;
    if (size % 2 == 1 && anchor == m) anchor = bunches.size();
    bunches.emplace_back(k, end);
    k = end;
  }
  int inside = kUnknown;
  if (anchor == m) anchor = 0;
  for (std::size_t step = 0; step < bunches.size(); ++step) {
    const auto [first, end] = bunches[(anchor + step) % bunches.size()];
    const std::span<Ray> along(rays.begin() + static_cast<std::ptrdiff_t>(first), end - first);
    std::size_t outs = 0;
    for (const Ray& ray : along) outs += ray.out;
    if (inside == kUnknown && along.size() % 2 == 1) inside = 2 * outs > along.size() ? 0 : 1;
    if (!placeAlong(along, inside)) return false;
    inside = along.back().out ? 1 : 0;
  }
  for (std::size_t k = 0; k < m; ++k)
    if (rays[k].out == rays[(k + 1) % m].out) return false;
  return true;
}

// The vertices at one point (ring positions): each edge in is joined to the
// edge out just clockwise of it, the two bounding one stretch of the inside.
void Touches::cutAt(const std::vector<std::size_t>& group) {
  rays_.clear();
  for (const std::size_t v : group) {
    rays_.push_back({at(before(v)) - at(v), v, false});
    rays_.push_back({at(after(v)) - at(v), v, true});
  }
  const AcGeVector2d east(1.0, 0.0);
  std::sort(rays_.begin(), rays_.end(), [&](const Ray& a, const Ray& b) { return sooner(east, a.way, b.way); });
  if (!order(rays_)) return;
  const std::size_t m = rays_.size();
  for (std::size_t k = 0; k < m; ++k)
    if (!rays_[k].out) next_[rays_[k].v] = after(rays_[(k + m - 1) % m].v);
}

std::vector<std::vector<std::size_t>> Touches::parts() const {
  std::vector<std::vector<std::size_t>> parts;
  std::vector<bool> seen(n_, false);
  for (std::size_t start = 0; start < n_; ++start) {
    if (seen[start]) continue;
    parts.emplace_back();
    for (std::size_t v = start; !seen[v]; v = next_[v]) {
      seen[v] = true;
      parts.back().push_back(ring_[v]);
    }
  }
  return parts;
}

}  // namespace

std::vector<std::vector<std::size_t>> touchingParts(const std::vector<AcGePoint2d>& outline,
                                                    const std::vector<std::size_t>& ring) {
  Touches touches(outline, ring);
  std::vector<std::size_t> byPoint(ring.size());
  std::iota(byPoint.begin(), byPoint.end(), std::size_t{0});
  auto point = [&](std::size_t v) -> const AcGePoint2d& { return outline[ring[v]]; };
  std::sort(byPoint.begin(), byPoint.end(), [&](std::size_t a, std::size_t b) {
    if (point(a).y != point(b).y) return point(a).y < point(b).y;
    return point(a).x < point(b).x;
  });
  std::vector<std::size_t> group;
  for (std::size_t first = 0, last = 0; first < byPoint.size(); first = last) {
    while (last < byPoint.size() && samePoint(point(byPoint[first]), point(byPoint[last]))) ++last;
    if (last - first < 2) continue;
    group.assign(byPoint.begin() + static_cast<std::ptrdiff_t>(first),
                 byPoint.begin() + static_cast<std::ptrdiff_t>(last));
    touches.cutAt(group);
  }
  return touches.parts();
}

}  // namespace AcGePolygon
