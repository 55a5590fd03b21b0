#include "db/ray.h"

#include "db/world_draw.h"
#include "ge/ray3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbRay, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RAY, AcDb);
ACDB_REGISTER_CLASS(AcDbRay)

AcDbRay::AcDbRay() = default;

Acad::ErrorStatus AcDbRay::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  fileLineFields(f, L"AcDbRay");
  return f.filerStatus();
}

std::unique_ptr<AcGeCurve3d> AcDbRay::geCurve() const {
  if (dir_.isZeroLength()) return nullptr;
  return std::make_unique<AcGeRay3d>(base_, dir_.normal());
}

bool AcDbRay::subWorldDraw(AcGiWorldDraw* wd) {
  if (!dir_.isZeroLength()) wd->geometry().ray(base_, base_ + dir_.normal());
  return true;
}
