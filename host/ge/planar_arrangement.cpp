#include "ge/planar_arrangement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "ge/boxtree.h"
#include "ge/bulge.h"
#include "ge/carrier_intersect.h"
#include "ge/circarc2d.h"
#include "ge/compositeCurve2d.h"
#include "ge/curve_numeric.h"
#include "ge/int_within.h"

namespace AcGePlanar {
namespace {

constexpr double kAngleTol = 1e-9;

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

AcGeVector2d rotated(const AcGeVector2d& v, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The geometry of one piece, in closed form.
struct Shape {
  AcGePoint2d start, end;
  double bulge = 0.0;
  bool arc = false;
  AcGePoint2d center;
  double radius = 0.0, startAngle = 0.0, sweep = 0.0;

  Shape(const AcGePoint2d& a, const AcGePoint2d& b, double k) : start(a), end(b), bulge(k) {
    arc = !AcGeBulge::isStraight(k);
    if (!arc) return;
    center = AcGeBulge::center(a, b, k);
    radius = AcGeBulge::radius(a, b, k);
    startAngle = std::atan2(a.y - center.y, a.x - center.x);
    sweep = AcGeBulge::sweep(k);
  }

  AcGePoint2d at(double f) const {
    if (f <= 0.0) return start;
    if (f >= 1.0) return end;
    if (!arc) return start + (end - start) * f;
    double t = startAngle + sweep * f;
    return {center.x + radius * std::cos(t), center.y + radius * std::sin(t)};
  }

  // The fraction along the piece of a point on it (or nearest it).
  double fractionOf(const AcGePoint2d& p) const {
    if (!arc) {
      AcGeVector2d d = end - start;
      double len2 = d.lengthSqrd();
      return len2 > 0.0 ? std::clamp((p - start).dotProduct(d) / len2, 0.0, 1.0) : 0.0;
    }
    double t = std::fmod(std::atan2(p.y - center.y, p.x - center.x) - startAngle, AcGe::kTwoPi);
    if (sweep > 0 && t < 0) t += AcGe::kTwoPi;
    if (sweep < 0 && t > 0) t -= AcGe::kTwoPi;
    double f = t / sweep;
    // Past the end: whichever end is nearer.
    if (f > 1.0) f = (p.distanceTo(end) < p.distanceTo(start)) ? 1.0 : 0.0;
    return f;
  }

  double distanceTo(const AcGePoint2d& p) const { return p.distanceTo(at(fractionOf(p))); }

  // The unit tangent at a point of the piece, along its direction.
  AcGeVector2d tangentAt(const AcGePoint2d& p) const {
    if (!arc) return (end - start).normal();
    AcGeVector2d r = (p - center).normal();
    return sweep > 0 ? AcGeVector2d(-r.y, r.x) : AcGeVector2d(r.y, -r.x);
  }

  // The point of the piece farthest to the left.
  AcGePoint2d leftmost() const {
    AcGePoint2d best = start.x <= end.x ? start : end;
    if (!arc) return best;
    const AcGePoint2d west(center.x - radius, center.y);
    double f = fractionOf(west);
    return f > 0.0 && f < 1.0 && west.x < best.x ? west : best;
  }

  korvel::Box2d box(double grow) const {
    AcGeExtents2d e = AcGeBulge::extents(start, end, bulge);
    return {e.minPoint().x - grow, e.minPoint().y - grow, e.maxPoint().x + grow, e.maxPoint().y + grow};
  }

  // Where the horizontal line through y crosses the piece, a point exactly
  // on the line counting as above it: hit(x, up, lean) with up whether the
  // piece rises there and lean the x the crossing moves by per unit the line
  // is lowered (to order crossings that meet at one point).
  template <typename Hit>
  void crossings(double y, Hit&& hit) const {
    auto report = [&](double x, bool up, const AcGeVector2d& tangent) {
      const AcGeVector2d down = up ? -tangent : tangent;
      hit(x, up, down.x / std::max(-down.y, 1e-300));
    };
    if (!arc) {
      if ((start.y >= y) == (end.y >= y)) return;
      report(start.x + (y - start.y) * (end.x - start.x) / (end.y - start.y), end.y > start.y, end - start);
      return;
    }
    // Stretches of the arc on which y only rises or only falls.
    double cuts[12];
    int count = 0;
    cuts[count++] = 0.0;
    for (int m = -4; m <= 4; ++m) {
      double f = (AcGe::kHalfPi + m * AcGe::kPi - startAngle) / sweep;
      if (f > 0.0 && f < 1.0) cuts[count++] = f;
    }
    cuts[count++] = 1.0;
    std::sort(cuts, cuts + count);
    for (int k = 0; k + 1 < count; ++k) {
      AcGePoint2d u = at(cuts[k]), v = at(cuts[k + 1]);
      if ((u.y >= y) == (v.y >= y)) continue;
      AcGePoint2d mid = at((cuts[k] + cuts[k + 1]) / 2);
      double dy = y - center.y;
      double dx = std::sqrt(std::max(0.0, radius * radius - dy * dy));
      AcGePoint2d q(mid.x >= center.x ? center.x + dx : center.x - dx, y);
      // Whether it rises is the stretch's: at the top or bottom of the circle the tangent is level.
      report(q.x, v.y > u.y, tangentAt(q));
    }
  }
};

// The direction in which a piece leaves its start, and how it bends there.
struct Departure {
  double angle = 0.0;      // of the tangent, in [0, 2π)
  double curvature = 0.0;  // positive when turning left
};

Departure departureOf(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  AcGeVector2d chord = b - a;
  double sweep = AcGeBulge::isStraight(bulge) ? 0.0 : AcGeBulge::sweep(bulge);
  AcGeVector2d tangent = rotated(chord, -sweep / 2);
  Departure d;
  d.angle = std::atan2(tangent.y, tangent.x);
  if (d.angle < 0) d.angle += AcGe::kTwoPi;
  if (d.angle > AcGe::kTwoPi - kAngleTol) d.angle = 0.0;
  if (sweep != 0.0) d.curvature = (bulge > 0 ? 1.0 : -1.0) / AcGeBulge::radius(a, b, bulge);
  return d;
}

// Vertices merged within the tolerance through a grid of cells, each cell
// listing its vertices through `next_`; a cell's neighbours are looked in only
// when the point lies within the tolerance of their side.
class VertexSet {
 public:
  explicit VertexSet(double tol) : tol_(tol), cell_(tol * 4) {}

  int find(const AcGePoint2d& p) {
    const double sx = p.x / cell_, sy = p.y / cell_;
    const std::int64_t cx = cellIndex(sx), cy = cellIndex(sy);
    const double near = tol_ / cell_;
    const std::int64_t x0 = sx - cx < near ? -1 : 0, x1 = cx + 1 - sx < near ? 1 : 0;
    const std::int64_t y0 = sy - cy < near ? -1 : 0, y1 = cy + 1 - sy < near ? 1 : 0;
    for (std::int64_t dx = x0; dx <= x1; ++dx)
      for (std::int64_t dy = y0; dy <= y1; ++dy) {
        auto it = heads_.find(hash(cx + dx, cy + dy));
        if (it == heads_.end()) continue;
        for (int v = it->second; v >= 0; v = next_[static_cast<size_t>(v)])
          if (points_[static_cast<size_t>(v)].distanceTo(p) <= tol_) return v;
      }
    const int v = static_cast<int>(points_.size());
    points_.push_back(p);
    auto [it, added] = heads_.try_emplace(hash(cx, cy), v);
    next_.push_back(added ? -1 : it->second);
    it->second = v;
    return v;
  }

  void reserve(size_t count) {
    points_.reserve(count);
    next_.reserve(count);
    heads_.reserve(count);
  }
  const std::vector<AcGePoint2d>& points() const { return points_; }

 private:
  // A coordinate's cell; a point too far out for a cell of its own shares the
  // outermost one (its neighbours' numbers still fit), which only makes the
  // distance checks there longer.
  static std::int64_t cellIndex(double s) {
    constexpr std::int64_t kOutermost = std::numeric_limits<std::int64_t>::max() / 2;
    return korvel::integerWithin(std::floor(s), -kOutermost, kOutermost);
  }

  // Cells whose keys collide only share a list; the distance test still decides.
  static std::uint64_t hash(std::int64_t x, std::int64_t y) {
    return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(y);
  }

  double tol_, cell_;
  std::vector<AcGePoint2d> points_;
  std::vector<int> next_;  // the vertex listed after each in its cell, -1 for none
  std::unordered_map<std::uint64_t, int> heads_;
};

std::uint64_t pairKey(int a, int b) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(a, b))) << 32 |
         static_cast<std::uint32_t>(std::max(a, b));
}

