#include "gi/slide_view.h"

#include <algorithm>
#include <cmath>

#include "ge/box_clip.h"
#include "ge/int_within.h"
#include "ge/polygon_triangles.h"

namespace gi {
namespace {

// Sutherland-Hodgman against one edge of the box: keep where inside(p) holds.
template <typename Inside, typename Cross>
std::vector<AcGePoint2d> clipEdge(const std::vector<AcGePoint2d>& polygon, Inside inside, Cross cross) {
  std::vector<AcGePoint2d> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const AcGePoint2d& p = polygon[i];
    const AcGePoint2d& q = polygon[(i + 1) % polygon.size()];
    if (inside(p)) out.push_back(p);
    if (inside(p) != inside(q)) out.push_back(cross(p, q));
  }
  return out;
}

std::vector<AcGePoint2d> clipPolygon(std::vector<AcGePoint2d> polygon, const AcGePoint2d& min, const AcGePoint2d& max) {
  auto atX = [](double x) {
    return [x](const AcGePoint2d& p, const AcGePoint2d& q) {
      return AcGePoint2d(x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x));
    };
  };
  auto atY = [](double y) {
    return [y](const AcGePoint2d& p, const AcGePoint2d& q) {
      return AcGePoint2d(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y);
    };
  };
  polygon = clipEdge(
      polygon, [&](const AcGePoint2d& p) { return p.x >= min.x; }, atX(min.x));
  polygon = clipEdge(
      polygon, [&](const AcGePoint2d& p) { return p.x <= max.x; }, atX(max.x));
  polygon = clipEdge(
      polygon, [&](const AcGePoint2d& p) { return p.y >= min.y; }, atY(min.y));
  polygon = clipEdge(
      polygon, [&](const AcGePoint2d& p) { return p.y <= max.y; }, atY(max.y));
  return polygon;
}

}  // namespace

SlideView::SlideView(const AcGePoint2d& corner1, const AcGePoint2d& corner2, int width, int height) {
  slide_.width = std::clamp(width, 1, kMaxSlideCoordinate + 1);
  slide_.height = std::clamp(height, 1, kMaxSlideCoordinate + 1);
  centre_ = {(corner1.x + corner2.x) / 2.0, (corner1.y + corner2.y) / 2.0};
  double windowWidth = std::fabs(corner2.x - corner1.x);
  double windowHeight = std::fabs(corner2.y - corner1.y);
  if (!(windowWidth > 0.0) && !(windowHeight > 0.0)) windowWidth = windowHeight = 1.0;
  const double spanX = std::max(slide_.width - 1, 1);
  const double spanY = std::max(slide_.height - 1, 1);
  pixelsPerUnit_ = std::min(windowWidth > 0.0 ? spanX / windowWidth : INFINITY,
                            windowHeight > 0.0 ? spanY / windowHeight : INFINITY);
  const double halfX = (slide_.width - 1) / 2.0 / pixelsPerUnit_;
  const double halfY = (slide_.height - 1) / 2.0 / pixelsPerUnit_;
  visibleMin_ = {centre_.x - halfX, centre_.y - halfY};
  visibleMax_ = {centre_.x + halfX, centre_.y + halfY};
}

SlidePoint SlideView::pixelOf(const AcGePoint2d& point) const {
  const double x = (point.x - centre_.x) * pixelsPerUnit_ + (slide_.width - 1) / 2.0;
  const double y = (point.y - centre_.y) * pixelsPerUnit_ + (slide_.height - 1) / 2.0;
  auto toPixel = [](double v, int high) { return korvel::integerWithin(std::round(v), 0, high); };
  return {toPixel(x, slide_.width - 1), toPixel(y, slide_.height - 1)};
}

void SlideView::addLine(const AcGePoint2d& from, const AcGePoint2d& to, int colour) {
  addPart(from, to - from, 0.0, 1.0, colour);
}

void SlideView::addUnboundedLine(const AcGePoint2d& from, const AcGePoint2d& through, bool bothWays, int colour) {
  addPart(from, through - from, bothWays ? -INFINITY : 0.0, INFINITY, colour);
}

void SlideView::addPart(const AcGePoint2d& from, const AcGeVector2d& along, double t0, double t1, int colour) {
  // A line that does not move has no direction to run in: its parameters stay unbounded.
  if (!korvel::clipToBox(from, along, visible(), t0, t1) || !std::isfinite(t0) || !std::isfinite(t1)) return;
  slide_.records.push_back(SlideVector{pixelOf(from + along * t0), pixelOf(from + along * t1), colour});
}

void SlideView::addFill(const std::vector<AcGePoint2d>& polygon, int colour) {
  if (polygon.size() < 3) return;
  std::vector<SlidePoint> pixels;
  for (const AcGePoint2d& p : clipPolygon(polygon, visibleMin_, visibleMax_)) {
    const SlidePoint pixel = pixelOf(p);
    if (pixels.empty() || !(pixel == pixels.back())) pixels.push_back(pixel);
  }
  while (pixels.size() > 1 && pixels.front() == pixels.back()) pixels.pop_back();
  if (pixels.size() < 3) return;
  std::vector<AcGePoint2d> corners;
  for (const SlidePoint& p : pixels) corners.emplace_back(p.x, p.y);
  // A fill record holds a convex piece: a concave outline goes as the
  // triangles that cover exactly it.
  if (!AcGePolygon::isConvex(corners)) {
    for (const auto& t : AcGePolygon::triangles(corners))
      slide_.records.push_back(SlideFill{{pixels[t[0]], pixels[t[1]], pixels[t[2]]}, colour});
    return;
  }
  // Fan pieces share the first vertex and their neighbour's last edge.
  for (std::size_t start = 1; start + 1 < pixels.size(); start += kMaxFillVertices - 2) {
    SlideFill fill{{pixels.front()}, colour};
    const std::size_t end = std::min(pixels.size(), start + kMaxFillVertices - 1);
    fill.vertices.insert(fill.vertices.end(), pixels.begin() + static_cast<std::ptrdiff_t>(start),
                         pixels.begin() + static_cast<std::ptrdiff_t>(end));
    slide_.records.push_back(std::move(fill));
  }
}

}  // namespace gi
