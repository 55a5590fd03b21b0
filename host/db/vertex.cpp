#include "db/vertex.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbVertex, AcDbEntity);
ACDB_REGISTER_CLASS(AcDbVertex)

AcDbVertex::AcDbVertex() = default;

Acad::ErrorStatus AcDbVertex::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbVertex");
  return f.filerStatus();
}