bool sameCarrier(const AcGePoint2d& a, const AcGePoint2d& b, double k1, const AcGePoint2d& c, double k2, double tol) {
  bool straight1 = AcGeBulge::isStraight(k1), straight2 = AcGeBulge::isStraight(k2);
  if (straight1 != straight2) return false;
  if (straight1) {
    AcGeVector2d u = b - a, v = c - b;
    return std::abs(cross(u, v)) <= tol * (u.length() + v.length()) && u.dotProduct(v) > 0;
  }
  if ((k1 > 0) != (k2 > 0)) return false;
  return AcGeBulge::center(a, b, k1).distanceTo(AcGeBulge::center(b, c, k2)) <= tol &&
         std::abs(AcGeBulge::sweep(k1) + AcGeBulge::sweep(k2)) < AcGe::kPi * 1.5;
}

// A point where a piece is cut, at a fraction along it.
struct Cut {
  size_t piece;
  double f;
  AcGePoint2d p;
};

}  // namespace

struct Arrangement::Impl {
  struct HalfEdge {
    int from = 0, to = 0;
    double bulge = 0.0;  // along this half-edge
    int source = -1;
    Winding winding{};  // what each operand's pieces add to the face on the left
  };
  struct Face {
    std::vector<int> edges;  // half-edges in order
    double area = 0.0;
  };
  // The nearest crossing to the left of a point.
  struct RayHit {
    int edge = -1;  // the half-edge whose left side faces the point
    double x = 0.0, lean = 0.0;
  };

