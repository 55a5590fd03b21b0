#include "tools/edit/CurveChains.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <queue>
#include <utility>

#include "ge/tolerance.h"

namespace {

// Points sorted by the square plan cell they fall in, with a table of the cells to their runs. A search within
// the radius looks only at the cells that the square of that radius around the point overlaps: one cell, unless
// the point lies within the radius of a cell's edge. The table is one block of open-addressed slots, so that a
// search costs a probe or two whatever the number of points, and no point takes a block of memory of its own.
// Points are added first, then indexed once, before any search.
class PointGrid {
 public:
  explicit PointGrid(double radius) : radius_(radius), cell_(std::max(1e-4, 4.0 * radius)) {}

  void reserve(size_t count) { entries_.reserve(count); }
  void add(const AcGePoint3d& point, int item) { entries_.push_back({keyOf(point.x, point.y), point, item}); }
  void index() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    size_t cells = 0;
    for (size_t i = 0; i < entries_.size(); ++i) cells += i == 0 || !(entries_[i].key == entries_[i - 1].key);
    size_t slots = 16;
    while (slots < 2 * cells) slots *= 2;
    runs_.assign(slots, Run{});
    for (size_t i = 0; i < entries_.size();) {
      size_t end = i + 1;
      while (end < entries_.size() && entries_[end].key == entries_[i].key) ++end;
      size_t slot = slotOf(entries_[i].key);
      while (runs_[slot].end != 0) slot = (slot + 1) & (runs_.size() - 1);
      runs_[slot] = {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(end)};
      i = end;
    }
  }

  template <typename Visit>
  void visitNear(const AcGePoint3d& point, Visit&& visit) const {
    const Key low = keyOf(point.x - radius_, point.y - radius_);
    const Key high = keyOf(point.x + radius_, point.y + radius_);
    for (std::int64_t x = low.x; x <= high.x; ++x) {
      for (std::int64_t y = low.y; y <= high.y; ++y) {
        const Run* run = find(Key{x, y});
        if (!run) continue;
        for (size_t i = run->begin; i < run->end; ++i) visit(entries_[i].point, entries_[i].item);
      }
    }
  }

 private:
  struct Key {
    std::int64_t x;
    std::int64_t y;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    Key key;
    AcGePoint3d point;
    int item;
  };
  // A cell's points, entries [begin, end) (whose key is the cell's); an empty slot has end 0.
  struct Run {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };

  // The cell's slot: its coordinates mixed (splitmix64's finaliser) so that cells in rows and columns spread.
  size_t slotOf(const Key& key) const {
    std::uint64_t h = static_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(key.y);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<size_t>(h ^ (h >> 31)) & (runs_.size() - 1);
  }
  const Run* find(const Key& key) const {
    if (runs_.empty()) return nullptr;
    for (size_t slot = slotOf(key); runs_[slot].end != 0; slot = (slot + 1) & (runs_.size() - 1))
      if (entries_[runs_[slot].begin].key == key) return &runs_[slot];
    return nullptr;
  }

  // Coordinates beyond any drawing's reach (and non-numbers) share the outermost cells.
  std::int64_t cellOf(double v) const {
    const double c = std::floor(v / cell_);
    if (!(c > -1e15)) return -1000000000000000LL;
    if (c > 1e15) return 1000000000000000LL;
    return static_cast<std::int64_t>(c);
  }
  Key keyOf(double x, double y) const { return {cellOf(x), cellOf(y)}; }

  double radius_;
  double cell_;
  std::vector<Entry> entries_;
  std::vector<Run> runs_;
};

// The curves still to be joined, in the caller's order: membership and the position among those left,
// both in logarithmic time (a Fenwick tree of the curves left).
class CurvePool {
 public:
  explicit CurvePool(int n) : tree_(static_cast<size_t>(n) + 1, 0), left_(static_cast<size_t>(n), true), count_(n) {
    for (int i = 1; i <= n; ++i) {
      tree_[static_cast<size_t>(i)] += 1;
      const int up = i + (i & -i);
      if (up <= n) tree_[static_cast<size_t>(up)] += tree_[static_cast<size_t>(i)];
    }
  }

