/*
 * Keeps the curve label data in the drawing itself. The counter and the element records are resbuf
 * lists in named-object dictionaries, with the label as the key of its record, while every label
 * text carries the label in its extended data. A reader therefore goes from a text to its mark and
 * from the mark to the record. The write and read functions come in pairs that must agree on keys,
 * item types and item order.
 */
#include "roads/annotation/CurveRecords.h"

#include "base/ArxDistionary.h"
#include "db/database.h"
#include "db/entname.h"
#include "ed/select_by_application.h"
#include "ed/selset.h"
#include "pellmark/app_xdata.h"
#include "rx/resbuf.h"

namespace {

// These names are saved in drawings; after a change to one, data stored under the old name is no
// longer found.
constexpr const ACHAR* kCounterDict = L"CurveElement";
constexpr const ACHAR* kCounterKey = L"CurveNo";
constexpr const ACHAR* kRecordDict = L"曲线要素";
constexpr const ACHAR* kMarkApp = L"曲线要素文本记号";
constexpr const ACHAR* kMarkKey = L"文本记号";

resbuf* StringItem(const CString& text) {
  resbuf* item = acutNewRb(1);
  acutSetRbString(item, text.GetString());
  return item;
}

// Accepts the integer and real kinds, cutting off decimals, so 7.9 gives 7; a kind that isn't
// numeric gives 0.
short ShortValue(const resbuf& item) {
  switch (resbufValueKind(item.restype)) {
    case ResbufValue::kShort: return item.resval.rint;
    case ResbufValue::kLong: return static_cast<short>(item.resval.rlong);
    case ResbufValue::kInt64: return static_cast<short>(item.resval.rlong64);
    case ResbufValue::kReal: return static_cast<short>(item.resval.rreal);
    default: return 0;
  }
}

CString StringValue(const resbuf& item) {
  if (resbufValueKind(item.restype) != ResbufValue::kString || !item.resval.rstring) return CString();
  return CString(item.resval.rstring);
}

}  // namespace

int SetCurveNumber(int number, CString prefix) {
  // Type 70 holds a 16-bit integer, so the number must fit a short.
  resbuf* head = acutNewRb(70);
  head->resval.rint = static_cast<short>(number);
  head->rbnext = StringItem(prefix);
  // Holds the list for the rest of the function, so that no exit has to release it by hand.
  ResbufChain chain(head);
  resbuf* items = chain.get();
  return ArxDistionary::Arx_AddNamedObjDict(kCounterDict, kCounterKey, items) ? 1 : 0;
}

int GetCurveNumber(int& number, CString& prefix) {
  // Set before the read, so that a drawing without a counter still offers "JD" and 1, even though
  // the result is 0.
  number = 1;
  prefix = L"JD";
  resbuf* items = nullptr;
  if (!ArxDistionary::Arx_ReadNamedObjDict(kCounterDict, kCounterKey, items)) return 0;
  ResbufChain chain(items);
  for (const resbuf* item = chain.get(); item; item = item->rbnext) {
    // Items are told apart by type and not by position; if a type occurs twice, the last item
    // counts.
    if (item->restype == 70) number = ShortValue(*item);
    if (item->restype == 1) prefix = StringValue(*item);
  }
  return 1;
}

int WriteCurveElementRecord(CString label, const CurveElementTexts& texts) {
  const CString* parts[] = {&texts.angle, &texts.radius, &texts.tangent, &texts.length, &texts.external};
  resbuf* head = nullptr;
  // Points at the link to fill next, first the head and then each item's rbnext, so the first item
  // needs no special case.
  resbuf** tail = &head;
  for (const CString* part : parts) {
    *tail = StringItem(*part);
    tail = &(*tail)->rbnext;
  }
  ResbufChain chain(head);
  resbuf* items = chain.get();
  return ArxDistionary::Arx_AddNamedObjDict(kRecordDict, label.GetString(), items) ? 1 : 0;
}

int ReadCurveElementRecord(CString label, CurveElementTexts& texts) {
  // Clearing first means that a short record leaves its later texts empty and a failed read leaves
  // no old values. Items past the fifth are ignored.
  texts = CurveElementTexts();
  resbuf* items = nullptr;
  if (!ArxDistionary::Arx_ReadNamedObjDict(kRecordDict, label.GetString(), items)) return 0;
  ResbufChain chain(items);
  CString* parts[] = {&texts.angle, &texts.radius, &texts.tangent, &texts.length, &texts.external};
  int position = 0;
  for (const resbuf* item = chain.get(); item && position < 5; item = item->rbnext, ++position)
    *parts[position] = StringValue(*item);
  return position > 0 ? 1 : 0;
}

int SetCurveLabelMark(AcDbObjectId entity, CString label) {
  ArxDbgAppXdataX record(kMarkApp, acdbHostApplicationServices()->workingDatabase());
  if (!record.setString(kMarkKey, label.GetString())) return 0;
  return record.setXdata(entity) == Acad::eOk ? 1 : 0;
}

int GetCurveLabelMark(AcDbObjectId entity, CString& label) {
  // Emptied first, so that a caller who ignores the result sees an empty label for an unmarked
  // entity.
  label.Empty();
  ArxDbgAppXdataX record(kMarkApp, acdbHostApplicationServices()->workingDatabase());
  if (record.getXdata(entity) != Acad::eOk) return 0;
  return record.getString(kMarkKey, label) ? 1 : 0;
}

int IsCurveLabel(AcDbObjectId entity) {
  CString label;
  return GetCurveLabelMark(entity, label);
}

void SelectCurveLabelTexts(AcDbObjectIdArray& ids) { ids = korvelSelectByApplication(kMarkApp); }
