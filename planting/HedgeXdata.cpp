/*
 * Writes and reads an entity's hedge record through a record object built afresh for each call, so
 * no state is carried from one entity to the next; the readers empty their output texts before the
 * lookup, so an early failure leaves no text from an earlier call.
 */
#include "planting/HedgeXdata.h"

#include "db/database.h"
#include "pellmark/app_xdata.h"

namespace {

ArxDbgAppXdataX HedgeRecord() { return ArxDbgAppXdataX(kHedgeApp, acdbHostApplicationServices()->workingDatabase()); }

// The entity's hedge record; false when it cannot be opened.
bool ReadHedgeRecord(AcDbObjectId id, ArxDbgAppXdataX& record) { return record.getXdata(id) == Acad::eOk; }

// One key's text; 1 when the record holds it.
int GetHedgeKey(AcDbObjectId id, const wchar_t* key, CString& value) {
  value.Empty();
  ArxDbgAppXdataX record = HedgeRecord();
  if (!ReadHedgeRecord(id, record)) return 0;
  return record.getString(key, value) ? 1 : 0;
}

}  // namespace

int SetHedgeXdata(AcDbObjectId id, CString type, CString length, CString width) {
  ArxDbgAppXdataX record = HedgeRecord();
  record.setString(kHedgeTypeKey, type);
  record.setString(kHedgeLengthKey, length);
  record.setString(kHedgeWidthKey, width);
  return record.setXdata(id) == Acad::eOk ? 1 : 0;
}

int GetHedgeTypeAndLength(AcDbObjectId id, CString& type, CString& length) {
  type.Empty();
  length.Empty();
  ArxDbgAppXdataX record = HedgeRecord();
  // The kind alone decides the result: without it the length is not looked up, while a record with
  // a kind but no length still gives 1.
  if (!ReadHedgeRecord(id, record) || !record.getString(kHedgeTypeKey, type)) return 0;
  record.getString(kHedgeLengthKey, length);
  return 1;
}

int GetHedgeWidth(AcDbObjectId id, CString& width) { return GetHedgeKey(id, kHedgeWidthKey, width); }

int IsHedge(AcDbObjectId id) {
  CString type;
  return GetHedgeKey(id, kHedgeTypeKey, type);
}
