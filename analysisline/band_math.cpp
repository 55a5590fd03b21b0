/*
 * Supplies the plane geometry for laying the band: points along a path segment by distance,
 * crossings of segments, and the test that a dash pattern moves forward. A PathSegment works out
 * its arc data once, on construction, and its other methods rely on it. For a straight segment the
 * radius and sweep stay zero, so straight() has to be asked before they are used.
 */
#include "analysisline/band_math.h"

#include <cmath>

#include "ge/bulge.h"
#include "ge/circarc2d.h"
#include "ge/intersect2d.h"
#include "ge/lineseg2d.h"

namespace plomline {

AcGeVector2d Direction(double angle) { return AcGeVector2d(std::cos(angle), std::sin(angle)); }

double AngleOf(const AcGeVector2d& v) { return std::atan2(v.y, v.x); }

AcGePoint2d Flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

AcGePoint3d Lift(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// Coincident ends count as straight whatever the bulge, because a chord of no length defines no
// arc.
PathSegment::PathSegment(const AcGePoint2d& a, const AcGePoint2d& b, double bulge)
    : a_(a), b_(b), bulge_(bulge), straight_(bulge == 0.0 || a.isEqualTo(b)) {
  if (straight_) {
    length_ = a.distanceTo(b);
    return;
  }
  center_ = AcGeBulge::center(a, b, bulge);
  radius_ = AcGeBulge::radius(a, b, bulge);
  sweep_ = AcGeBulge::sweep(bulge);
  // Arc length is radius times angle: a quarter circle of radius 10 is about 15.708 long.
  length_ = radius_ * std::fabs(sweep_);
}

AcGePoint2d PathSegment::pointAt(double distance) const {
  if (straight_) {
    // Avoids dividing by zero when both ends coincide.
    if (length_ == 0.0) return a_;
    return a_ + (b_ - a_) * (distance / length_);
  }
  const double start = AngleOf(a_ - center_);
  // The sweep's sign gives the direction of travel. Walking 7.854 on a radius of 10 turns 0.7854,
  // or 45°.
  const double turn = (sweep_ > 0 ? 1.0 : -1.0) * distance / radius_;
  return center_ + Direction(start + turn) * radius_;
}

AcGePoint2d PathSegment::closestPointTo(const AcGePoint2d& point) const { return curve()->closestPointTo(point); }

// Builds a new curve on each call, owned by the caller.
std::unique_ptr<AcGeCurve2d> PathSegment::curve() const {
  if (straight_) return std::make_unique<AcGeLineSeg2d>(a_, b_);
  return std::make_unique<AcGeCircArc2d>(a_, b_, bulge_);
}

bool PatternAdvances(double width, double longDash, double gap, double shortDash) {
  if (!(width > 0.0) || longDash < 0.0 || gap < 0.0 || shortDash < 0.0) return false;
  return longDash + gap + shortDash > 0.0;
}

AcGePoint2dArray CarrierCrossings(const PathSegment& first, const PathSegment& second) {
  AcGePoint2dArray points;
  if (first.straight() && second.straight()) {
    const AcGeVector2d u = first.pointAt(first.length()) - first.pointAt(0.0);
    const AcGeVector2d v = second.pointAt(second.length()) - second.pointAt(0.0);
    // The cross product is measured against both lengths, so the limit applies to the sine of the
    // angle and not to the drawing's size. A segment of no length also ends here.
    if (std::fabs(u.x * v.y - u.y * v.x) <= 1e-12 * u.length() * v.length()) return points;
  }
  // Arcs of one circle coincide along their whole carrier, so there are no separate crossing
  // points to give.
  if (!first.straight() && !second.straight() && first.center().isEqualTo(second.center()) &&
      std::fabs(first.radius() - second.radius()) <= 1e-10)
    return points;
  AcGeIntersect::curves(*first.curve(), true, *second.curve(), true, points);
  return points;
}

// The point is meaningful only when the result is true.
bool SegmentCrossing(const AcGePoint2d& a1, const AcGePoint2d& a2, const AcGePoint2d& b1, const AcGePoint2d& b2,
                     AcGePoint2d& point) {
  return AcGeLineSeg2d(a1, a2).intersectWith(AcGeLineSeg2d(b1, b2), point);
}

}  // namespace plomline
