/*
 * Interpolates the elevation of a plan point from flat contours. Construction cuts the contours
 * into segments and files each in the grid cells its bounding box touches. ElevationAt then takes
 * the closest point on every contour, drops the contours hidden behind others and averages the
 * interpolations between the nearest contour and each one left. The sight test writes its marks
 * into shared mutable members although it is const, so one surface must not be queried from two
 * threads at once.
 */
#include "schedules/ContourSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "ge/box_clip.h"

namespace {

double Cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

AcGePoint2d ClosestOnSegment(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
  const AcGeVector2d ab = b - a;
  const double length2 = ab.x * ab.x + ab.y * ab.y;
  if (length2 <= 0) return a;
  // Clamping keeps the foot of the perpendicular on the segment; beyond either end, that end is
  // the closest point.
  const double t = std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / length2, 0.0, 1.0);
  return a + ab * t;
}

// The parameters (along p→p+d and along a→b) where the two meet; none for parallel ones.
std::optional<std::pair<double, double>> Crossing(const AcGePoint2d& p, const AcGeVector2d& d, const AcGePoint2d& a,
                                                  const AcGePoint2d& b) {
  // Solves p + t·d = a + u·e; crossing both sides with e removes u, and with d removes t. For p
  // (0,0), d (10,0), a (4,-2), b (4,2) the denominator is 40, t = 16/40 = 0.4 and u = 20/40 = 0.5.
  const AcGeVector2d e = b - a;
  const double denominator = Cross(d, e);
  if (std::fabs(denominator) <= 1e-300) return std::nullopt;
  const AcGeVector2d ap = a - p;
  return std::make_pair(Cross(ap, e) / denominator, Cross(ap, d) / denominator);
}

}  // namespace

double InterpolateAlongSegment(const AcGePoint2d& a, double za, const AcGePoint2d& b, double zb, const AcGePoint2d& p) {
  const double length = a.distanceTo(b);
  if (length <= 0) return za;
  // The distance from a has no sign, so p is expected between a and b. With za 10, zb 12, a length
  // of 8 and p 2 from a, the result is 10.5.
  return za + (zb - za) * a.distanceTo(p) / length;
}

ContourSurface::ContourSurface(std::vector<FlatContour> contours) : contours_(std::move(contours)) { BuildGrid(); }

void ContourSurface::BuildGrid() {
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  for (const FlatContour& contour : contours_) {
    for (size_t k = 0; k + 1 < contour.points.size(); ++k) segments_.push_back({contour.points[k], contour.points[k + 1]});
    for (const AcGePoint2d& point : contour.points) {
      minX = std::min(minX, point.x);
      minY = std::min(minY, point.y);
      maxX = std::max(maxX, point.x);
      maxY = std::max(maxY, point.y);
    }
  }
  // Leaves cells_ empty, which the sight test reads as nothing in the way.
  if (segments_.empty()) return;
  // The lower bound keeps contours lying on one horizontal or vertical line from giving a zero
  // cell size, by which the code below divides.
  const double width = std::max(maxX - minX, 1e-9), height = std::max(maxY - minY, 1e-9);
  tolerance_ = 1e-9 * std::max(1.0, std::hypot(width, height));
  // About one segment to a cell.
  cellSize_ = std::max(std::sqrt(width * height / static_cast<double>(segments_.size())), 1e-9 * std::max(width, height));
  columns_ = static_cast<long>(width / cellSize_) + 1;
  rows_ = static_cast<long>(height / cellSize_) + 1;
  origin_ = AcGePoint2d(minX, minY);
  cells_.assign(static_cast<size_t>(columns_ * rows_), {});
  for (uint32_t s = 0; s < segments_.size(); ++s) {
    // Filing by bounding box also puts a slanted segment into cells it does not pass; that costs
    // extra tests but cannot lose a crossing.
    const Segment& segment = segments_[s];
    const auto cell = [&](double v, double o, long n) {
      return std::clamp(static_cast<long>(std::floor((v - o) / cellSize_)), 0L, n - 1);
    };
    const long x0 = cell(std::min(segment.a.x, segment.b.x), origin_.x, columns_);
    const long x1 = cell(std::max(segment.a.x, segment.b.x), origin_.x, columns_);
    const long y0 = cell(std::min(segment.a.y, segment.b.y), origin_.y, rows_);
    const long y1 = cell(std::max(segment.a.y, segment.b.y), origin_.y, rows_);
    for (long y = y0; y <= y1; ++y)
      for (long x = x0; x <= x1; ++x) cells_[static_cast<size_t>(CellIndex(x, y))].push_back(s);
  }
  seen_.assign(segments_.size(), 0);
}