  int size() const { return count_; }
  bool contains(int curve) const { return left_[static_cast<size_t>(curve)]; }

  void remove(int curve) {
    if (!contains(curve)) return;
    left_[static_cast<size_t>(curve)] = false;
    --count_;
    for (int i = curve + 1; i < static_cast<int>(tree_.size()); i += i & -i) tree_[static_cast<size_t>(i)] -= 1;
  }

  // The position of a curve left among the curves left.
  int positionOf(int curve) const {
    int before = 0;
    for (int i = curve; i > 0; i -= i & -i) before += tree_[static_cast<size_t>(i)];
    return before;
  }

  // The curve left at the first position; -1 when none is left.
  int first() const {
    if (count_ == 0) return -1;
    int at = 0;
    int step = 1;
    while (step * 2 < static_cast<int>(tree_.size())) step *= 2;
    for (; step > 0; step /= 2) {
      const int next = at + step;
      if (next < static_cast<int>(tree_.size()) && tree_[static_cast<size_t>(next)] < 1) at = next;
    }
    return at;
  }

 private:
  std::vector<int> tree_;
  std::vector<bool> left_;
  int count_;
};

// A set of curves that gives its first (the lowest index): a flag a curve and a heap of the curves ever put
// in, whose top is dropped once it has left the set; no block of memory of its own per curve.
class FirstCurves {
 public:
  explicit FirstCurves(int n) : in_(static_cast<size_t>(n), false) {}
  void insert(int curve) {
    if (in_[static_cast<size_t>(curve)]) return;
    in_[static_cast<size_t>(curve)] = true;
    heap_.push(curve);
  }
  void erase(int curve) { in_[static_cast<size_t>(curve)] = false; }
  // The first curve in the set; -1 when it is empty.
  int first() {
    while (!heap_.empty() && !in_[static_cast<size_t>(heap_.top())]) heap_.pop();
    return heap_.empty() ? -1 : heap_.top();
  }

 private:
  std::vector<bool> in_;
  std::priority_queue<int, std::vector<int>, std::greater<int>> heap_;
};

// Marks seen items within one search.
class SeenMarks {
 public:
  explicit SeenMarks(int n) : marks_(static_cast<size_t>(n), 0) {}
  void clear() { ++now_; }
  // True the first time an item is seen since the last clear.
  bool firstSight(int item) {
    int& mark = marks_[static_cast<size_t>(item)];
    if (mark == now_) return false;
    mark = now_;
    return true;
  }

 private:
  std::vector<int> marks_;
  int now_ = 1;
};

constexpr int kSearchWindow = 100;

class ChainJoiner {
 public:
  explicit ChainJoiner(const std::vector<CurvePath>& curves)
      : curves_(curves),
        pointTol_(AcGeContext::gTol.equalPoint()),
        vertices_(pointTol_),
        ends_(std::max(pointTol_, kCurveTouchDistance)),
        pool_(static_cast<int>(curves.size())),
        cover_(curves.size() * 2, 0),
        freeEndCurves_(static_cast<int>(curves.size())),
        twoVertexCurves_(static_cast<int>(curves.size())),
        seenCurves_(static_cast<int>(curves.size())),
        seenEnds_(static_cast<int>(curves.size()) * 2) {
    size_t vertexCount = 0;
    for (const CurvePath& curve : curves) vertexCount += static_cast<size_t>(curve.points.length());
    vertices_.reserve(vertexCount);
    ends_.reserve(curves.size() * 2);
    for (int c = 0; c < curveCount(); ++c) {
      if (!usable(c)) continue;
      for (const AcGePoint3d& vertex : curves_[static_cast<size_t>(c)].points) vertices_.add(vertex, c);
      ends_.add(endOf(c, 0), 2 * c);
      ends_.add(endOf(c, 1), 2 * c + 1);
      if (curves_[static_cast<size_t>(c)].points.length() == 2) twoVertexCurves_.insert(c);
    }
    vertices_.index();
    ends_.index();
    for (int c = 0; c < curveCount(); ++c) {
      if (!usable(c)) continue;
      cover_[static_cast<size_t>(2 * c)] = curvesOnPoint(endOf(c, 0), c);
      cover_[static_cast<size_t>(2 * c + 1)] = curvesOnPoint(endOf(c, 1), c);
      if (hasFreeEnd(c)) freeEndCurves_.insert(c);
    }
  }

