/*
 * Keeps a tree's name in its xdata; writing, reading and the presence test share one record
 * helper, so they agree on application and database.
 */
#include "planting/TreeNameXdata.h"

#include "db/database.h"
#include "pellmark/app_xdata.h"

namespace {

ArxDbgAppXdataX TreeNameRecord() {
  return ArxDbgAppXdataX(kTreeNameApp, acdbHostApplicationServices()->workingDatabase());
}

}  // namespace

int SetTreeNameXdata(AcDbObjectId entity, CString name) {
  // Starts from a fresh record; what the entity already holds is not read first.
  ArxDbgAppXdataX record = TreeNameRecord();
  if (!record.setString(kTreeNameKey, name)) return 0;
  return record.setXdata(entity) == Acad::eOk ? 1 : 0;
}

int GetTreeNameXdata(AcDbObjectId entity, CString& name) {
  name.Empty();
  ArxDbgAppXdataX record = TreeNameRecord();
  if (record.getXdata(entity) != Acad::eOk) return 0;
  return record.getString(kTreeNameKey, name) ? 1 : 0;
}

int HasTreeNameXdata(AcDbObjectId entity) {
  CString name;
  return GetTreeNameXdata(entity, name);
}