AcGePoint2d ContourSurface::ClosestPoint(size_t contour, const AcGePoint2d& p) const {
  const std::vector<AcGePoint2d>& points = contours_[contour].points;
  if (points.size() == 1) return points.front();
  AcGePoint2d best = points.front();
  double bestDistance = std::numeric_limits<double>::max();
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const AcGePoint2d candidate = ClosestOnSegment(points[k], points[k + 1], p);
    const double distance = candidate.distanceTo(p);
    // On equal distances the earlier segment wins.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

bool ContourSurface::IsSegmentFreeOfContours(const AcGePoint2d& p, const AcGePoint2d& c) const {
  if (cells_.empty()) return true;
  // Raising the walk number makes all old marks stale without clearing them. When the counter
  // wraps to 0, the value of an untested segment, the marks are cleared and counting restarts at
  // 1.
  if (++walk_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    walk_ = 1;
  }
  const AcGeVector2d d = c - p;
  // The segment p→c crosses segment s somewhere but at c: it is not free.
  const auto blocks = [&](uint32_t s) {
    // A segment lies in several cells and the searched neighbourhoods overlap. A repeat may answer
    // false, because a segment that blocked would already have ended the walk.
    if (seen_[s] == walk_) return false;
    seen_[s] = walk_;
    const Segment& segment = segments_[s];
    const AcGeVector2d e = segment.b - segment.a;
    if (d.length() <= tolerance_) return false;
    const auto crossing = Crossing(p, d, segment.a, segment.b);
    if (!crossing) {
      // Parallel: only a collinear overlap away from c blocks.
      if (std::fabs(Cross(segment.a - p, d)) > tolerance_ * d.length()) return false;
      const double length2 = d.x * d.x + d.y * d.y;
      for (const AcGePoint2d& end : {segment.a, segment.b}) {
        const double t = ((end - p).x * d.x + (end - p).y * d.y) / length2;
        if (t >= 0 && t <= 1 && end.distanceTo(c) > tolerance_) return true;
      }
      // With neither end on the way, the segment can still cover all of p→c, its ends lying on
      // opposite sides.
      const double ta = ((segment.a - p).x * d.x + (segment.a - p).y * d.y) / length2;
      const double tb = ((segment.b - p).x * d.x + (segment.b - p).y * d.y) / length2;
      return std::min(ta, tb) < 0 && std::max(ta, tb) > 1;
    }
    // The tolerance is a length while t and u are fractions, so it is divided by each segment's
    // length.
    const double slack = tolerance_ / std::max(d.length(), tolerance_);
    const double slackE = tolerance_ / std::max(e.length(), tolerance_);
    const auto [t, u] = *crossing;
    if (t < -slack || t > 1 + slack || u < -slackE || u > 1 + slackE) return false;
    // c lies on a contour itself, so meeting that contour there must not count. Meeting one at p
    // does block, which is why a point on a contour sees no other.
    return (p + d * t).distanceTo(c) > tolerance_;
  };
  // Walk the cells along the part of p→c inside the grid, nearest to p first.
  double t0 = 0, t1 = 1;
  const korvel::Box2d grid{origin_.x, origin_.y, origin_.x + columns_ * cellSize_, origin_.y + rows_ * cellSize_};
  // Outside the grid there are no segments, so a path that misses it is free.
  if (!korvel::clipToBox(p, d, grid, t0, t1)) return true;
  const AcGePoint2d from = p + d * t0, to = p + d * t1;
  const auto coordinate = [&](double v, double o) { return (v - o) / cellSize_; };
  const double fx = coordinate(from.x, origin_.x), fy = coordinate(from.y, origin_.y);
  const double gx = coordinate(to.x, origin_.x), gy = coordinate(to.y, origin_.y);
  long ix = std::clamp(static_cast<long>(std::floor(fx)), 0L, columns_ - 1);
  long iy = std::clamp(static_cast<long>(std::floor(fy)), 0L, rows_ - 1);
  const long ex = std::clamp(static_cast<long>(std::floor(gx)), 0L, columns_ - 1);
  const long ey = std::clamp(static_cast<long>(std::floor(gy)), 0L, rows_ - 1);
  const double dx = gx - fx, dy = gy - fy;
  const long stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? 1 : -1;
  const double inf = std::numeric_limits<double>::infinity();
  // maxX and maxY hold the fraction of the path at which the next vertical or horizontal cell
  // border is reached, and the deltas the fraction per whole cell. From fx 2.25 with dx 4 the
  // first border comes at 0.75 · 0.25 = 0.1875, then one every 0.25. Infinity keeps an axis
  // without movement from being stepped.
  const double deltaX = dx != 0 ? std::fabs(1 / dx) : inf, deltaY = dy != 0 ? std::fabs(1 / dy) : inf;
  double maxX = dx != 0 ? (dx > 0 ? (std::floor(fx) + 1 - fx) : (fx - std::floor(fx))) * deltaX : inf;
  double maxY = dy != 0 ? (dy > 0 ? (std::floor(fy) + 1 - fy) : (fy - std::floor(fy))) * deltaY : inf;
  // Each step moves one cell along one axis, so the cell differences bound the walk; the two extra
  // steps end it should rounding make it pass the last cell.
  const long limit = std::labs(ex - ix) + std::labs(ey - iy) + 2;
  for (long step = 0; step <= limit; ++step) {
    // The cell and its neighbours, so that crossings on a cell border are not missed.
    for (long y = std::max(iy - 1, 0L); y <= std::min(iy + 1, rows_ - 1); ++y)
      for (long x = std::max(ix - 1, 0L); x <= std::min(ix + 1, columns_ - 1); ++x)
        for (uint32_t s : cells_[static_cast<size_t>(CellIndex(x, y))])
          if (blocks(s)) return false;
    if (ix == ex && iy == ey) break;
    if (maxX < maxY) {
      maxX += deltaX;
      ix = std::clamp(ix + stepX, 0L, columns_ - 1);
    } else {
      maxY += deltaY;
      iy = std::clamp(iy + stepY, 0L, rows_ - 1);
    }
  }
  return true;
}

std::optional<AcGePoint2d> ContourSurface::RayHit(size_t contour, const AcGePoint2d& p,
                                                 const AcGeVector2d& direction) const {
  // Happens when p lies on the contour whose closest point gave the direction; such a ray has no
  // heading.
  if (direction.length() <= tolerance_) return std::nullopt;
  const std::vector<AcGePoint2d>& points = contours_[contour].points;
  std::optional<AcGePoint2d> best;
  double bestT = std::numeric_limits<double>::max();
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const auto crossing = Crossing(p, direction, points[k], points[k + 1]);
    if (!crossing) continue;
    const auto [t, u] = *crossing;
    // Only hits ahead of p count, at any distance, since t has no upper limit. The slack on u
    // keeps a ray through a vertex from slipping between two segments.
    if (t < 0 || u < -1e-12 || u > 1 + 1e-12 || t >= bestT) continue;
    bestT = t;
    best = p + direction * t;
  }
  return best;
}