  std::vector<CurveChain> run(const std::function<void()>& onCurveTaken) {
    std::vector<CurveChain> chains;
    while (pool_.size() > 0) {
      CurveChain chain;
      if (growChain(chain, onCurveTaken) && finishPath(chain)) chains.push_back(std::move(chain));
    }
    return chains;
  }

 private:
  int curveCount() const { return static_cast<int>(curves_.size()); }
  bool usable(int c) const { return curves_[static_cast<size_t>(c)].points.length() >= 2; }
  const AcGePoint3d& endOf(int c, int end) const {
    const auto& points = curves_[static_cast<size_t>(c)].points;
    return end == 0 ? points.first() : points.last();
  }
  bool hasFreeEnd(int c) const {
    return cover_[static_cast<size_t>(2 * c)] == 0 || cover_[static_cast<size_t>(2 * c + 1)] == 0;
  }

  // How many curves other than `self` have a vertex on the point.
  int curvesOnPoint(const AcGePoint3d& point, int self) {
    int count = 0;
    seenCurves_.clear();
    vertices_.visitNear(point, [&](const AcGePoint3d& vertex, int c) {
      if (c != self && point.distanceTo(vertex) <= pointTol_ && seenCurves_.firstSight(c)) ++count;
    });
    return count;
  }

  // The curve no longer covers the ends of the curves left: an end that it alone covered becomes free.
  void leavePool(int curve) {
    pool_.remove(curve);
    freeEndCurves_.erase(curve);
    twoVertexCurves_.erase(curve);
    if (!usable(curve)) return;
    seenEnds_.clear();
    for (const AcGePoint3d& vertex : curves_[static_cast<size_t>(curve)].points) {
      ends_.visitNear(vertex, [&](const AcGePoint3d& end, int item) {
        const int c = item / 2;
        if (c == curve || !pool_.contains(c) || vertex.distanceTo(end) > pointTol_ || !seenEnds_.firstSight(item)) {
          return;
        }
        if (--cover_[static_cast<size_t>(item)] == 0) freeEndCurves_.insert(c);
      });
    }
  }

  int chooseHead() {
    if (const int free = freeEndCurves_.first(); free >= 0) return free;
    if (const int two = twoVertexCurves_.first(); two >= 0) return two;
    return pool_.first();
  }

  // Of the curves left that touch one of the open points, the first in the search order around `position`:
  // window by window, the curves at and before it (nearest first) ahead of those after it.
  int findNext(const std::vector<AcGePoint3d>& openPoints, int position) const {
    int best = -1;
    int bestRank = 0;
    for (const AcGePoint3d& open : openPoints) {
      ends_.visitNear(open, [&](const AcGePoint3d& end, int item) {
        const int c = item / 2;
        if (!pool_.contains(c) || !(open.distanceTo(end) < kCurveTouchDistance)) return;
        const int at = pool_.positionOf(c);
        const int away = at <= position ? position - at : at - position;
        const int rank = (away / kSearchWindow) * 2 * kSearchWindow + (at <= position ? 0 : kSearchWindow) +
                         away % kSearchWindow;
        if (best < 0 || rank < bestRank) {
          best = c;
          bestRank = rank;
        }
      });
    }
    return best;
  }

