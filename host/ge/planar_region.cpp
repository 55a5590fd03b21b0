#include "ge/planar_region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "ge/bulge.h"
#include "ge/carrier_intersect.h"

namespace {

// Largest sagitta of an arc's chords, relative to its radius.
constexpr double kSagitta = 1e-6;

double cross(const AcGeVector2d& u, const AcGeVector2d& v) { return u.x * v.y - u.y * v.x; }

// The circle a chord was cut from.
struct Carrier {
  AcGePoint2d center;
  double radius;
};

// Arcs of one circle share a carrier, so that their chords join into one arc again.
int carrierOf(std::vector<Carrier>& carriers, const AcGePoint2d& center, double radius) {
  const double tol = 1e-9 * std::max({1.0, radius, std::fabs(center.x), std::fabs(center.y)});
  for (size_t i = 0; i < carriers.size(); ++i)
    if (carriers[i].center.distanceTo(center) <= tol && std::fabs(carriers[i].radius - radius) <= tol)
      return static_cast<int>(i);
  carriers.push_back({center, radius});
  return static_cast<int>(carriers.size()) - 1;
}

// One straight piece of a flattened outline; carrier -1 for a straight segment.
struct Chord {
  AcGePoint2d a, b;
  int carrier;
};

void flattenLoop(const AcGeRegionLoop& loop, std::vector<Carrier>& carriers, std::vector<Chord>& chords) {
  const int n = loop.vertices.length();
  const double step = 2.0 * std::acos(1.0 - kSagitta);
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d p = loop.vertices[i], q = loop.vertices[(i + 1) % n];
    const double bulge = i < loop.bulges.length() ? loop.bulges[i] : 0.0;
    if (p.isEqualTo(q)) continue;
    if (AcGeBulge::isStraight(bulge)) {
      chords.push_back({p, q, -1});
      continue;
    }
    const AcGePoint2d c = AcGeBulge::center(p, q, bulge);
    const double r = AcGeBulge::radius(p, q, bulge), sweep = AcGeBulge::sweep(bulge);
    const int pieces = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / step)));
    const int id = carrierOf(carriers, c, r);
    const double start = std::atan2(p.y - c.y, p.x - c.x);
    AcGePoint2d previous = p;
    for (int k = 1; k <= pieces; ++k) {
      const double angle = start + sweep * k / pieces;
      const AcGePoint2d next = k == pieces ? q : AcGePoint2d(c.x + r * std::cos(angle), c.y + r * std::sin(angle));
      chords.push_back({previous, next, id});
      previous = next;
    }
  }
}

std::vector<Chord> flatten(const std::vector<AcGeRegionLoop>& loops, std::vector<Carrier>& carriers) {
  std::vector<Chord> chords;
  for (const AcGeRegionLoop& loop : loops) flattenLoop(loop, carriers, chords);
  return chords;
}

// How often the outline winds about the point (non-zero inside).
int winding(const std::vector<Chord>& chords, const AcGePoint2d& p) {
  int w = 0;
  for (const Chord& c : chords) {
    const double side = cross(c.b - c.a, p - c.a);
    if (c.a.y <= p.y) {
      if (c.b.y > p.y && side > 0) ++w;
    } else if (c.b.y <= p.y && side < 0) {
      --w;
    }
  }
  return w;
}

// Points closer than the tolerance are one node.
class Nodes {
 public:
  explicit Nodes(double tol) : tol_(tol) {}
  int at(const AcGePoint2d& p) {
    const auto ix = static_cast<std::int64_t>(std::floor(p.x / tol_));
    const auto iy = static_cast<std::int64_t>(std::floor(p.y / tol_));
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        auto cell = cells_.find(key(ix + dx, iy + dy));
        if (cell == cells_.end()) continue;
        for (int n : cell->second)
          if (points_[static_cast<size_t>(n)].distanceTo(p) <= tol_) return n;
      }
    const int n = static_cast<int>(points_.size());
    points_.push_back(p);
    cells_[key(ix, iy)].push_back(n);
    return n;
  }
  const AcGePoint2d& point(int n) const { return points_[static_cast<size_t>(n)]; }

 private:
  // Cells whose keys collide only share a list; the distance test still decides.
  static std::uint64_t key(std::int64_t x, std::int64_t y) {
    return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(y);
  }
  double tol_;
  std::vector<AcGePoint2d> points_;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

struct Cut {
  double t;
  AcGePoint2d p;
};

double along(const Chord& c, const AcGePoint2d& p) {
  const AcGeVector2d v = c.b - c.a;
  return (p - c.a).dotProduct(v) / v.dotProduct(v);
}

