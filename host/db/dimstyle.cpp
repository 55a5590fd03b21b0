#include "db/dimstyle.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        0, DIMSTYLE, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbDimStyleTableRecord)
ACDB_REGISTER_CLASS(AcDbDimStyleTable)

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() = default;

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbSymbolTableRecord::dxfFields(f);
  f.subclass(L"AcDbDimStyleTableRecord");
  fileName(f);
  Adesk::Int16 flagBits = 0;
  f.integer(70, flagBits);
  return f.filerStatus();
}
