#include "db/keptentities.h"

#include "db/drawn_extents.h"
#include "db/mline_drawing.h"
#include "db/unmarked_records.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb3dSolid, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, 3DSOLID, AcDb);
ACRX_DXF_DEFINE_MEMBERS(AcDbMline, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, MLINE, AcDb);
ACDB_REGISTER_CLASS(AcDb3dSolid)
ACDB_REGISTER_CLASS(AcDbMline)

namespace {
// A file's record without subclass markers is kept with them, as its type's
// later form has them.
Acad::ErrorStatus fileKept(AcDbDxfFiler& f, std::wstring_view dxfType, AcDbProxyGroups& data) {
  if (f.isWriting()) {
    data.writeTo(f);
    return f.filerStatus();
  }
  if (f.filerType() == AcDb::kFileFiler) acdbPlaceSubclassMarkers(dxfType, f);
  data.takeUnread(f);
  return f.filerStatus();
}
}  // namespace

Acad::ErrorStatus AcDb3dSolid::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  return fileKept(f, L"3DSOLID", data_);
}

Acad::ErrorStatus AcDbMline::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  return fileKept(f, L"MLINE", data_);
}

bool AcDbMline::subWorldDraw(AcGiWorldDraw* wd) {
  acdbDrawMline(*this, data_, wd);
  return true;
}

Acad::ErrorStatus AcDbMline::subGetGeomExtents(AcDbExtents& extents) const {
  korvel::DrawnExtents drawn;
  acdbDrawMline(*this, data_, &drawn);
  if (drawn.extents().isEmpty()) return Acad::eInvalidExtents;
  extents = drawn.extents();
  return Acad::eOk;
}