  double tol;
  VertexSet vertices;
  std::vector<HalfEdge> edges;  // twins are 2k and 2k + 1
  std::unordered_map<std::uint64_t, int> between;  // an edge's ends → the last edge between them
  std::vector<int> alongside;                      // of each edge: the one added before it between its ends
  std::vector<bool> removed;
  // The half-edges leaving each vertex v, counter-clockwise: outgoing[outStart[v]] on to outStart[v + 1].
  std::vector<int> outStart, outgoing;
  std::vector<int> position;  // of each half-edge among those leaving its start
  std::vector<Face> faces;
  std::vector<int> faceOf;      // of each half-edge: the face on its left
  std::vector<int> partOf;      // of each vertex
  std::vector<int> outerFace;   // of each part
  std::vector<int> enclosing;   // of each part
  std::vector<Winding> windings;  // of each face
  korvel::BoxTree<int> tree;    // the edges (even half-edges)
  korvel::Box2d bounds{};

  Impl(const std::vector<Piece>& pieces, double tolerance) : tol(tolerance), vertices(tolerance) {
    split(pieces);
    prune();
    order();
    trace();
    parts();
    index();
    nest();
  }

  const AcGePoint2d& point(int v) const { return vertices.points()[static_cast<size_t>(v)]; }
  Shape shapeOf(int e) const {
    const HalfEdge& h = edges[static_cast<size_t>(e)];
    return Shape(point(h.from), point(h.to), h.bulge);
  }
  int next(int e) const {
    const auto v = static_cast<size_t>(edges[static_cast<size_t>(e)].to);
    const int back = position[static_cast<size_t>(e ^ 1)];
    const int count = outStart[v + 1] - outStart[v];
    return outgoing[static_cast<size_t>(outStart[v] + (back + count - 1) % count)];
  }
  // The live half-edges grouped by their start, as outStart and outgoing.
  void groupByStart();

  void split(const std::vector<Piece>& pieces);
  void addEdge(int from, int to, double bulge, const Piece& piece);
  void prune();
  void order();
  void trace();
  void parts();
  void index();
  void nest();
  RayHit nearestLeft(const AcGePoint2d& p, int skipPart) const;
  int enclosingOf(const RayHit& hit) const;
  Loop tidy(const std::vector<HalfEdge>& ring) const;
};