// Where two chords cross or overlap, as cuts on both.
void cutChords(const Chord& e, const Chord& f, std::vector<Cut>& onE, std::vector<Cut>& onF, double tol) {
  if (std::min(e.a.x, e.b.x) > std::max(f.a.x, f.b.x) + tol || std::min(f.a.x, f.b.x) > std::max(e.a.x, e.b.x) + tol ||
      std::min(e.a.y, e.b.y) > std::max(f.a.y, f.b.y) + tol || std::min(f.a.y, f.b.y) > std::max(e.a.y, e.b.y) + tol)
    return;
  const AcGeVector2d r = e.b - e.a, s = f.b - f.a, qp = f.a - e.a;
  const double rl = r.length(), sl = s.length(), d = cross(r, s);
  if (std::fabs(d) > 1e-12 * rl * sl) {
    double t = cross(qp, s) / d, u = cross(qp, r) / d;
    if (t < -tol / rl || t > 1 + tol / rl || u < -tol / sl || u > 1 + tol / sl) return;
    t = std::clamp(t, 0.0, 1.0);
    u = std::clamp(u, 0.0, 1.0);
    const AcGePoint2d x = e.a + r * t;
    onE.push_back({t, x});
    onF.push_back({u, x});
    return;
  }
  if (std::fabs(cross(r, qp)) > tol * rl) return;
  for (const AcGePoint2d& p : {f.a, f.b})
    if (double t = along(e, p); t > 0 && t < 1) onE.push_back({t, p});
  for (const AcGePoint2d& p : {e.a, e.b})
    if (double u = along(f, p); u > 0 && u < 1) onF.push_back({u, p});
}

// A piece of a chord between two nodes; `line` is the whole chord it was cut from.
struct Fragment {
  int from, to;
  int carrier;
  bool reversed;
  AcGePoint2d lineFrom, lineTo;
};

std::vector<Fragment> fragments(const std::vector<Chord>& chords, std::vector<std::vector<Cut>>& cuts, Nodes& nodes) {
  std::vector<Fragment> out;
  for (size_t i = 0; i < chords.size(); ++i) {
    std::vector<Cut>& at = cuts[i];
    std::sort(at.begin(), at.end(), [](const Cut& x, const Cut& y) { return x.t < y.t; });
    const int carrier = chords[i].carrier;
    int previous = nodes.at(chords[i].a);
    at.push_back({1.0, chords[i].b});
    for (const Cut& cut : at) {
      const int n = nodes.at(cut.p);
      if (n == previous) continue;
      out.push_back({previous, n, carrier, false, chords[i].a, chords[i].b});
      previous = n;
    }
  }
  return out;
}

std::uint64_t edgeKey(int from, int to) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32 | static_cast<std::uint32_t>(to);
}

std::unordered_set<std::uint64_t> edgeKeys(const std::vector<Fragment>& pieces) {
  std::unordered_set<std::uint64_t> keys;
  for (const Fragment& f : pieces) keys.insert(edgeKey(f.from, f.to));
  return keys;
}

double signedAngle(const AcGeVector2d& from, const AcGeVector2d& to) {
  return std::atan2(cross(from, to), from.dotProduct(to));
}

// The boolean's kept fragments, linked into loops with their arcs joined again.
class LoopBuilder {
 public:
  LoopBuilder(const Nodes& nodes, const std::vector<Carrier>& carriers, double minArea)
      : nodes_(nodes), carriers_(carriers), minArea_(minArea) {}

  std::vector<AcGeRegionLoop> build(const std::vector<Fragment>& kept) {
    std::unordered_map<int, std::vector<int>> outgoing;
    for (size_t i = 0; i < kept.size(); ++i) outgoing[kept[i].from].push_back(static_cast<int>(i));
    std::vector<bool> used(kept.size(), false);
    std::vector<AcGeRegionLoop> loops;
    for (size_t s = 0; s < kept.size(); ++s) {
      if (used[s]) continue;
      std::vector<Fragment> chain;
      int current = static_cast<int>(s);
      bool closed = false;
      while (current >= 0) {
        used[static_cast<size_t>(current)] = true;
        chain.push_back(kept[static_cast<size_t>(current)]);
        const int end = chain.back().to;
        if (end == kept[s].from) {
          closed = true;
          break;
        }
        current = rightmostUnused(kept, outgoing[end], used, direction(chain.back()));
      }
      if (!closed) continue;
      AcGeRegionLoop loop = joined(chain);
      if (loop.vertices.length() >= 2 && std::fabs(loop.area()) > minArea_) loops.push_back(loop);
    }
    return loops;
  }

 private:
  AcGeVector2d direction(const Fragment& f) const { return nodes_.point(f.to) - nodes_.point(f.from); }

