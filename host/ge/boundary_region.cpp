#include "ge/boundary_region.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "ge/bulge.h"
#include "ge/circarc2d.h"
#include "ge/compositeCurve2d.h"
#include "ge/intersect2d.h"
#include "ge/lineseg2d.h"

namespace AcGeBoundary {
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

  explicit Shape(const AcGePoint2d& a, const AcGePoint2d& b, double k) : start(a), end(b), bulge(k) {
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
    double t = std::atan2(p.y - center.y, p.x - center.x) - startAngle;
    if (sweep > 0) {
      t = std::fmod(t, AcGe::kTwoPi);
      if (t < 0) t += AcGe::kTwoPi;
    } else {
      t = std::fmod(t, AcGe::kTwoPi);
      if (t > 0) t -= AcGe::kTwoPi;
    }
    double f = t / sweep;
    // Past the end: whichever end is nearer.
    if (f > 1.0) f = (p.distanceTo(end) < p.distanceTo(start)) ? 1.0 : 0.0;
    return f;
  }

  double distanceTo(const AcGePoint2d& p) const { return p.distanceTo(at(fractionOf(p))); }

  std::unique_ptr<AcGeCurve2d> curve() const {
    if (!arc) return std::make_unique<AcGeLineSeg2d>(start, end);
    return std::make_unique<AcGeCircArc2d>(start, end, bulge, true);
  }

  AcGeExtents2d box() const { return AcGeBulge::extents(start, end, bulge); }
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

// Vertices merged within the tolerance through a grid of cells.
class VertexSet {
 public:
  explicit VertexSet(double tol) : tol_(tol), cell_(tol * 4) {}

  int find(const AcGePoint2d& p) {
    long long cx = key(p.x), cy = key(p.y);
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto it = cells_.find(hash(cx + dx, cy + dy));
        if (it == cells_.end()) continue;
        for (int v : it->second)
          if (points_[static_cast<size_t>(v)].distanceTo(p) <= tol_) return v;
      }
    int v = static_cast<int>(points_.size());
    points_.push_back(p);
    cells_[hash(cx, cy)].push_back(v);
    return v;
  }

  const std::vector<AcGePoint2d>& points() const { return points_; }

 private:
  long long key(double x) const { return static_cast<long long>(std::floor(x / cell_)); }
  static long long hash(long long x, long long y) { return x * 73856093LL ^ y * 19349663LL; }

  double tol_, cell_;
  std::vector<AcGePoint2d> points_;
  std::unordered_map<long long, std::vector<int>> cells_;
};

struct HalfEdge {
  int from = 0, to = 0;
  double bulge = 0.0;  // along this half-edge
  int source = -1;
};

struct Face {
  std::vector<int> edges;  // half-edges in order
  double area = 0.0;
};

class Arrangement {
 public:
  Arrangement(const std::vector<Piece>& pieces, double tol) : tol_(tol), vertices_(tol) {
    split(pieces);
    prune();
    order();
    trace();
    components();
  }

  const std::vector<Face>& faces() const { return faces_; }
  int componentOf(const Face& f) const { return component_[static_cast<size_t>(edges_[f.edges[0]].from)]; }

  Loop loopOf(const Face& face, bool reversed) const {
    std::vector<HalfEdge> run;
    for (int e : face.edges) run.push_back(edges_[static_cast<size_t>(e)]);
    if (reversed) {
      std::reverse(run.begin(), run.end());
      for (HalfEdge& h : run) {
        std::swap(h.from, h.to);
        h.bulge = -h.bulge;
      }
    }
    return tidy(run);
  }

 private:
  void split(const std::vector<Piece>& pieces);
  void addEdge(int from, int to, double bulge, int source);
  void prune();
  void order();
  void trace();
  void components();
  Loop tidy(std::vector<HalfEdge> run) const;
  const AcGePoint2d& point(int v) const { return vertices_.points()[static_cast<size_t>(v)]; }

  double tol_;
  VertexSet vertices_;
  std::vector<HalfEdge> edges_;  // twins are 2k and 2k + 1
  std::vector<bool> removed_;
  std::vector<std::vector<int>> outgoing_;
  std::vector<int> position_;  // of each half-edge in its start's outgoing list
  std::vector<Face> faces_;
  std::vector<int> component_;
};