void Arrangement::Impl::split(const std::vector<Piece>& pieces) {
  std::vector<Shape> shapes;
  std::vector<const Piece*> from;
  shapes.reserve(pieces.size());
  from.reserve(pieces.size());
  for (const Piece& p : pieces) {
    if (p.start.distanceTo(p.end) <= tol) continue;
    shapes.emplace_back(p.start, p.end, p.bulge);
    from.push_back(&p);
  }
  const size_t n = shapes.size();
  std::vector<Cut> cuts;
  cuts.reserve(4 * n);
  korvel::BoxTree<size_t> boxes;
  boxes.reserve(n);
  for (size_t i = 0; i < n; ++i) boxes.insert(shapes[i].box(tol), i);
  boxes.pack([](size_t, size_t) {});
  const AcGeTol geTol(tol * 1e-2, AcGeContext::gTol.equalVector());
  auto onBoth = [&](size_t i, size_t j, const AcGePoint2d& h) {
    if (shapes[i].distanceTo(h) > tol || shapes[j].distanceTo(h) > tol) return;
    cuts.push_back({i, shapes[i].fractionOf(h), h});
    cuts.push_back({j, shapes[j].fractionOf(h), h});
  };
  auto touch = [&](size_t a, size_t b) {
    for (const AcGePoint2d& end : {shapes[b].start, shapes[b].end})
      if (shapes[a].distanceTo(end) <= tol) cuts.push_back({a, shapes[a].fractionOf(end), end});
  };
  for (size_t i = 0; i < n; ++i) {
    const Shape& a = shapes[i];
    boxes.query(a.box(tol), [&](size_t j, const korvel::Box2d&) {
      if (j <= i) return;
      const Shape& b = shapes[j];
      AcGePoint2d hits[2];
      int count = 0;
      if (!a.arc && !b.arc) {
        double t = 0, s = 0;
        if (AcGeCarrier::lineLine(a.start, a.end - a.start, b.start, b.end - b.start, t, s, geTol)) {
          hits[0] = a.start + (a.end - a.start) * t;
          count = 1;
        }
      } else if (a.arc && b.arc) {
        count = AcGeCarrier::circleCircle(a.center, a.radius, b.center, b.radius, hits, geTol);
      } else {
        const Shape& line = a.arc ? b : a;
        const Shape& circle = a.arc ? a : b;
        double t[2];
        count = AcGeCarrier::lineCircle(line.start, line.end - line.start, circle.center, circle.radius, t, geTol);
        for (int k = 0; k < count; ++k) hits[k] = line.start + (line.end - line.start) * t[k];
      }
      for (int k = 0; k < count; ++k) onBoth(i, j, hits[k]);
      touch(i, j);
      touch(j, i);
    });
  }
  vertices.reserve(2 * n);
  edges.reserve(4 * n);
  between.reserve(2 * n);
  std::sort(cuts.begin(), cuts.end(), [](const Cut& x, const Cut& y) { return x.piece != y.piece ? x.piece < y.piece : x.f < y.f; });
  size_t at = 0;
  for (size_t i = 0; i < n; ++i) {
    const Shape& s = shapes[i];
    int start = vertices.find(s.start);
    double startF = 0.0;
    auto cutTo = [&](double f, const AcGePoint2d& p) {
      if (f <= startF) return;
      int to = vertices.find(p);
      if (to == start) return;
      double bulge = s.arc ? std::tan(s.sweep * (f - startF) / 4) : 0.0;
      addEdge(start, to, bulge, *from[i]);
      start = to;
      startF = f;
    };
    for (; at < cuts.size() && cuts[at].piece == i; ++at) cutTo(cuts[at].f, cuts[at].p);
    cutTo(1.0, s.end);
  }
}

// A stretch that repeats one already there (same ends, same middle) only
// adds its operand's winding to it.
void Arrangement::Impl::addEdge(int from, int to, double bulge, const Piece& piece) {
  Winding adds{};
  if (piece.operand == 0 || piece.operand == 1) adds[static_cast<size_t>(piece.operand)] = 1;
  const AcGePoint2d mid = AcGeBulge::midPoint(point(from), point(to), bulge);
  const auto head = between.try_emplace(pairKey(from, to), -1).first;
  for (int e = head->second; e >= 0; e = alongside[static_cast<size_t>(e / 2)]) {
    HalfEdge& h = edges[static_cast<size_t>(e)];
    if (AcGeBulge::midPoint(point(h.from), point(h.to), h.bulge).distanceTo(mid) > tol) continue;
    const int sign = h.from == from ? 1 : -1;
    for (size_t k = 0; k < 2; ++k) {
      h.winding[k] += sign * adds[k];
      edges[static_cast<size_t>(e ^ 1)].winding[k] -= sign * adds[k];
    }
    return;
  }
  alongside.push_back(head->second);
  head->second = static_cast<int>(edges.size());
  edges.push_back({from, to, bulge, piece.source, adds});
  edges.push_back({to, from, -bulge, piece.source, {-adds[0], -adds[1]}});
}

// Removes stretches that end nowhere: they bound no face.
void Arrangement::Impl::prune() {
  const size_t nv = vertices.points().size();
  groupByStart();
  removed.assign(edges.size(), false);
  std::vector<int> degree(nv);
  std::vector<int> stack;
  for (size_t v = 0; v < nv; ++v) {
    degree[v] = outStart[v + 1] - outStart[v];
    if (degree[v] == 1) stack.push_back(static_cast<int>(v));
  }
  while (!stack.empty()) {
    int v = stack.back();
    stack.pop_back();
    for (int k = outStart[static_cast<size_t>(v)]; k < outStart[static_cast<size_t>(v) + 1]; ++k) {
      const int e = outgoing[static_cast<size_t>(k)];
      if (removed[static_cast<size_t>(e)]) continue;
      removed[static_cast<size_t>(e)] = removed[static_cast<size_t>(e ^ 1)] = true;
      int w = edges[static_cast<size_t>(e)].to;
      --degree[static_cast<size_t>(v)];
      if (--degree[static_cast<size_t>(w)] == 1) stack.push_back(w);
    }
  }
}