  // At a node where several loops meet, the sharpest right turn keeps them apart.
  int rightmostUnused(const std::vector<Fragment>& kept, const std::vector<int>& candidates,
                      const std::vector<bool>& used, const AcGeVector2d& incoming) const {
    int best = -1;
    double bestTurn = 0;
    for (int c : candidates) {
      if (used[static_cast<size_t>(c)]) continue;
      const double turn = signedAngle(incoming, direction(kept[static_cast<size_t>(c)]));
      if (best < 0 || turn < bestTurn) {
        best = c;
        bestTurn = turn;
      }
    }
    return best;
  }

  static bool sameArc(const Fragment& x, const Fragment& y) {
    return x.carrier >= 0 && x.carrier == y.carrier && x.reversed == y.reversed;
  }

  // The arc's sweep about its centre from start to end, through the run's chords.
  double bulgeOf(const std::vector<Fragment>& run, const AcGePoint2d& start, const AcGePoint2d& end) const {
    if (run.front().carrier < 0) return 0.0;
    const AcGePoint2d c = carriers_[static_cast<size_t>(run.front().carrier)].center;
    double sweep = 0;
    for (size_t i = 0; i < run.size(); ++i) {
      const AcGePoint2d p = i == 0 ? start : nodes_.point(run[i].from);
      const AcGePoint2d q = i + 1 == run.size() ? end : nodes_.point(run[i].to);
      sweep += signedAngle(p - c, q - c);
    }
    return AcGeBulge::fromSweep(sweep);
  }

  // Where an arc meets another arc or a straight side, the crossing of the chords lies within a sagitta of
  // the exact one; the exact one nearest to it becomes the vertex.
  AcGePoint2d exactMeeting(const Fragment& before, const Fragment& after, const AcGePoint2d& p) const {
    const bool arcBefore = before.carrier >= 0, arcAfter = after.carrier >= 0;
    if ((!arcBefore && !arcAfter) || (arcBefore && before.carrier == after.carrier)) return p;
    const Carrier& arc = carriers_[static_cast<size_t>(arcBefore ? before.carrier : after.carrier)];
    AcGePoint2d candidates[2];
    int count = 0;
    if (arcBefore && arcAfter) {
      const Carrier& x = carriers_[static_cast<size_t>(before.carrier)];
      const Carrier& y = carriers_[static_cast<size_t>(after.carrier)];
      count = AcGeCarrier::circleCircle(x.center, x.radius, y.center, y.radius, candidates);
    } else {
      const Fragment& side = arcBefore ? after : before;
      const AcGeVector2d v = side.lineTo - side.lineFrom;
      double t[2];
      count = AcGeCarrier::lineCircle(side.lineFrom, v, arc.center, arc.radius, t);
      for (int k = 0; k < count; ++k) candidates[k] = side.lineFrom + v * t[k];
    }
    AcGePoint2d best = p;
    double nearest = 1e-4 * std::max(1.0, arc.radius);
    for (int k = 0; k < count; ++k)
      if (double d = candidates[k].distanceTo(p); d < nearest) {
        best = candidates[k];
        nearest = d;
      }
    return best;
  }

  AcGeRegionLoop joined(const std::vector<Fragment>& chain) const {
    const size_t m = chain.size();
    size_t start = m;
    for (size_t i = 0; i < m && start == m; ++i)
      if (!sameArc(chain[(i + m - 1) % m], chain[i])) start = i;
    std::vector<std::vector<Fragment>> runs;
    if (start == m) {
      // One arc all round: two arcs make the loop.
      runs.emplace_back(chain.begin(), chain.begin() + static_cast<long>(m / 2));
      runs.emplace_back(chain.begin() + static_cast<long>(m / 2), chain.end());
    } else {
      for (size_t k = 0; k < m; ++k) {
        const Fragment& f = chain[(start + k) % m];
        if (runs.empty() || !sameArc(runs.back().back(), f)) runs.emplace_back();
        runs.back().push_back(f);
      }
    }
    const size_t count = runs.size();
    std::vector<AcGePoint2d> starts(count);
    for (size_t k = 0; k < count; ++k)
      starts[k] = exactMeeting(runs[(k + count - 1) % count].back(), runs[k].front(), nodes_.point(runs[k].front().from));
    AcGeRegionLoop loop;
    for (size_t k = 0; k < count; ++k) {
      loop.vertices.append(starts[k]);
      loop.bulges.append(bulgeOf(runs[k], starts[k], starts[(k + 1) % count]));
    }
    dropStraightThroughVertices(loop);
    return loop;
  }

  // A vertex between two straight segments running on in one direction adds nothing.
  static void dropStraightThroughVertices(AcGeRegionLoop& loop) {
    for (int i = 0; i < loop.vertices.length() && loop.vertices.length() > 2;) {
      const int n = loop.vertices.length(), before = (i + n - 1) % n;
      const AcGeVector2d in = loop.vertices[i] - loop.vertices[before];
      const AcGeVector2d out = loop.vertices[(i + 1) % n] - loop.vertices[i];
      const bool straight = AcGeBulge::isStraight(loop.bulges[before]) && AcGeBulge::isStraight(loop.bulges[i]);
      if (straight && std::fabs(cross(in, out)) <= 1e-12 * in.length() * out.length() && in.dotProduct(out) > 0) {
        loop.vertices.removeAt(i);
        loop.bulges.removeAt(i);
      } else {
        ++i;
      }
    }
  }

