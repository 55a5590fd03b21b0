#include "db/regapp.h"

#include "db/database.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        APPID, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbRegAppTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbRegAppTableRecord)
ACDB_REGISTER_CLASS(AcDbRegAppTable)

AcDbRegAppTableRecord::AcDbRegAppTableRecord() = default;

Acad::ErrorStatus AcDbRegAppTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbSymbolTableRecord::dxfFields(f);
  f.subclass(L"AcDbRegAppTableRecord");
  fileName(f);
  Adesk::Int16 flagBits = 0;
  f.integer(70, flagBits);
  return f.filerStatus();
}

int acdbRegApp(const ACHAR* appName) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || !appName) return RTERROR;
  return db->registerApp(appName) == Acad::eOk ? RTNORM : RTERROR;
}
