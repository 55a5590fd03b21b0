/*
 * Supplies the plane geometry for laying out stalls: places along a path, and crossing tests on
 * closed outlines. An Outline is built once from vertices or corners, each segment stored with its
 * box, and then queried without being changed. Both crossing queries merge points that
 * neighbouring segments share, and the inside test relies on that merging because it counts
 * crossings.
 */
#include "parking/park_geometry.h"

#include <algorithm>
#include <cmath>

#include "ge/bulge.h"
#include "ge/circarc2d.h"
#include "ge/intersect2d.h"
#include "ge/line2d.h"
#include "ge/lineseg2d.h"

namespace park {

namespace {

// Points closer than this are one crossing.
constexpr double kSamePoint = 1e-7;

void AddOnce(AcGePoint2dArray& points, const AcGePoint2d& point) {
  for (const AcGePoint2d& p : points)
    if (p.distanceTo(point) <= kSamePoint) return;
  points.append(point);
}

}  // namespace

AcGeVector2d Dir(double angle) { return AcGeVector2d(std::cos(angle), std::sin(angle)); }

double SideAngle(const AcGePoint2d& a, const AcGePoint2d& b) { return std::atan2(b.y - a.y, b.x - a.x); }

AcGePoint2dArray PointsAtDistances(const AcGePolyVertex2dArray& path, bool closed, const std::vector<double>& distances) {
  AcGePoint2dArray points;
  const int n = path.length();
  if (n == 0) return points;
  const int segments = closed ? n : n - 1;
  // The segment index and the length walked carry over from one distance to the next, which is why
  // the distances must ascend; a smaller one that follows would be held at the start of the
  // current segment.
  int k = 0;
  double walked = 0;
  for (const double d : distances) {
    // On to the segment that holds the distance.
    while (k < segments) {
      const AcGePoint2d& p = path[k].point;
      const double length = AcGeBulge::arcLength(p, path[(k + 1) % n].point, path[k].bulge);
      if (d <= walked + length) break;
      walked += length;
      ++k;
    }
    if (k >= segments) {
      points.append(path[closed ? 0 : n - 1].point);
      continue;
    }
    const AcGePoint2d& p = path[k].point;
    const AcGePoint2d& q = path[(k + 1) % n].point;
    const double bulge = path[k].bulge, t = std::max(0.0, d - walked);
    if (AcGeBulge::isStraight(bulge)) {
      const double length = p.distanceTo(q);
      points.append(length > 0 ? p + (q - p) * (t / length) : p);
      continue;
    }
    const AcGePoint2d centre = AcGeBulge::center(p, q, bulge);
    const double radius = AcGeBulge::radius(p, q, bulge);
    // Arc length over radius is the angle turned: 5 along a radius of 10 gives 0.5 radians,
    // counter-clockwise for a positive bulge and clockwise for a negative one.
    const double turned = (bulge > 0 ? 1.0 : -1.0) * t / radius;
    points.append(centre + (p - centre).rotateBy(turned));
  }
  return points;
}

Outline::Outline(const AcGePolyVertex2dArray& vertices) {
  const int n = vertices.length();
  for (int i = 0; i < n; ++i) Add(vertices[i].point, vertices[(i + 1) % n].point, vertices[i].bulge);
}

Outline::Outline(const AcGePoint2dArray& corners) {
  const int n = corners.length();
  for (int i = 0; i < n; ++i) Add(corners[i], corners[(i + 1) % n], 0.0);
}

void Outline::Add(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  // A vertex list that repeats its first point at the end therefore adds no empty closing segment.
  if (start.isEqualTo(end)) return;
  Segment segment;
  if (AcGeBulge::isStraight(bulge))
    segment.curve = std::make_unique<AcGeLineSeg2d>(start, end);
  else
    segment.curve = std::make_unique<AcGeCircArc2d>(start, end, bulge);
  segment.box = AcGeBulge::extents(start, end, bulge);
  box_.addExt(segment.box);
  segments_.push_back(std::move(segment));
}

// Boxes are compared first, so the curve intersection runs just for segments that may touch. The
// result counts contacts and not overlap: a stall wholly inside the other outline and one wholly
// outside both give 0.
int Outline::CountCommonPoints(const Outline& other) const {
  if (!box_.intersects(other.box_, kSamePoint)) return 0;
  AcGePoint2dArray common;
  for (const Segment& mine : segments_) {
    if (!mine.box.intersects(other.box_, kSamePoint)) continue;
    for (const Segment& theirs : other.segments_) {
      if (!mine.box.intersects(theirs.box, kSamePoint)) continue;
      AcGePoint2dArray points;
      AcGeIntersect::curves(*mine.curve, false, *theirs.curve, false, points);
      for (const AcGePoint2d& p : points) AddOnce(common, p);
    }
  }
  return common.length();
}

AcGePoint2dArray Outline::LineCrossings(const AcGePoint2d& a, const AcGePoint2d& b) const {
  const AcGeLine2d line(a, b);
  const AcGeVector2d along = b - a;
  AcGePoint2dArray crossings;
  for (const Segment& segment : segments_) {
    AcGePoint2dArray points;
    AcGeIntersect::curves(line, true, *segment.curve, false, points);
    for (const AcGePoint2d& p : points) AddOnce(crossings, p);
  }
  // The order is by projection on the direction from a to b, so crossings behind a come first.
  std::stable_sort(crossings.begin(), crossings.end(), [&](const AcGePoint2d& p, const AcGePoint2d& q) {
    return (p - a).dotProduct(along) < (q - a).dotProduct(along);
  });
  return crossings;
}

bool Outline::Contains(const AcGePoint2d& point) const {
  // A ray from the point, in a direction that no side of a drawn site lines up with, crosses the outline an odd
  // number of times when the point lies inside.
  const AcGeVector2d toward(1.0, 0.0137);
  int ahead = 0;
  for (const AcGePoint2d& crossing : LineCrossings(point, point + toward))
    if ((crossing - point).dotProduct(toward) > 0) ++ahead;
  return ahead % 2 == 1;
}

}  // namespace park
