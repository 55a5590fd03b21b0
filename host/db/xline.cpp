/*
 * Files an unbounded line, and turns its base point and direction into a curve or a drawn
 * primitive, with the direction scaled to unit length for both.
 */
#include "db/xline.h"

#include "db/world_draw.h"
#include "ge/line3d.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbXline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, XLINE, AcDb);
ACDB_REGISTER_CLASS(AcDbXline)

AcDbXline::AcDbXline() = default;

Acad::ErrorStatus AcDbXline::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbCurve::dxfFields(f); es != Acad::eOk) return es;
  fileLineFields(f, L"AcDbXline");
  return f.filerStatus();
}

std::unique_ptr<AcGeCurve3d> AcDbXline::geCurve() const {
  // A zero direction has no unit vector.
  if (dir_.isZeroLength()) return nullptr;
  return std::make_unique<AcGeLine3d>(base_, dir_.normal());
}

bool AcDbXline::subWorldDraw(AcGiWorldDraw* wd) {
  // With a zero direction nothing is drawn, yet the result is still true.
  if (!dir_.isZeroLength()) wd->geometry().xline(base_, base_ + dir_.normal());
  return true;
}
