#include "base/ArxXDict.h"

#include "base/XrecordSlot.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxXDict)

namespace {

AcDbXrecord* openOrAddRecord(AcDbObjectId objId, const ACHAR* key) {
  AcDbObjectId dict;
  {
    AcDbObjectPointer<AcDbObject> obj(objId, AcDb::kForWrite);
    if (!obj) return nullptr;
    if (obj->extensionDictionary().isNull()) obj->createExtensionDictionary();
    dict = obj->extensionDictionary();
  }
  return dict.isNull() ? nullptr : XrecordSlot::openOrAdd(dict, key);
}

}  // namespace

int ArxXDict::Arx_AddObjExtDict(AcDbObjectId objId, const ACHAR* key, resbuf*& chain) {
  AcDbXrecord* xrec = openOrAddRecord(objId, key);
  return xrec ? XrecordSlot::replace(xrec, chain) : 0;
}

int ArxXDict::Arx_PasteObjExtDict(AcDbObjectId objId, const ACHAR* key, resbuf*& chain) {
  AcDbXrecord* xrec = openOrAddRecord(objId, key);
  return xrec ? XrecordSlot::append(xrec, chain) : 0;
}

int ArxXDict::Arx_ReadObjExtDict(AcDbObjectId objId, const ACHAR* key, resbuf*& chain) {
  chain = nullptr;
  AcDbObjectId dict;
  {
    AcDbObjectPointer<AcDbObject> obj(objId, AcDb::kForRead);
    if (!obj) return 0;
    dict = obj->extensionDictionary();
  }
  AcDbXrecord* xrec = XrecordSlot::openForRead(dict, key);
  return xrec ? XrecordSlot::copyOut(xrec, chain) : 0;
}

int ArxXDict::Arx_DeleteObjExtDict(AcDbObjectId objId, const ACHAR* key) {
  AcDbObjectPointer<AcDbObject> obj(objId, AcDb::kForWrite);
  if (!obj) return 0;
  AcDbObjectPointer<AcDbDictionary> dict(obj->extensionDictionary(), AcDb::kForWrite);
  return dict ? XrecordSlot::eraseEntry(dict, key) : 0;
}