void Arrangement::Impl::groupByStart() {
  const size_t nv = vertices.points().size();
  outStart.assign(nv + 1, 0);
  for (size_t e = 0; e < edges.size(); ++e)
    if (removed.empty() || !removed[e]) ++outStart[static_cast<size_t>(edges[e].from) + 1];
  for (size_t v = 0; v < nv; ++v) outStart[v + 1] += outStart[v];
  outgoing.assign(static_cast<size_t>(outStart[nv]), -1);
  std::vector<int> fill(outStart.begin(), outStart.end() - 1);
  for (size_t e = 0; e < edges.size(); ++e)
    if (removed.empty() || !removed[e])
      outgoing[static_cast<size_t>(fill[static_cast<size_t>(edges[e].from)]++)] = static_cast<int>(e);
}

void Arrangement::Impl::order() {
  groupByStart();
  position.assign(edges.size(), -1);
  std::vector<Departure> dep(edges.size());
  for (int e : outgoing) {
    const HalfEdge& h = edges[static_cast<size_t>(e)];
    dep[static_cast<size_t>(e)] = departureOf(point(h.from), point(h.to), h.bulge);
  }
  for (size_t v = 0; v + 1 < outStart.size(); ++v) {
    const auto first = outgoing.begin() + outStart[v], last = outgoing.begin() + outStart[v + 1];
    std::sort(first, last, [&](int a, int b) {
      const Departure& da = dep[static_cast<size_t>(a)];
      const Departure& db = dep[static_cast<size_t>(b)];
      if (std::abs(da.angle - db.angle) > kAngleTol) return da.angle < db.angle;
      return da.curvature < db.curvature;
    });
    for (auto it = first; it != last; ++it) position[static_cast<size_t>(*it)] = static_cast<int>(it - first);
  }
}

// Walks each face keeping it on the left: from the end of a half-edge, the
// next is the one just clockwise of the way back.
void Arrangement::Impl::trace() {
  faceOf.assign(edges.size(), -1);
  for (size_t start = 0; start < edges.size(); ++start) {
    if (removed[start] || faceOf[start] >= 0) continue;
    Face face;
    AcGePoint2dArray pts;
    AcGeDoubleArray bulges;
    const int id = static_cast<int>(faces.size());
    for (int e = static_cast<int>(start); faceOf[static_cast<size_t>(e)] < 0; e = next(e)) {
      faceOf[static_cast<size_t>(e)] = id;
      face.edges.push_back(e);
      const HalfEdge& h = edges[static_cast<size_t>(e)];
      pts.append(point(h.from));
      bulges.append(h.bulge);
    }
    face.area = AcGeBulge::area(pts, bulges, true);
    faces.push_back(std::move(face));
  }
}

void Arrangement::Impl::parts() {
  partOf.resize(vertices.points().size());
  std::iota(partOf.begin(), partOf.end(), 0);
  auto root = [&](int v) {
    while (partOf[static_cast<size_t>(v)] != v) {
      partOf[static_cast<size_t>(v)] = partOf[static_cast<size_t>(partOf[static_cast<size_t>(v)])];
      v = partOf[static_cast<size_t>(v)];
    }
    return v;
  };
  for (size_t e = 0; e < edges.size(); e += 2)
    if (!removed[e]) partOf[static_cast<size_t>(root(edges[e].from))] = root(edges[e].to);
  // Parts numbered densely, in the order of their faces.
  std::vector<int> number(partOf.size(), -1);
  int count = 0;
  for (size_t v = 0; v < partOf.size(); ++v) partOf[v] = root(static_cast<int>(v));
  for (const Face& f : faces) {
    int& n = number[static_cast<size_t>(partOf[static_cast<size_t>(edges[static_cast<size_t>(f.edges[0])].from)])];
    if (n < 0) n = count++;
  }
  for (int& p : partOf) p = number[static_cast<size_t>(p)];
  outerFace.assign(static_cast<size_t>(count), -1);
  for (size_t f = 0; f < faces.size(); ++f) {
    int& outer = outerFace[static_cast<size_t>(partOf[static_cast<size_t>(edges[static_cast<size_t>(faces[f].edges[0])].from)])];
    if (outer < 0 || faces[f].area < faces[static_cast<size_t>(outer)].area) outer = static_cast<int>(f);
  }
}