void Arrangement::split(const std::vector<Piece>& pieces) {
  std::vector<Shape> shapes;
  std::vector<int> sources;
  for (const Piece& p : pieces) {
    if (p.start.distanceTo(p.end) <= tol_) continue;
    shapes.emplace_back(p.start, p.end, p.bulge);
    sources.push_back(p.source);
  }
  size_t n = shapes.size();
  std::vector<AcGeExtents2d> boxes(n);
  std::vector<std::vector<double>> cuts(n, std::vector<double>{0.0, 1.0});
  for (size_t i = 0; i < n; ++i) boxes[i] = shapes[i].box();
  std::vector<size_t> byLeft(n);
  std::iota(byLeft.begin(), byLeft.end(), size_t{0});
  std::sort(byLeft.begin(), byLeft.end(), [&](size_t a, size_t b) { return boxes[a].minPoint().x < boxes[b].minPoint().x; });
  AcGeTol geTol(tol_ * 1e-2, AcGeContext::gTol.equalVector());
  auto touch = [&](size_t a, size_t b) {
    for (const AcGePoint2d& end : {shapes[b].start, shapes[b].end})
      if (shapes[a].distanceTo(end) <= tol_) cuts[a].push_back(shapes[a].fractionOf(end));
  };
  for (size_t x = 0; x < n; ++x) {
    size_t i = byLeft[x];
    std::unique_ptr<AcGeCurve2d> ci;
    for (size_t y = x + 1; y < n; ++y) {
      size_t j = byLeft[y];
      if (boxes[j].minPoint().x > boxes[i].maxPoint().x + tol_) break;
      if (boxes[j].minPoint().y > boxes[i].maxPoint().y + tol_ || boxes[j].maxPoint().y < boxes[i].minPoint().y - tol_)
        continue;
      if (!ci) ci = shapes[i].curve();
      std::unique_ptr<AcGeCurve2d> cj = shapes[j].curve();
      AcGePoint2dArray hits;
      AcGeIntersect::curves(*ci, false, *cj, false, hits, geTol);
      for (const AcGePoint2d& h : hits) {
        cuts[i].push_back(shapes[i].fractionOf(h));
        cuts[j].push_back(shapes[j].fractionOf(h));
      }
      touch(i, j);
      touch(j, i);
    }
  }
  std::map<std::pair<int, int>, std::vector<AcGePoint2d>> seen;  // an edge's ends → midpoints met
  for (size_t i = 0; i < n; ++i) {
    std::vector<double>& c = cuts[i];
    std::sort(c.begin(), c.end());
    const Shape& s = shapes[i];
    int from = vertices_.find(s.start);
    double fromF = 0.0;
    for (double f : c) {
      if (f <= fromF) continue;
      int to = f >= 1.0 ? vertices_.find(s.end) : vertices_.find(s.at(f));
      if (to == from) continue;
      double bulge = s.arc ? std::tan(s.sweep * (f - fromF) / 4) : 0.0;
      AcGePoint2d mid = s.at((fromF + f) / 2);
      auto& mids = seen[{std::min(from, to), std::max(from, to)}];
      bool duplicate = std::any_of(mids.begin(), mids.end(), [&](const AcGePoint2d& m) { return m.distanceTo(mid) <= tol_; });
      if (!duplicate) {
        mids.push_back(mid);
        addEdge(from, to, bulge, sources[i]);
      }
      from = to;
      fromF = f;
    }
  }
}

void Arrangement::addEdge(int from, int to, double bulge, int source) {
  edges_.push_back({from, to, bulge, source});
  edges_.push_back({to, from, -bulge, source});
}

// Removes stretches that end nowhere: they bound no face.
void Arrangement::prune() {
  size_t nv = vertices_.points().size();
  std::vector<std::vector<int>> at(nv);
  for (size_t e = 0; e < edges_.size(); ++e) at[static_cast<size_t>(edges_[e].from)].push_back(static_cast<int>(e));
  removed_.assign(edges_.size(), false);
  std::vector<int> degree(nv);
  std::vector<int> stack;
  for (size_t v = 0; v < nv; ++v) {
    degree[v] = static_cast<int>(at[v].size());
    if (degree[v] == 1) stack.push_back(static_cast<int>(v));
  }
  while (!stack.empty()) {
    int v = stack.back();
    stack.pop_back();
    for (int e : at[static_cast<size_t>(v)]) {
      if (removed_[static_cast<size_t>(e)]) continue;
      removed_[static_cast<size_t>(e)] = removed_[static_cast<size_t>(e ^ 1)] = true;
      int w = edges_[static_cast<size_t>(e)].to;
      --degree[static_cast<size_t>(v)];
      if (--degree[static_cast<size_t>(w)] == 1) stack.push_back(w);
    }
  }
}