  const Nodes& nodes_;
  const std::vector<Carrier>& carriers_;
  double minArea_;
};

double extentOf(const std::vector<Chord>& a, const std::vector<Chord>& b) {
  double size = 1.0;
  for (const std::vector<Chord>* chords : {&a, &b})
    for (const Chord& c : *chords) size = std::max({size, std::fabs(c.a.x), std::fabs(c.a.y)});
  return size;
}

}  // namespace

double AcGeRegionLoop::area() const { return AcGeBulge::area(vertices, bulges, true); }

AcGeRegionLoop AcGeRegionLoop::reversed() const {
  AcGeRegionLoop loop;
  const int n = vertices.length();
  for (int k = 0; k < n; ++k) {
    loop.vertices.append(vertices[(n - k) % n]);
    const int segment = (2 * n - k - 1) % n;
    loop.bulges.append(segment < bulges.length() ? -bulges[segment] : 0.0);
  }
  return loop;
}

AcGePlanarRegion::AcGePlanarRegion(const AcGeRegionLoop& outline) {
  AcGeRegionLoop loop = outline;
  while (loop.bulges.length() < loop.vertices.length()) loop.bulges.append(0.0);
  double size = 1.0;
  for (const AcGePoint2d& p : loop.vertices) size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
  const double area = loop.area();
  if (std::fabs(area) <= 1e-18 * size * size) return;
  loops_.push_back(area > 0 ? loop : loop.reversed());
}

double AcGePlanarRegion::area() const {
  double sum = 0;
  for (const AcGeRegionLoop& loop : loops_) sum += loop.area();
  return sum;
}

bool AcGePlanarRegion::contains(const AcGePoint2d& point) const {
  std::vector<Carrier> carriers;
  return winding(flatten(loops_, carriers), point) != 0;
}

AcGePlanarRegion AcGePlanarRegion::combined(const AcGePlanarRegion& other, BoolOperType operation) const {
  if (isEmpty() || other.isEmpty()) {
    const bool keepThis = operation != kBoolIntersect && !isEmpty();
    const bool keepOther = operation == kBoolUnite && !other.isEmpty();
    return keepThis ? *this : keepOther ? other : AcGePlanarRegion();
  }
  std::vector<Carrier> carriers;
  const std::vector<Chord> a = flatten(loops_, carriers);
  const std::vector<Chord> b = flatten(other.loops_, carriers);
  const double size = extentOf(a, b), tol = 1e-9 * size;

  std::vector<std::vector<Cut>> cutsA(a.size()), cutsB(b.size());
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) cutChords(a[i], b[j], cutsA[i], cutsB[j], tol);
  Nodes nodes(tol);
  const std::vector<Fragment> piecesA = fragments(a, cutsA, nodes);
  const std::vector<Fragment> piecesB = fragments(b, cutsB, nodes);
  const std::unordered_set<std::uint64_t> keysA = edgeKeys(piecesA), keysB = edgeKeys(piecesB);
  auto middle = [&](const Fragment& f) {
    const AcGePoint2d p = nodes.point(f.from), q = nodes.point(f.to);
    return AcGePoint2d((p.x + q.x) / 2, (p.y + q.y) / 2);
  };

  std::vector<Fragment> kept;
  for (const Fragment& f : piecesA) {
    const bool same = keysB.count(edgeKey(f.from, f.to)) > 0, opposite = keysB.count(edgeKey(f.to, f.from)) > 0;
    const bool coincident = same || opposite;
    const bool inside = !coincident && winding(b, middle(f)) != 0;
    const bool keep = operation == kBoolUnite       ? same || (!coincident && !inside)
                      : operation == kBoolIntersect ? same || (!coincident && inside)
                                                    : opposite || (!coincident && !inside);
    if (keep) kept.push_back(f);
  }
  for (const Fragment& f : piecesB) {
    if (keysA.count(edgeKey(f.from, f.to)) > 0 || keysA.count(edgeKey(f.to, f.from)) > 0) continue;
    const bool inside = winding(a, middle(f)) != 0;
    if (operation == kBoolUnite ? inside : !inside) continue;
    kept.push_back(operation == kBoolSubtract ? Fragment{f.to, f.from, f.carrier, true, f.lineTo, f.lineFrom} : f);
  }
  AcGePlanarRegion result;
  result.loops_ = LoopBuilder(nodes, carriers, tol * size).build(kept);
  return result;
}
