#include "ge/circarc2d.h"

#include <algorithm>
#include <cmath>

#include "ge/bulge.h"
#include "ge/intersect2d.h"
#include "ge/line2d.h"

namespace {

double positiveMod(double a, double m) {
  double r = std::fmod(a, m);
  return r < 0.0 ? r + m : r;
}

}  // namespace

AcGeCircArc2d::AcGeCircArc2d() = default;

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius) { set(center, radius); }

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle, const AcGeVector2d& refVec,
                             bool isClockWise) {
  set(center, radius, startAngle, endAngle, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint) {
  set(startPoint, point, endPoint);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag) {
  set(startPoint, endPoint, bulge, bulgeFlag);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius) {
  return set(center, radius, 0.0, AcGe::kTwoPi);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                                  const AcGeVector2d& refVec, bool isClockWise) {
  center_ = center;
  radius_ = radius;
  refVec_ = refVec.isZeroLength() ? AcGeVector2d::kXAxis : refVec.normal();
  clockwise_ = isClockWise;
  return setAngles(startAngle, endAngle);
}

AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAngle, double endAngle) {
  // A sweep of a whole turn or more, or none at all, is the full circle.
  double sweep = endAngle - startAngle;
  if (sweep >= AcGe::kTwoPi || sweep == 0.0) sweep = AcGe::kTwoPi;
  else sweep = positiveMod(sweep, AcGe::kTwoPi);
  if (sweep == 0.0) sweep = AcGe::kTwoPi;
  startAng_ = positiveMod(startAngle, AcGe::kTwoPi);
  endAng_ = startAng_ + sweep;
  return *this;
}

bool AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint, const AcGeTol& tol) {
  AcGeVector2d a = point - startPoint, b = endPoint - startPoint;
  double cross = a.x * b.y - a.y * b.x;
  if (startPoint.isEqualTo(point, tol) || point.isEqualTo(endPoint, tol) || startPoint.isEqualTo(endPoint, tol)) return false;
  if (std::fabs(cross) <= tol.equalVector() * a.length() * b.length()) return false;
  // Circumcentre relative to the start point.
  double a2 = a.lengthSqrd(), b2 = b.lengthSqrd();
  AcGeVector2d off((b.y * a2 - a.y * b2) / (2.0 * cross), (a.x * b2 - b.x * a2) / (2.0 * cross));
  AcGePoint2d c = startPoint + off;
  bool cw = cross < 0.0;
  center_ = c;
  radius_ = off.length();
  refVec_ = AcGeVector2d::kXAxis;
  clockwise_ = cw;
  setAngles(angleParam(startPoint), angleParam(endPoint));
  return true;
}

bool AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag) {
  double chord = startPoint.distanceTo(endPoint);
  if (!bulgeFlag) bulge = chord > 0.0 ? 2.0 * bulge / chord : 0.0;
  if (bulge == 0.0 || chord == 0.0) return false;
  center_ = AcGeBulge::center(startPoint, endPoint, bulge);
  radius_ = AcGeBulge::radius(startPoint, endPoint, bulge);
  refVec_ = AcGeVector2d::kXAxis;
  clockwise_ = bulge < 0.0;
  double start = angleParam(startPoint);
  setAngles(start, start + std::fabs(AcGeBulge::sweep(bulge)));
  return true;
}

AcGeCircArc2d& AcGeCircArc2d::setRefVec(const AcGeVector2d& refVec) {
  if (!refVec.isZeroLength()) refVec_ = refVec.normal();
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::reverseParam() {
  // Same reference vector, opposite sense: the point at angle θ is now at −θ.
  double s = startAng_, e = endAng_;
  clockwise_ = !clockwise_;
  return setAngles(-e, -s);
}

double AcGeCircArc2d::bulge() const {
  double b = std::tan(0.25 * sweep());
  return clockwise_ ? -b : b;
}

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const {
  return center_ + refVec_ * (radius_ * std::cos(param)) + refVec_.perpVector() * (sense() * radius_ * std::sin(param));
}

AcGeVector2d AcGeCircArc2d::firstDeriv(double param) const {
  return refVec_ * (-radius_ * std::sin(param)) + refVec_.perpVector() * (sense() * radius_ * std::cos(param));
}

AcGeVector2d AcGeCircArc2d::secondDeriv(double param) const { return center_ - evalPoint(param); }

double AcGeCircArc2d::angleParam(const AcGePoint2d& point) const {
  AcGeVector2d d = point - center_;
  double a = std::atan2(sense() * d.dotProduct(refVec_.perpVector()), d.dotProduct(refVec_));
  return startAng_ + positiveMod(a - startAng_, AcGe::kTwoPi);
}

bool AcGeCircArc2d::containsParam(double param, const AcGeTol& tol) const {
  double slack = radius_ > 0.0 ? tol.equalPoint() / radius_ : 0.0;
  double a = startAng_ + positiveMod(param - startAng_, AcGe::kTwoPi);
  return a <= endAng_ + slack || a >= startAng_ + AcGe::kTwoPi - slack;
}

double AcGeCircArc2d::paramOf(const AcGePoint2d& point, const AcGeTol& tol) const {
  if (point.isEqualTo(center_, tol)) return startAng_;
  double a = angleParam(point);
  if (a <= endAng_) return a;
  // Off the arc: the nearer end.
  return point.distanceTo(startPoint()) <= point.distanceTo(endPoint()) ? startAng_ : endAng_;
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& point, const AcGeTol& tol) const {
  return evalPoint(paramOf(point, tol));
}

bool AcGeCircArc2d::isClosed(const AcGeTol& tol) const {
  return radius_ * (AcGe::kTwoPi - sweep()) <= tol.equalPoint();
}

double AcGeCircArc2d::length(double fromParam, double toParam, double) const { return radius_ * std::fabs(toParam - fromParam); }

double AcGeCircArc2d::paramAtLength(double datumParam, double len, double) const {
  return radius_ > 0.0 ? datumParam + len / radius_ : datumParam;
}

bool AcGeCircArc2d::area(double startParam, double endParam, double& value, const AcGeTol&) const {
  double d = endParam - startParam;
  value = sense() * 0.5 * radius_ * radius_ * (d - std::sin(d));
  return true;
}

AcGeExtents2d AcGeCircArc2d::boundBlock() const {
  AcGeExtents2d box;
  box.addPoint(startPoint()).addPoint(endPoint());
  static const AcGeVector2d kDirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (const AcGeVector2d& d : kDirs) {
    AcGePoint2d p = center_ + d * radius_;
    if (angleParam(p) <= endAng_) box.addPoint(p);
  }
  return box;
}

bool AcGeCircArc2d::isInside(const AcGePoint2d& point, const AcGeTol& tol) const {
  return point.distanceTo(center_) < radius_ - tol.equalPoint();
}

bool AcGeCircArc2d::tangent(const AcGePoint2d& point, AcGeLine2d& line, const AcGeTol& tol) const {
  if (!isOn(point, tol)) return false;
  line.set(point, firstDeriv(angleParam(point)));
  return true;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2, const AcGeTol& tol) const {
  return AcGeIntersect::firstTwo(line, *this, count, p1, p2, tol);
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& count, AcGePoint2d& p1, AcGePoint2d& p2, const AcGeTol& tol) const {
  return AcGeIntersect::firstTwo(*this, arc, count, p1, p2, tol);
}
