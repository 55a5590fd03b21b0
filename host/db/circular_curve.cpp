#include "db/circular_curve.h"

#include "ge/circarc3d.h"

AcDbCircularCurve::AcDbCircularCurve(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), radius_(radius), normal_(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()) {}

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
  normal_ = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircularCurve::setThickness(double thickness) {
  thickness_ = thickness;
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
  f.real(39, thickness_, 0.0);
  if (f.filerType() == AcDb::kFileFiler) {
    AcGePoint3d ocs = center_;
    if (f.isWriting()) ocs.transformBy(acdbOcsPlane(normal_).worldToPlane());
    f.point(10, ocs);
    f.real(40, radius_);
    f.vector(210, normal_, AcGeVector3d::kZAxis);
    if (f.isReading()) center_ = ocs.transformBy(acdbOcsPlane(normal_).planeToWorld());
  } else {
    f.point(10, center_);
    f.real(40, radius_);
    f.vector(210, normal_, AcGeVector3d::kZAxis);
  }
}

std::unique_ptr<AcGeCircArc3d> AcDbCircularCurve::geArc(double startAngle, double endAngle) const {
  if (!(radius_ > 0.0)) return nullptr;
  AcGePoint3d origin;
  AcGeVector3d u, v;
  acdbOcsPlane(normal_).getCoordSystem(origin, u, v);
  return std::make_unique<AcGeCircArc3d>(center_, normal_, u, radius_, startAngle, endAngle);
}

void AcDbCircularCurve::transformCircle(const AcGeMatrix3d& xform) {
  center_.transformBy(xform);
  AcGeVector3d n = normal_;
  n.transformBy(xform);
  normal_ = n.normal();
  radius_ *= xform.scale();
  thickness_ *= xform.scale();
}