void Arrangement::Impl::index() {
  const double inf = HUGE_VAL;
  bounds = {inf, inf, -inf, -inf};
  tree.reserve(edges.size() / 2);
  for (size_t e = 0; e < edges.size(); e += 2) {
    if (removed[e]) continue;
    const korvel::Box2d box = shapeOf(static_cast<int>(e)).box(0.0);
    tree.insert(box, static_cast<int>(e));
    bounds.add(box);
  }
  tree.pack([](int, size_t) {});
}

// The crossing nearest to the left of p of the horizontal line through it
// (a point on the line counting as above), among the edges of parts other
// than skipPart, found in windows that double in width.
Arrangement::Impl::RayHit Arrangement::Impl::nearestLeft(const AcGePoint2d& p, int skipPart) const {
  RayHit best;
  if (!bounds.isProper() || p.x <= bounds.x0) return best;
  const double span = bounds.x1 - bounds.x0;
  const double limit = skipPart >= 0 ? p.x - 0.5 * tol : p.x;
  for (double width = std::max(span / 1024, 4 * tol);; width *= 2) {
    const double from = p.x - width;
    tree.query({from, p.y, p.x, p.y}, [&](int e, const korvel::Box2d&) {
      const HalfEdge& h = edges[static_cast<size_t>(e)];
      if (skipPart >= 0 && partOf[static_cast<size_t>(h.from)] == skipPart) return;
      shapeOf(e).crossings(p.y, [&](double x, bool up, double lean) {
        if (x >= limit) return;
        const bool nearer = best.edge < 0 || x > best.x + tol || (x >= best.x - tol && lean > best.lean);
        if (!nearer) return;
        // The side facing +x is the left of a falling edge.
        best = {up ? e ^ 1 : e, x, lean};
      });
    });
    if ((best.edge >= 0 && best.x >= from) || from <= bounds.x0) return best;
  }
}

// The bounded face the ray's hit stands for: the hit face itself, or, when
// that is the outside of a part, the face that part lies in.
int Arrangement::Impl::enclosingOf(const RayHit& hit) const {
  if (hit.edge < 0) return -1;
  const int face = faceOf[static_cast<size_t>(hit.edge)];
  const int p = partOf[static_cast<size_t>(edges[static_cast<size_t>(hit.edge)].from)];
  return outerFace[static_cast<size_t>(p)] == face ? enclosing[static_cast<size_t>(p)] : face;
}

// Each part's enclosing face, from a ray to the left of its leftmost point
// (parts taken from left to right, so the parts a ray meets are done), and
// the windings of its faces, stepping over its edges from the outside in.
void Arrangement::Impl::nest() {
  const size_t count = outerFace.size();
  std::vector<AcGePoint2d> leftmost(count, AcGePoint2d(HUGE_VAL, 0.0));
  for (size_t e = 0; e < edges.size(); e += 2) {
    if (removed[e]) continue;
    const AcGePoint2d p = shapeOf(static_cast<int>(e)).leftmost();
    AcGePoint2d& best = leftmost[static_cast<size_t>(partOf[static_cast<size_t>(edges[e].from)])];
    if (p.x < best.x) best = p;
  }
  std::vector<size_t> byLeft(count);
  std::iota(byLeft.begin(), byLeft.end(), size_t{0});
  std::sort(byLeft.begin(), byLeft.end(), [&](size_t a, size_t b) { return leftmost[a].x < leftmost[b].x; });
  enclosing.assign(count, -1);
  windings.assign(faces.size(), Winding{});
  std::vector<bool> done(faces.size(), false);
  std::vector<int> queue;
  for (size_t p : byLeft) {
    const int around = enclosingOf(nearestLeft(leftmost[p], static_cast<int>(p)));
    enclosing[p] = around;
    const int outer = outerFace[p];
    windings[static_cast<size_t>(outer)] = around < 0 ? Winding{} : windings[static_cast<size_t>(around)];
    queue.assign(1, outer);
    done[static_cast<size_t>(outer)] = true;
    while (!queue.empty()) {
      const int f = queue.back();
      queue.pop_back();
      for (int e : faces[static_cast<size_t>(f)].edges) {
        const int g = faceOf[static_cast<size_t>(e ^ 1)];
        if (done[static_cast<size_t>(g)]) continue;
        done[static_cast<size_t>(g)] = true;
        const Winding& w = edges[static_cast<size_t>(e)].winding;
        windings[static_cast<size_t>(g)] = {windings[static_cast<size_t>(f)][0] - w[0], windings[static_cast<size_t>(f)][1] - w[1]};
        queue.push_back(g);
      }
    }
  }
}