double ContourSurface::InterpolateBetweenContours(size_t c0, size_t c1, const AcGePoint2d& p) const {
  const double e0 = contours_[c0].elevation, e1 = contours_[c1].elevation;
  const AcGePoint2d closest0 = ClosestPoint(c0, p);
  const AcGePoint2d closest1 = ClosestPoint(c1, p);
  // Each ray leads away from a closest point, so p lies between that point and the hit, as
  // InterpolateAlongSegment expects. With c0 at 10, 2 away, and c1 at 12 hit 6 beyond p, the first
  // value is 10.5; with c1 5 away and c0 hit 3 beyond p, the second is 10.75 and the mean 10.625.
  const std::optional<AcGePoint2d> q = RayHit(c1, p, p - closest0);
  const std::optional<AcGePoint2d> back = RayHit(c0, p, p - closest1);
  if (q) {
    const double a = InterpolateAlongSegment(closest0, e0, *q, e1, p);
    if (!back) return a;
    return (a + InterpolateAlongSegment(closest1, e1, *back, e0, p)) / 2;
  }
  if (back) return InterpolateAlongSegment(closest1, e1, *back, e0, p);
  const double d0 = closest0.distanceTo(p), d1 = closest1.distanceTo(p);
  if (d0 + d1 <= 0) return e0;
  // Each elevation is weighted by the other's distance, so the nearer counts more: 10 at distance
  // 1 and 20 at distance 3 give (30 + 20) / 4 = 12.5.
  return (e0 * d1 + e1 * d0) / (d0 + d1);
}

double ContourSurface::ElevationAt(const AcGePoint2d& p) const {
  if (contours_.empty()) return 0;
  if (contours_.size() == 1) return contours_.front().elevation;
  std::vector<AcGePoint2d> closest(contours_.size());
  std::vector<double> distance(contours_.size());
  for (size_t k = 0; k < contours_.size(); ++k) {
    closest[k] = ClosestPoint(k, p);
    distance[k] = closest[k].distanceTo(p);
  }
  std::vector<size_t> order(contours_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // The stable sort makes equally near contours keep their input order, so the choice of the
  // nearest is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return distance[a] < distance[b]; });
  const size_t nearest = order.front();
  double sum = 0;
  int counted = 0;
  for (size_t k = 1; k < order.size(); ++k) {
    // The closest point on the other contour stands for the whole contour: if the way to it is
    // blocked, the contour is left out even when other parts of it are in view.
    if (!IsSegmentFreeOfContours(p, closest[order[k]])) continue;
    sum += InterpolateBetweenContours(nearest, order[k], p);
    ++counted;
  }
  return counted ? sum / counted : contours_[nearest].elevation;
}
