#include "db/circular_curve.h"

#include <cmath>
#include <utility>

#include "db/ellipse.h"
#include "ge/circarc3d.h"

AcDbCircularCurve::AcDbCircularCurve(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), radius_(radius) {
  if (!normal.isZeroLength()) extrusion_.setNormal(normal.normal());
}

Acad::ErrorStatus AcDbCircularCurve::setCenter(const AcGePoint3d& center) {
  center_ = center;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::setRadius(double radius) {
  if (!(radius > 0.0)) return Acad::eInvalidInput;
  radius_ = radius;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  extrusion_.setNormal(normal.normal());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::setThickness(double thickness) {
  extrusion_.setThickness(thickness);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  if (!(radius_ + offsetDist > 0.0)) return Acad::eInvalidOffset;
  auto* copy = static_cast<AcDbCircularCurve*>(clone());
  copy->radius_ = radius_ + offsetDist;
  offsetCurves.append(copy);
  return Acad::eOk;
}

void AcDbCircularCurve::fileCircleFields(AcDbDxfFiler& f) {
  f.subclass(L"AcDbCircle");
  extrusion_.fileThickness(f);
  if (f.filerType() == AcDb::kFileFiler) {
    AcGePoint3d ocs = center_;
    if (f.isWriting()) ocs.transformBy(acdbOcsPlane(normal()).worldToPlane());
    f.point(10, ocs);
    f.real(40, radius_);
    extrusion_.fileNormal(f);
    if (f.isReading()) center_ = ocs.transformBy(acdbOcsPlane(normal()).planeToWorld());
  } else {
    f.point(10, center_);
    f.real(40, radius_);
    extrusion_.fileNormal(f);
  }
}

std::unique_ptr<AcGeCircArc3d> AcDbCircularCurve::geArc(double startAngle, double endAngle) const {
  if (!(radius_ > 0.0)) return nullptr;
  AcGePoint3d origin;
  AcGeVector3d u, v;
  acdbOcsPlane(normal()).getCoordSystem(origin, u, v);
  return std::make_unique<AcGeCircArc3d>(center_, normal(), u, radius_, startAngle, endAngle);
}

void AcDbCircularCurve::transformCircle(const AcGeMatrix3d& xform) {
  center_.transformBy(xform);
  AcGeVector3d n = normal();
  n.transformBy(xform);
  extrusion_.set(n.normal(), thickness() * xform.scale());
  radius_ *= xform.scale();
}

// The image of C(θ) = c + cos θ · u + sin θ · v is c' + cos θ · a + sin θ · b
// (a, b the images of u, v). Its major axis lies at the θ0 where
// |a cos θ + b sin θ| is greatest, tan 2θ0 = 2 a·b / (a·a − b·b); the ellipse
// angles count from there, so they are the arc's angles less θ0.
Acad::ErrorStatus AcDbCircularCurve::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const {
  if (xform.isUniScaledOrtho()) return AcDbGeCurveEntity::subGetTransformedCopy(xform, copy);
  copy = nullptr;
  std::unique_ptr<AcGeCurve3d> curve = geCurve();
  auto* arc = dynamic_cast<const AcGeCircArc3d*>(curve.get());
  if (!arc) return Acad::eDegenerateGeometry;
  AcGeVector3d a = xform * (arc->refVec() * arc->radius());
  AcGeVector3d b = xform * (arc->normal().crossProduct(arc->refVec()) * arc->radius());
  AcGeVector3d normal = a.crossProduct(b);
  if (normal.isZeroLength()) return Acad::eDegenerateGeometry;
  double theta0 = 0.5 * std::atan2(2.0 * a.dotProduct(b), a.dotProduct(a) - b.dotProduct(b));
  AcGeVector3d major = a * std::cos(theta0) + b * std::sin(theta0);
  AcGeVector3d minor = b * std::cos(theta0) - a * std::sin(theta0);
  if (minor.length() > major.length()) {
    theta0 += 0.5 * AcGe::kPi;
    std::swap(major, minor);
    minor = -minor;
  }
  double start = 0.0, end = AcGe::kTwoPi;
  if (!arc->isClosed()) {
    start = arc->startAng() - theta0;
    end = arc->endAng() - theta0;
  }
  auto* ellipse = new AcDbEllipse(xform * arc->center(), normal.normal(), major, minor.length() / major.length(), start, end);
  ellipse->setPropertiesFrom(this);
  copy = ellipse;
  return Acad::eOk;
}