// Joins runs on one line or one circle (an arc up to three quarters of a
// turn), and starts the outline at its lowest-left vertex so that the same
// region always reads the same.
Loop Arrangement::Impl::tidy(const std::vector<HalfEdge>& ring) const {
  auto joins = [&](const HalfEdge& h, const HalfEdge& following) {
    return sameCarrier(point(h.from), point(h.to), h.bulge, point(following.to), following.bulge, tol);
  };
  // Begin where a run begins, so that no run wraps round the end.
  const size_t m = ring.size();
  size_t begin = 0;
  for (size_t k = 0; k < m; ++k)
    if (!joins(ring[(k + m - 1) % m], ring[k])) {
      begin = k;
      break;
    }
  std::vector<HalfEdge> run;
  for (size_t k = 0; k < m; ++k) {
    const HalfEdge& h = ring[(begin + k) % m];
    if (run.empty() || !joins(run.back(), h)) {
      run.push_back(h);
      continue;
    }
    HalfEdge& last = run.back();
    const double sweep = AcGeBulge::isStraight(last.bulge) ? 0.0 : AcGeBulge::sweep(last.bulge) + AcGeBulge::sweep(h.bulge);
    last.to = h.to;
    last.bulge = sweep == 0.0 ? 0.0 : std::tan(sweep / 4);
  }
  size_t first = 0;
  for (size_t k = 1; k < run.size(); ++k) {
    const AcGePoint2d& p = point(run[k].from);
    const AcGePoint2d& q = point(run[first].from);
    if (p.x < q.x - tol || (std::abs(p.x - q.x) <= tol && p.y < q.y)) first = k;
  }
  std::rotate(run.begin(), run.begin() + static_cast<long>(first), run.end());
  Loop loop;
  for (const HalfEdge& h : run) {
    loop.vertices.append(point(h.from));
    loop.bulges.append(h.bulge);
    if (h.source >= 0 && std::find(loop.sources.begin(), loop.sources.end(), h.source) == loop.sources.end())
      loop.sources.push_back(h.source);
  }
  loop.area = AcGeBulge::area(loop.vertices, loop.bulges, true);
  return loop;
}

Arrangement::Arrangement(const std::vector<Piece>& pieces, double tol) : impl_(std::make_unique<Impl>(pieces, tol)) {}
Arrangement::~Arrangement() = default;

size_t Arrangement::faceCount() const { return impl_->faces.size(); }
double Arrangement::area(size_t face) const { return impl_->faces[face].area; }

int Arrangement::part(size_t face) const {
  return impl_->partOf[static_cast<size_t>(impl_->edges[static_cast<size_t>(impl_->faces[face].edges[0])].from)];
}

bool Arrangement::isOuter(size_t face) const {
  return impl_->outerFace[static_cast<size_t>(part(face))] == static_cast<int>(face);
}

int Arrangement::enclosingFace(size_t face) const { return impl_->enclosing[static_cast<size_t>(part(face))]; }
Arrangement::Winding Arrangement::winding(size_t face) const { return impl_->windings[face]; }
int Arrangement::faceAt(const AcGePoint2d& point) const { return impl_->enclosingOf(impl_->nearestLeft(point, -1)); }

Loop Arrangement::loop(size_t face, bool reversed) const {
  std::vector<Impl::HalfEdge> run;
  for (int e : impl_->faces[face].edges) run.push_back(impl_->edges[static_cast<size_t>(e)]);
  if (reversed) {
    std::reverse(run.begin(), run.end());
    for (Impl::HalfEdge& h : run) {
      std::swap(h.from, h.to);
      h.bulge = -h.bulge;
    }
  }
  return impl_->tidy(run);
}

// Half-edges with a kept face on the left and a dropped one on the right,
// linked at each vertex to the next such edge clockwise of the way back.
std::vector<Loop> Arrangement::boundary(const std::vector<bool>& kept) const {
  const Impl& m = *impl_;
  auto isBoundary = [&](int e) {
    return kept[static_cast<size_t>(m.faceOf[static_cast<size_t>(e)])] &&
           !kept[static_cast<size_t>(m.faceOf[static_cast<size_t>(e ^ 1)])];
  };
  std::vector<bool> used(m.edges.size(), false);
  std::vector<Loop> loops;
  for (size_t start = 0; start < m.edges.size(); ++start) {
    if (m.removed[start] || used[start] || !isBoundary(static_cast<int>(start))) continue;
    std::vector<Impl::HalfEdge> run;
    for (int e = static_cast<int>(start); !used[static_cast<size_t>(e)];) {
      used[static_cast<size_t>(e)] = true;
      run.push_back(m.edges[static_cast<size_t>(e)]);
      e = m.next(e);
      while (!isBoundary(e)) e = m.next(e ^ 1);
    }
    loops.push_back(m.tidy(run));
  }
  return loops;
}

