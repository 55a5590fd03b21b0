#include "db/minsert.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbMInsertBlock, AcDbBlockReference, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, INSERT,
                        AcDb);
ACDB_REGISTER_CLASS(AcDbMInsertBlock)

Acad::ErrorStatus AcDbMInsertBlock::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  fileReferenceFields(f, L"AcDbMInsertBlock");
  f.integer(70, columns_, static_cast<Adesk::UInt16>(1));
  f.integer(71, rows_, static_cast<Adesk::UInt16>(1));
  f.real(44, columnSpacing_, 0.0);
  f.real(45, rowSpacing_, 0.0);
  return f.filerStatus();
}
