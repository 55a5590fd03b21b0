#include "common/HatchOrigin.h"

#include "db/database.h"
#include "db/open.h"
#include "pellmark/app_xdata.h"

int SetHatchOriginXdata(AcDbObjectId hatch, CString ucsx, CString ucsy) {
  ArxDbgAppXdataX record(kHatchOriginApp, acdbHostApplicationServices()->workingDatabase());
  AcDbObjectPointer<AcDbObject> object(hatch, AcDb::kForWrite);
  if (object.openStatus() != Acad::eOk) return 0;
  record.getXdata(object.object());
  record.setString(L"UCSX", ucsx);
  record.setString(L"UCSY", ucsy);
  return record.setXdata(object.object()) == Acad::eOk ? 1 : 0;
}

int GetHatchOriginXdata(AcDbObjectId hatch, CString& ucsx, CString& ucsy) {
  ucsx = L"0.0";
  ucsy = L"0.0";
  ArxDbgAppXdataX record(kHatchOriginApp, acdbHostApplicationServices()->workingDatabase());
  AcDbObjectPointer<AcDbObject> object(hatch, AcDb::kForRead, true);
  if (object.openStatus() != Acad::eOk || record.getXdata(object.object()) != Acad::eOk) return 0;
  CString x, y;
  if (!record.getString(L"UCSX", x) || !record.getString(L"UCSY", y)) return 0;
  ucsx = x;
  ucsy = y;
  return 1;
}
