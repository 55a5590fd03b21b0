#include "db/xline.h"

#include "ge/line3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbXline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, XLINE, AcDb);
ACDB_REGISTER_CLASS(AcDbXline)

AcDbXline::AcDbXline() = default;

Acad::ErrorStatus AcDbXline::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbXline");
  f.point(10, base_);
  f.vector(11, dir_);
  return f.filerStatus();
}

std::unique_ptr<AcGeCurve3d> AcDbXline::geCurve() const {
  if (dir_.isZeroLength()) return nullptr;
  return std::make_unique<AcGeLine3d>(base_, dir_.normal());
}

Acad::ErrorStatus AcDbXline::getArea(double& area) const {
  area = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXline::subTransformBy(const AcGeMatrix3d& xform) {
  AcGePoint3d second = base_ + dir_;
  base_.transformBy(xform);
  second.transformBy(xform);
  dir_ = second - base_;
  return Acad::eOk;
}
