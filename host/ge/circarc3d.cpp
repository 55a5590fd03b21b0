#include "ge/circarc3d.h"

#include <cmath>

AcGeCircArc3d::AcGeCircArc3d() = default;

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) { set(center, normal, radius); }

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                             double startAngle, double endAngle) {
  set(center, normal, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint) {
  set(startPoint, point, endPoint);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGeCircArc2d& arc, const AcGePlane& plane) {
  // A clockwise arc turns counter-clockwise about the reversed normal.
  set(plane.evalPoint(arc.center()), arc.isClockWise() ? -plane.normal() : plane.normal(), plane.evalVector(arc.refVec()), arc.radius(),
      arc.startAng(), arc.endAng());
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  return set(center, n, n.perpVector(), radius, 0.0, AcGe::kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                                  double startAngle, double endAngle) {
  center_ = center;
  normal_ = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  // The reference vector is kept in the plane.
  AcGeVector3d ref = refVec - normal_ * refVec.dotProduct(normal_);
  refVec_ = ref.isZeroLength() ? normal_.perpVector() : ref.normal();
  radius_ = radius;
  return setAngles(startAngle, endAngle);
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAngle, double endAngle) {
  AcGeCircArc2d a(AcGePoint2d::kOrigin, radius_, startAngle, endAngle);
  startAng_ = a.startAng();
  endAng_ = a.endAng();
  return *this;
}

bool AcGeCircArc3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint, const AcGeTol& tol) {
  AcGeVector3d n = (point - startPoint).crossProduct(endPoint - startPoint);
  if (n.isZeroLength(tol)) return false;
  AcGePlane plane(startPoint, n);
  AcGeCircArc2d arc;
  if (!arc.set(plane.paramOf(startPoint), plane.paramOf(point), plane.paramOf(endPoint), tol)) return false;
  // The normal is chosen so that the three points run counter-clockwise.
  AcGePoint3d c = plane.evalPoint(arc.center());
  set(c, n, startPoint - c, arc.radius(), 0.0, arc.sweep());
  return true;
}

AcGeCircArc2d AcGeCircArc3d::inOwnPlane() const {
  AcGeCircArc2d a;
  a.set(AcGePoint2d::kOrigin, radius_, startAng_, endAng_);
  return a;
}

double AcGeCircArc3d::angleParam(const AcGePoint3d& point) const {
  AcGeVector3d d = point - center_;
  return inOwnPlane().angleParam(AcGePoint2d(d.dotProduct(refVec_), d.dotProduct(normal_.crossProduct(refVec_))));
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const {
  return center_ + refVec_ * (radius_ * std::cos(param)) + normal_.crossProduct(refVec_) * (radius_ * std::sin(param));
}

AcGeVector3d AcGeCircArc3d::firstDeriv(double param) const {
  return refVec_ * (-radius_ * std::sin(param)) + normal_.crossProduct(refVec_) * (radius_ * std::cos(param));
}

AcGeVector3d AcGeCircArc3d::secondDeriv(double param) const { return center_ - evalPoint(param); }

double AcGeCircArc3d::paramOf(const AcGePoint3d& point, const AcGeTol& tol) const {
  AcGeVector3d d = point - center_;
  return inOwnPlane().paramOf(AcGePoint2d(d.dotProduct(refVec_), d.dotProduct(normal_.crossProduct(refVec_))), tol);
}

bool AcGeCircArc3d::isClosed(const AcGeTol& tol) const { return inOwnPlane().isClosed(tol); }

bool AcGeCircArc3d::isPlanar(AcGePlane& plane, const AcGeTol&) const {
  plane = getPlane();
  return true;
}

double AcGeCircArc3d::length(double fromParam, double toParam, double) const { return radius_ * std::fabs(toParam - fromParam); }

double AcGeCircArc3d::paramAtLength(double datumParam, double len, double) const {
  return radius_ > 0.0 ? datumParam + len / radius_ : datumParam;
}

AcGeExtents3d AcGeCircArc3d::boundBlock() const {
  AcGeExtents3d box;
  box.addPoint(startPoint()).addPoint(endPoint());
  AcGeVector3d perp = normal_.crossProduct(refVec_);
  // Along each world axis the extremes are at θ = atan2(perp_i, ref_i) and θ + π.
  for (int i = 0; i < 3; ++i) {
    double theta = std::atan2(perp[i], refVec_[i]);
    for (double a : {theta, theta + AcGe::kPi}) {
      AcGePoint3d p = evalPoint(a);
      if (inOwnPlane().containsParam(a, AcGeTol(0.0, 0.0))) box.addPoint(p);
    }
  }
  return box;
}

AcGeCurve3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
  AcGeVector3d perp = normal_.crossProduct(refVec_);
  AcGePoint3d c = m * center_;
  AcGeVector3d r = (m * (center_ + refVec_ * radius_)) - c;
  AcGeVector3d q = (m * (center_ + perp * radius_)) - c;
  center_ = c;
  radius_ = r.length();
  refVec_ = r.normal();
  // A mirroring turns the sense; the normal follows so that angles still
  // run from ref towards the image of the old perpendicular.
  normal_ = r.crossProduct(q).normal();
  return *this;
}

AcGeCircArc2d AcGeCircArc3d::toArc2d(const AcGePlane& plane) const {
  bool flipped = normal_.dotProduct(plane.normal()) < 0.0;
  return AcGeCircArc2d(plane.paramOf(center_), radius_, startAng_, endAng_, plane.paramOf(refVec_), flipped);
}