void Arrangement::order() {
  outgoing_.assign(vertices_.points().size(), {});
  position_.assign(edges_.size(), -1);
  std::vector<Departure> dep(edges_.size());
  for (size_t e = 0; e < edges_.size(); ++e) {
    if (removed_[e]) continue;
    const HalfEdge& h = edges_[e];
    dep[e] = departureOf(point(h.from), point(h.to), h.bulge);
    outgoing_[static_cast<size_t>(h.from)].push_back(static_cast<int>(e));
  }
  for (auto& list : outgoing_) {
    std::sort(list.begin(), list.end(), [&](int a, int b) {
      const Departure& da = dep[static_cast<size_t>(a)];
      const Departure& db = dep[static_cast<size_t>(b)];
      if (std::abs(da.angle - db.angle) > kAngleTol) return da.angle < db.angle;
      return da.curvature < db.curvature;
    });
    for (size_t k = 0; k < list.size(); ++k) position_[static_cast<size_t>(list[k])] = static_cast<int>(k);
  }
}

// Walks each face keeping it on the left: from the end of a half-edge, the
// next is the one just clockwise of the way back.
void Arrangement::trace() {
  std::vector<bool> used(edges_.size(), false);
  for (size_t start = 0; start < edges_.size(); ++start) {
    if (removed_[start] || used[start]) continue;
    Face face;
    AcGePoint2dArray pts;
    AcGeDoubleArray bulges;
    int e = static_cast<int>(start);
    while (!used[static_cast<size_t>(e)]) {
      used[static_cast<size_t>(e)] = true;
      face.edges.push_back(e);
      const HalfEdge& h = edges_[static_cast<size_t>(e)];
      pts.append(point(h.from));
      bulges.append(h.bulge);
      const std::vector<int>& around = outgoing_[static_cast<size_t>(h.to)];
      int back = position_[static_cast<size_t>(e ^ 1)];
      int count = static_cast<int>(around.size());
      e = around[static_cast<size_t>((back + count - 1) % count)];
    }
    face.area = AcGeBulge::area(pts, bulges, true);
    faces_.push_back(std::move(face));
  }
}