  // Takes a head and the curves that follow it; false when the chain stays a single curve.
  bool growChain(CurveChain& chain, const std::function<void()>& onCurveTaken) {
    const int head = chooseHead();
    takeCurve(chain, head, onCurveTaken);
    if (!usable(head)) return false;
    chain.points = curves_[static_cast<size_t>(head)].points;
    chain.bulges = curves_[static_cast<size_t>(head)].bulges;
    chain.bulges.setLogicalLength(chain.points.length());
    chain.bulges.last() = 0.0;
    int position = 0;
    while (pool_.size() > 0) {
      std::vector<AcGePoint3d> open{chain.points.last()};
      if (chain.curves.size() == 1) open.push_back(chain.points.first());
      const int next = findNext(open, std::max(position, 0));
      if (next < 0) break;
      position = pool_.positionOf(next) - 1;
      takeCurve(chain, next, onCurveTaken);
      if (chain.curves.size() == 2) turnHeadTowards(chain, curves_[static_cast<size_t>(next)]);
      appendCurve(chain, curves_[static_cast<size_t>(next)]);
    }
    return chain.curves.size() > 1;
  }

  void takeCurve(CurveChain& chain, int curve, const std::function<void()>& onCurveTaken) {
    leavePool(curve);
    chain.curves.push_back(curve);
    if (onCurveTaken) onCurveTaken();
  }

  // The head alone runs away from the next curve when that curve lies nearer its first vertex than its last:
  // the head is turned round, so that the path goes on from the end the next curve touches.
  static void turnHeadTowards(CurveChain& chain, const CurvePath& next) {
    const AcGePoint3d& a = next.points.first();
    const AcGePoint3d& z = next.points.last();
    const AcGePoint3d start = chain.points.first();
    const AcGePoint3d end = chain.points.last();
    const double fromEnd = std::min(end.distanceTo(a), end.distanceTo(z));
    if (std::min(start.distanceTo(a), start.distanceTo(z)) < fromEnd) ReversePath(chain.points, chain.bulges);
  }

  // Appends the curve in its own order when its first vertex is the nearer one to the path's end, else run
  // backwards (ties run backwards).
  static void appendCurve(CurveChain& chain, const CurvePath& curve) {
    AcArray<AcGePoint3d> points = curve.points;
    AcArray<double> bulges = curve.bulges;
    bulges.setLogicalLength(points.length());
    const AcGePoint3d end = chain.points.last();
    if (end.distanceTo(points.last()) > end.distanceTo(points.first())) {
      bulges.last() = 0.0;
    } else {
      ReversePath(points, bulges);
    }
    chain.points.append(points);
    chain.bulges.append(bulges);
  }

  // Marks a path that returns to its start as closed, merges repeated points (a joint keeps the bulge of the
  // piece that starts there) and drops a closed path's repeated last point. False when fewer than two points
  // are left.
  static bool finishPath(CurveChain& chain) {
    AcArray<AcGePoint3d>& points = chain.points;
    AcArray<double>& bulges = chain.bulges;
    chain.closed = points.first().distanceTo(points.last()) < kCurveTouchDistance;
    int kept = 0;
    for (int i = 0; i < points.length(); ++i) {
      if (i + 1 < points.length() && points[i].distanceTo(points[i + 1]) < kCurveTouchDistance) continue;
      points[kept] = points[i];
      bulges[kept] = bulges[i];
      ++kept;
    }
    points.setLogicalLength(kept);
    bulges.setLogicalLength(kept);
    if (chain.closed && points.length() > 1 && points.first().distanceTo(points.last()) < kCurveTouchDistance) {
      points.removeLast();
      bulges.removeLast();
    }
    return points.length() > 1;
  }

  const std::vector<CurvePath>& curves_;
  double pointTol_;
  PointGrid vertices_;
  PointGrid ends_;
  CurvePool pool_;
  std::vector<int> cover_;
  FirstCurves freeEndCurves_;
  FirstCurves twoVertexCurves_;
  SeenMarks seenCurves_;
  SeenMarks seenEnds_;
};

}  // namespace

std::vector<CurveChain> JoinCurvesIntoChains(const std::vector<CurvePath>& curves,
                                             const std::function<void()>& onCurveTaken) {
  return ChainJoiner(curves).run(onCurveTaken);
}

void ReversePath(AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  const int n = points.length();
  bulges.setLogicalLength(n);
  AcArray<double> reversed(n);
  for (int k = 0; k + 1 < n; ++k) reversed.append(-bulges[n - 2 - k]);
  if (n > 0) reversed.append(0.0);
  points.reverse();
  bulges = reversed;
}
