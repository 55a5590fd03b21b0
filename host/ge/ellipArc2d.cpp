#include "ge/ellipArc2d.h"

#include <cmath>

#include "ge/circarc2d.h"
#include "ge/intersect2d.h"
#include "ge/linear_ent2d.h"

AcGeEllipArc2d::AcGeEllipArc2d() = default;

AcGeEllipArc2d::AcGeEllipArc2d(const AcGePoint2d& center, const AcGeVector2d& majorAxis, const AcGeVector2d& minorAxis, double majorRadius,
                               double minorRadius) {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius);
}

AcGeEllipArc2d::AcGeEllipArc2d(const AcGePoint2d& center, const AcGeVector2d& majorAxis, const AcGeVector2d& minorAxis, double majorRadius,
                               double minorRadius, double startAngle, double endAngle) {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

AcGeEllipArc2d::AcGeEllipArc2d(const AcGeCircArc2d& arc) {
  const AcGeVector2d side = arc.isClockWise() ? -arc.refVec().perpVector() : arc.refVec().perpVector();
  set(arc.center(), arc.refVec(), side, arc.radius(), arc.radius(), arc.startAng(), arc.endAng());
}

AcGeEllipArc2d& AcGeEllipArc2d::set(const AcGePoint2d& center, const AcGeVector2d& majorAxis, const AcGeVector2d& minorAxis,
                                    double majorRadius, double minorRadius, double startAngle, double endAngle) {
  center_ = center;
  major_ = majorAxis.isZeroLength() ? AcGeVector2d::kXAxis : majorAxis.normal();
  // Only the side of the minor axis counts: it is kept perpendicular.
  double side = major_.x * minorAxis.y - major_.y * minorAxis.x;
  minor_ = side < 0.0 ? -major_.perpVector() : major_.perpVector();
  a_ = majorRadius;
  b_ = minorRadius;
  return setAngles(startAngle, endAngle);
}

AcGeEllipArc2d& AcGeEllipArc2d::setAngles(double startAngle, double endAngle) {
  AcGeCircArc2d a(AcGePoint2d::kOrigin, 1.0, startAngle, endAngle);
  startAng_ = a.startAng();
  endAng_ = a.endAng();
  return *this;
}

bool AcGeEllipArc2d::isClockWise() const { return major_.x * minor_.y - major_.y * minor_.x < 0.0; }

AcGePoint2d AcGeEllipArc2d::evalPoint(double t) const { return center_ + major_ * (a_ * std::cos(t)) + minor_ * (b_ * std::sin(t)); }

AcGeVector2d AcGeEllipArc2d::firstDeriv(double t) const { return major_ * (-a_ * std::sin(t)) + minor_ * (b_ * std::cos(t)); }

AcGeVector2d AcGeEllipArc2d::secondDeriv(double t) const { return center_ - evalPoint(t); }

std::vector<double> AcGeEllipArc2d::breakParams() const {
  // The ends of the axes, where curvature peaks on a flat ellipse.
  std::vector<double> out;
  for (int k = 0; k < 9; ++k) out.push_back(k * AcGe::kHalfPi);
  return out;
}

bool AcGeEllipArc2d::isClosed(const AcGeTol& tol) const { return a_ * (AcGe::kTwoPi - (endAng_ - startAng_)) <= tol.equalPoint(); }

bool AcGeEllipArc2d::area(double startParam, double endParam, double& value, const AcGeTol&) const {
  // The affine image of a circular segment: ab/2 · (Δ − sin Δ).
  double d = endParam - startParam;
  value = (isClockWise() ? -0.5 : 0.5) * a_ * b_ * (d - std::sin(d));
  return true;
}

AcGeExtents2d AcGeEllipArc2d::boundBlock() const {
  AcGeExtents2d box;
  box.addPoint(startPoint()).addPoint(endPoint());
  for (int i = 0; i < 2; ++i) {
    double theta = std::atan2(b_ * minor_[i], a_ * major_[i]);
    for (double t : {theta, theta + AcGe::kPi})
      if (containsParam(t, AcGeTol(0.0, 0.0))) box.addPoint(evalPoint(t));
  }
  return box;
}

double AcGeEllipArc2d::angleParam(const AcGePoint2d& point) const {
  AcGeVector2d l = local(point);
  double t = std::atan2(l.y / b_, l.x / a_);
  double r = std::fmod(t - startAng_, AcGe::kTwoPi);
  if (r < 0.0) r += AcGe::kTwoPi;
  return startAng_ + r;
}

bool AcGeEllipArc2d::containsParam(double param, const AcGeTol& tol) const {
  double slack = a_ > 0.0 ? tol.equalPoint() / a_ : 0.0;
  double r = std::fmod(param - startAng_, AcGe::kTwoPi);
  if (r < 0.0) r += AcGe::kTwoPi;
  double t = startAng_ + r;
  return t <= endAng_ + slack || t >= startAng_ + AcGe::kTwoPi - slack;
}

double AcGeEllipArc2d::implicitValue(const AcGePoint2d& point) const {
  AcGeVector2d l = local(point);
  return (l.x / a_) * (l.x / a_) + (l.y / b_) * (l.y / b_) - 1.0;
}

int AcGeEllipArc2d::lineParams(const AcGePoint2d& origin, const AcGeVector2d& vector, double t[2], const AcGeTol& tol) const {
  if (vector.isZeroLength() || a_ <= 0.0 || b_ <= 0.0) return 0;
  // In unit-circle coordinates (u/a, v/b) the line stays a line.
  AcGeVector2d o = local(origin);
  AcGeVector2d d(vector.dotProduct(major_), vector.dotProduct(minor_));
  AcGeVector2d os(o.x / a_, o.y / b_), ds(d.x / a_, d.y / b_);
  double A = ds.lengthSqrd(), B = 2.0 * os.dotProduct(ds), C = os.lengthSqrd() - 1.0;
  double tm = -B / (2.0 * A);
  double disc = B * B - 4.0 * A * C;
  double half = disc > 0.0 ? std::sqrt(disc) / (2.0 * A) : 0.0;
  // A near miss or two points closer than the tolerance count as touching.
  if (disc <= 0.0 || half * vector.length() * 2.0 <= tol.equalPoint()) {
    AcGePoint2d p = origin + vector * tm;
    AcGeVector2d l = local(p);
    double grad = 2.0 * std::hypot(l.x / (a_ * a_), l.y / (b_ * b_));
    if (grad == 0.0 || std::fabs(implicitValue(p)) / grad > tol.equalPoint()) return 0;
    t[0] = tm;
    return 1;
  }
  t[0] = tm - half;
  t[1] = tm + half;
  return 2;
}

bool AcGeEllipArc2d::intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2, const AcGeTol& tol) const {
  return AcGeIntersect::firstTwo(line, *this, count, p1, p2, tol);
}
