#include "db/ray.h"

#include "ge/ray3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbRay, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RAY, AcDb);
ACDB_REGISTER_CLASS(AcDbRay)

AcDbRay::AcDbRay() = default;

Acad::ErrorStatus AcDbRay::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbRay");
  f.point(10, base_);
  f.vector(11, dir_);
  return f.filerStatus();
}

std::unique_ptr<AcGeCurve3d> AcDbRay::geCurve() const {
  if (dir_.isZeroLength()) return nullptr;
  return std::make_unique<AcGeRay3d>(base_, dir_.normal());
}

Acad::ErrorStatus AcDbRay::getArea(double& area) const {
  area = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subTransformBy(const AcGeMatrix3d& xform) {
  AcGePoint3d second = base_ + dir_;
  base_.transformBy(xform);
  second.transformBy(xform);
  dir_ = second - base_;
  return Acad::eOk;
}
