#include "db/circular_curve.h"

#include <memory>

#include "db/ellipse.h"
#include "ge/circarc3d.h"
#include "ge/ellipArc3d.h"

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

bool AcDbCircularCurve::transformCircle(const AcGeMatrix3d& xform) {
  if (!xform.isUniScaledOrthoIn(normal())) return false;
  const double scale = xform.scaleIn(normal());
  if (!extrusion_.transformBy(xform)) return false;
  center_.transformBy(xform);
  radius_ *= scale;
  return true;
}

// A transform that is not even in the circle's plane makes it an ellipse:
// the ellipse the circle is, carried by the transform.
Acad::ErrorStatus AcDbCircularCurve::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const {
  if (xform.isUniScaledOrthoIn(normal())) return AcDbGeCurveEntity::subGetTransformedCopy(xform, copy);
  copy = nullptr;
  std::unique_ptr<AcGeCurve3d> curve = geCurve();
  auto* arc = dynamic_cast<const AcGeCircArc3d*>(curve.get());
  if (!arc || xform.normalImage(normal()).isZeroLength()) return Acad::eDegenerateGeometry;
  AcGeEllipArc3d image(*arc);
  image.transformBy(xform);
  auto ellipse = std::make_unique<AcDbEllipse>();
  if (Acad::ErrorStatus es = ellipse->set(image); es != Acad::eOk) return es;
  ellipse->setPropertiesFrom(this);
  copy = ellipse.release();
  return Acad::eOk;
}