void Arrangement::components() {
  component_.resize(vertices_.points().size());
  std::iota(component_.begin(), component_.end(), 0);
  auto root = [&](int v) {
    while (component_[static_cast<size_t>(v)] != v) {
      component_[static_cast<size_t>(v)] = component_[static_cast<size_t>(component_[static_cast<size_t>(v)])];
      v = component_[static_cast<size_t>(v)];
    }
    return v;
  };
  for (size_t e = 0; e < edges_.size(); e += 2)
    if (!removed_[e]) component_[static_cast<size_t>(root(edges_[e].from))] = root(edges_[e].to);
  for (size_t v = 0; v < component_.size(); ++v) component_[v] = root(static_cast<int>(v));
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

// Joins runs on one line or one circle, and starts the outline at its
// lowest-left vertex so that the same region always reads the same.
Loop Arrangement::tidy(std::vector<HalfEdge> run) const {
  bool merged = true;
  while (merged && run.size() > 2) {
    merged = false;
    for (size_t k = 0; k < run.size(); ++k) {
      HalfEdge& h = run[k];
      HalfEdge& next = run[(k + 1) % run.size()];
      if (!sameCarrier(point(h.from), point(h.to), h.bulge, point(next.to), next.bulge, tol_)) continue;
      double sweep = AcGeBulge::isStraight(h.bulge) ? 0.0 : AcGeBulge::sweep(h.bulge) + AcGeBulge::sweep(next.bulge);
      h.to = next.to;
      h.bulge = sweep == 0.0 ? 0.0 : std::tan(sweep / 4);
      run.erase(run.begin() + static_cast<long>((k + 1) % run.size()));
      merged = true;
      break;
    }
  }
  size_t first = 0;
  for (size_t k = 1; k < run.size(); ++k) {
    const AcGePoint2d& p = point(run[k].from);
    const AcGePoint2d& q = point(run[first].from);
    if (p.x < q.x - tol_ || (std::abs(p.x - q.x) <= tol_ && p.y < q.y)) first = k;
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

// Whether the ray from p towards +x crosses the stretch of the piece, with
// ends on the ray counted as above it.
int crossings(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, const AcGePoint2d& p) {
  auto straight = [&](const AcGePoint2d& s, const AcGePoint2d& t) {
    if ((s.y >= p.y) == (t.y >= p.y)) return 0;
    double x = s.x + (p.y - s.y) * (t.x - s.x) / (t.y - s.y);
    return x > p.x ? 1 : 0;
  };
  if (AcGeBulge::isStraight(bulge)) return straight(a, b);
  Shape s(a, b, bulge);
  // Pieces of the arc on which y only rises or only falls.
  std::vector<double> cuts{0.0};
  for (int m = -4; m <= 4; ++m) {
    double t = AcGe::kHalfPi + m * AcGe::kPi - s.startAngle;
    double f = t / s.sweep;
    if (f > 0.0 && f < 1.0) cuts.push_back(f);
  }
  cuts.push_back(1.0);
  std::sort(cuts.begin(), cuts.end());
  int count = 0;
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    AcGePoint2d u = s.at(cuts[k]), v = s.at(cuts[k + 1]);
    if ((u.y >= p.y) == (v.y >= p.y)) continue;
    AcGePoint2d mid = s.at((cuts[k] + cuts[k + 1]) / 2);
    double dy = p.y - s.center.y;
    double dx = std::sqrt(std::max(0.0, s.radius * s.radius - dy * dy));
    double x = mid.x >= s.center.x ? s.center.x + dx : s.center.x - dx;
    if (x > p.x) ++count;
  }
  return count;
}

}  // namespace

double toleranceFor(double magnitude) { return std::max(1e-6, std::abs(magnitude) * 1e-8); }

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

std::optional<Region> regionAround(const std::vector<Piece>& pieces, const AcGePoint2d& point, double tol) {
  Arrangement arrangement(pieces, tol);
  const std::vector<Face>& faces = arrangement.faces();
  std::optional<size_t> best;
  Loop bestLoop;
  for (size_t f = 0; f < faces.size(); ++f) {
    if (faces[f].area <= tol * tol) continue;
    if (best && faces[f].area >= faces[*best].area) continue;
    Loop loop = arrangement.loopOf(faces[f], false);
    if (!contains(loop, point)) continue;
    best = f;
    bestLoop = std::move(loop);
  }
  if (!best) return std::nullopt;
  Region region;
  region.outer = std::move(bestLoop);
  int own = arrangement.componentOf(faces[*best]);
  std::vector<Loop> inside;
  for (const Face& face : faces) {
    if (face.area >= -tol * tol || arrangement.componentOf(face) == own) continue;
    Loop loop = arrangement.loopOf(face, true);
    if (contains(region.outer, loop.vertices[0])) inside.push_back(std::move(loop));
  }
  for (size_t i = 0; i < inside.size(); ++i) {
    bool nested = false;
    for (size_t j = 0; j < inside.size() && !nested; ++j)
      nested = j != i && contains(inside[j], inside[i].vertices[0]);
    if (!nested) region.islands.push_back(inside[i]);
  }
  return region;
}

std::vector<Loop> outlines(const std::vector<Piece>& pieces, double tol) {
  Arrangement arrangement(pieces, tol);
  std::vector<Loop> loops;
  for (const Face& face : arrangement.faces())
    if (face.area < -tol * tol) loops.push_back(arrangement.loopOf(face, true));
  return loops;
}

bool contains(const Loop& loop, const AcGePoint2d& point) {
  int n = loop.vertices.length();
  int count = 0;
  for (int i = 0; i < n; ++i)
    count += crossings(loop.vertices[i], loop.vertices[(i + 1) % n], i < loop.bulges.length() ? loop.bulges[i] : 0.0, point);
  return count % 2 == 1;
}

int nestingDepth(const std::vector<Loop>& loops, size_t i) {
  int depth = 0;
  for (size_t j = 0; j < loops.size(); ++j)
    if (j != i && !loops[i].vertices.isEmpty() && std::abs(loops[j].area) > std::abs(loops[i].area) &&
        contains(loops[j], loops[i].vertices[0]))
      ++depth;
  return depth;
}

double nestedArea(const std::vector<Loop>& loops) {
  double total = 0.0;
  for (size_t i = 0; i < loops.size(); ++i) total += (nestingDepth(loops, i) % 2 == 0 ? 1.0 : -1.0) * std::abs(loops[i].area);
  return total;
}

}  // namespace AcGeBoundary