double coordinateRounding(const AcGeExtents2d& box) {
  if (!box.isValid()) return 0.0;
  const AcGePoint2d &low = box.minPoint(), &high = box.maxPoint();
  const double place = std::max({std::abs(low.x), std::abs(low.y), std::abs(high.x), std::abs(high.y)});
  return AcGeNumeric::kCoordinateRounding * (std::max(high.x - low.x, high.y - low.y) + place);
}

double toleranceFor(const AcGeExtents2d& box) {
  const AcGeVector2d span = box.isValid() ? box.maxPoint() - box.minPoint() : AcGeVector2d();
  const AcGeTol atOrigin(std::max(1e-6, std::max(span.x, span.y) * 1e-8), AcGeContext::gTol.equalVector());
  return AcGeNumeric::roundedTolerance(atOrigin, coordinateRounding(box)).equalPoint();
}

double toleranceFor(const std::vector<Piece>& pieces) {
  AcGeExtents2d box;
  for (const Piece& p : pieces) box.addPoint(p.start).addPoint(p.end);
  return toleranceFor(box);
}

void appendPolylinePieces(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges, bool closed, int source,
                          std::vector<Piece>& pieces) {
  int n = vertices.length();
  int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    double bulge = i < bulges.length() ? bulges[i] : 0.0;
    const AcGePoint2d& a = vertices[i];
    const AcGePoint2d& b = vertices[(i + 1) % n];
    // Arcs of more than a half turn go in two halves.
    if (std::abs(bulge) > 1.0) {
      AcGePoint2d mid = AcGeBulge::midPoint(a, b, bulge);
      double half = std::tan(AcGeBulge::sweep(bulge) / 8);
      pieces.push_back({a, mid, half, source});
      pieces.push_back({mid, b, half, source});
    } else {
      pieces.push_back({a, b, AcGeBulge::isStraight(bulge) ? 0.0 : bulge, source});
    }
  }
}

void appendPieces(const AcGeCurve2d& curve, double approxEps, int source, std::vector<Piece>& pieces) {
  if (curve.isKindOf(AcGe::kCompositeCrv2d)) {
    const auto& composite = static_cast<const AcGeCompositeCurve2d&>(curve);
    for (int i = 0; i < composite.numCurves(); ++i) appendPieces(*composite.curveAt(i), approxEps, source, pieces);
    return;
  }
  if (curve.isKindOf(AcGe::kLineSeg2d)) {
    pieces.push_back({curve.startPoint(), curve.endPoint(), 0.0, source});
    return;
  }
  if (curve.isKindOf(AcGe::kCircArc2d)) {
    const auto& arc = static_cast<const AcGeCircArc2d&>(curve);
    double sweep = arc.isClockWise() ? -arc.sweep() : arc.sweep();
    int parts = std::abs(sweep) > AcGe::kPi ? 4 : 1;
    AcGeInterval range = arc.interval();
    for (int k = 0; k < parts; ++k) {
      AcGePoint2d a = arc.evalPoint(range.lowerBound() + range.length() * k / parts);
      AcGePoint2d b = arc.evalPoint(range.lowerBound() + range.length() * (k + 1) / parts);
      pieces.push_back({a, b, std::tan(sweep / parts / 4), source});
    }
    return;
  }
  AcGePoint2dArray points;
  AcGeDoubleArray params;
  AcGeInterval range = curve.interval();
  curve.getSamplePoints(range.lowerBound(), range.upperBound(), approxEps, points, params);
  for (int i = 0; i + 1 < points.length(); ++i) pieces.push_back({points[i], points[i + 1], 0.0, source});
}

RayCount rayCount(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges, const AcGePoint2d& point) {
  RayCount count;
  const int n = vertices.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& a = vertices[i];
    const AcGePoint2d& b = vertices[(i + 1) % n];
    if (a.isEqualTo(b, AcGeTol(0.0, 0.0))) continue;
    Shape(a, b, i < bulges.length() ? bulges[i] : 0.0).crossings(point.y, [&](double x, bool up, double) {
      if (x >= point.x) return;
      ++count.crossings;
      // A counter-clockwise outline falls on the left of a point inside it.
      count.winding += up ? -1 : 1;
    });
  }
  return count;
}

bool contains(const Loop& loop, const AcGePoint2d& point) {
  return rayCount(loop.vertices, loop.bulges, point).crossings % 2 == 1;
}

}  // namespace AcGePlanar
