#include "db/circle.h"

#include <algorithm>
#include <cmath>

#include "db/arc.h"
#include "ge/circarc3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, CIRCLE, AcDb);
ACDB_REGISTER_CLASS(AcDbCircle)

AcDbCircle::AcDbCircle() = default;

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), radius_(radius), normal_(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()) {}

// The file holds the centre in object coordinates.
Acad::ErrorStatus AcDbCircle::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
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
  return f.filerStatus();
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
  center_ = center;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
  if (!(radius > 0.0)) return Acad::eInvalidInput;
  radius_ = radius;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  normal_ = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
  thickness_ = thickness;
  return Acad::eOk;
}

double AcDbCircle::circumference() const { return AcGe::kTwoPi * radius_; }

std::unique_ptr<AcGeCurve3d> AcDbCircle::geCurve() const {
  if (!(radius_ > 0.0)) return nullptr;
  AcGePoint3d origin;
  AcGeVector3d u, v;
  acdbOcsPlane(normal_).getCoordSystem(origin, u, v);
  return std::make_unique<AcGeCircArc3d>(center_, normal_, u, radius_, 0.0, AcGe::kTwoPi);
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
  area = AcGe::kPi * radius_ * radius_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  if (!(radius_ + offsetDist > 0.0)) return Acad::eInvalidOffset;
  auto* copy = AcDbCircle::cast(clone());
  copy->radius_ = radius_ + offsetDist;
  offsetCurves.append(copy);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  if (params.isEmpty()) return Acad::eInvalidInput;
  std::vector<double> cuts;
  for (double p : params) cuts.push_back(std::fmod(std::fmod(p, AcGe::kTwoPi) + AcGe::kTwoPi, AcGe::kTwoPi));
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a < 1e-12; }), cuts.end());
  for (size_t i = 0; i < cuts.size(); ++i) {
    double from = cuts[i], to = i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + AcGe::kTwoPi;
    auto* arc = new AcDbArc(center_, normal_, radius_, from, to);
    arc->setPropertiesFrom(this);
    arc->setThickness(thickness_);
    curves.append(arc);
  }
  return Acad::eOk;
}

// Turning a circle about means turning its normal over.
Acad::ErrorStatus AcDbCircle::reverseCurve() {
  normal_ = -normal_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& xform) {
  if (!xform.isUniScaledOrtho()) return Acad::eNotApplicable;
  center_.transformBy(xform);
  AcGeVector3d n = normal_;
  n.transformBy(xform);
  normal_ = n.normal();
  radius_ *= xform.scale();
  thickness_ *= xform.scale();
  return Acad::eOk;
}
