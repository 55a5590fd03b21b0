#include "db/ucs.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbUCSTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, UCS,
                        AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbUCSTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbUCSTableRecord)
ACDB_REGISTER_CLASS(AcDbUCSTable)

AcDbUCSTableRecord::AcDbUCSTableRecord() = default;

Acad::ErrorStatus AcDbUCSTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbSymbolTableRecord::dxfFields(f);
  f.subclass(L"AcDbUCSTableRecord");
  fileName(f);
  Adesk::Int16 flagBits = 0;
  f.integer(70, flagBits);
  f.point(10, origin_);
  f.vector(11, xAxis_);
  f.vector(12, yAxis_);
  Adesk::Int16 unused = 0;
  f.integer(79, unused);
  double elevation = 0.0;
  f.real(146, elevation);
  return f.filerStatus();
}
