#include "ge/ellipArc3d.h"

#include <cmath>
#include <utility>

AcGeEllipArc3d::AcGeEllipArc3d() = default;

AcGeEllipArc3d::AcGeEllipArc3d(const AcGePoint3d& center, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis, double majorRadius,
                               double minorRadius, double startAngle, double endAngle) {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

AcGeEllipArc3d::AcGeEllipArc3d(const AcGeEllipArc2d& e, const AcGePlane& plane) {
  set(plane.evalPoint(e.center()), plane.evalVector(e.majorAxis()), plane.evalVector(e.minorAxis()), e.majorRadius(), e.minorRadius(),
      e.startAng(), e.endAng());
}

AcGeEllipArc3d::AcGeEllipArc3d(const AcGeCircArc3d& arc) {
  set(arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()), arc.radius(), arc.radius(), arc.startAng(),
      arc.endAng());
}

AcGeEllipArc3d& AcGeEllipArc3d::set(const AcGePoint3d& center, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis,
                                    double majorRadius, double minorRadius, double startAngle, double endAngle) {
  center_ = center;
  major_ = majorAxis.isZeroLength() ? AcGeVector3d::kXAxis : majorAxis.normal();
  // The minor axis is kept perpendicular, on the side it was given.
  AcGeVector3d m = minorAxis - major_ * minorAxis.dotProduct(major_);
  minor_ = m.isZeroLength() ? major_.perpVector() : m.normal();
  a_ = majorRadius;
  b_ = minorRadius;
  return setAngles(startAngle, endAngle);
}

AcGeEllipArc3d& AcGeEllipArc3d::setAngles(double startAngle, double endAngle) {
  AcGeEllipArc2d e;
  e.setAngles(startAngle, endAngle);
  startAng_ = e.startAng();
  endAng_ = e.endAng();
  return *this;
}

AcGePoint3d AcGeEllipArc3d::evalPoint(double t) const { return center_ + major_ * (a_ * std::cos(t)) + minor_ * (b_ * std::sin(t)); }

AcGeVector3d AcGeEllipArc3d::firstDeriv(double t) const { return major_ * (-a_ * std::sin(t)) + minor_ * (b_ * std::cos(t)); }

AcGeVector3d AcGeEllipArc3d::secondDeriv(double t) const { return center_ - evalPoint(t); }

std::vector<double> AcGeEllipArc3d::breakParams() const {
  std::vector<double> out;
  for (int k = 0; k < 9; ++k) out.push_back(k * AcGe::kHalfPi);
  return out;
}

bool AcGeEllipArc3d::isClosed(const AcGeTol& tol) const { return a_ * (AcGe::kTwoPi - (endAng_ - startAng_)) <= tol.equalPoint(); }

bool AcGeEllipArc3d::isPlanar(AcGePlane& plane, const AcGeTol&) const {
  plane = getPlane();
  return true;
}

AcGeExtents3d AcGeEllipArc3d::boundBlock() const {
  AcGeExtents3d box;
  box.addPoint(startPoint()).addPoint(endPoint());
  AcGeEllipArc2d own(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis, AcGeVector2d::kYAxis, a_, b_, startAng_, endAng_);
  for (int i = 0; i < 3; ++i) {
    double theta = std::atan2(b_ * minor_[i], a_ * major_[i]);
    for (double t : {theta, theta + AcGe::kPi})
      if (own.containsParam(t, AcGeTol(0.0, 0.0))) box.addPoint(evalPoint(t));
  }
  return box;
}

// The image of C(t) = c + cos t · A + sin t · B (A, B the semi-axes) is
// c' + cos t · a + sin t · b, with a and b the images of A and B: conjugate
// semi-diameters of the ellipse it is. Its axes lie where |a cos t + b sin t|
// is greatest and least, at t0 with tan 2t0 = 2 a·b / (a·a − b·b), and its
// parameters count from there: an arc's are its own less t0. Images already
// perpendicular (under a similarity) are its axes as they stand.
AcGeCurve3d& AcGeEllipArc3d::transformBy(const AcGeMatrix3d& m) {
  const AcGeVector3d a = m * (major_ * a_), b = m * (minor_ * b_);
  double t0 = 0.0;
  if (std::fabs(a.dotProduct(b)) > 1e-12 * a.length() * b.length())
    t0 = 0.5 * std::atan2(2.0 * a.dotProduct(b), a.dotProduct(a) - b.dotProduct(b));
  AcGeVector3d major = a * std::cos(t0) + b * std::sin(t0);
  AcGeVector3d minor = b * std::cos(t0) - a * std::sin(t0);
  if (minor.length() > major.length() * (1.0 + 1e-12)) {
    t0 += AcGe::kHalfPi;
    std::swap(major, minor);
    minor = -minor;
  }
  // A whole ellipse keeps its angles: shifted, a whole turn would round to less.
  const double shift = endAng_ - startAng_ < AcGe::kTwoPi ? t0 : 0.0;
  return set(m * center_, major, minor, major.length(), minor.length(), startAng_ - shift, endAng_ - shift);
}

double AcGeEllipArc3d::angleParam(const AcGePoint3d& point) const { return toEllipArc2d(getPlane()).angleParam(getPlane().paramOf(point)); }

AcGeEllipArc2d AcGeEllipArc3d::toEllipArc2d(const AcGePlane& plane) const {
  return AcGeEllipArc2d(plane.paramOf(center_), plane.paramOf(major_), plane.paramOf(minor_), a_, b_, startAng_, endAng_);
}
