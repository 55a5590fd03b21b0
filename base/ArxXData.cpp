#include "base/ArxXData.h"

#include "base/XrecordSlot.h"
#include "db/database.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxXData)

namespace {

resbuf* appItem(const ACHAR* appName) {
  resbuf* item = acutNewRb(1001);
  acutSetRbString(item, appName);
  return item;
}

// The application is registered in the object's own drawing, which need not be the working one.
bool registerApp(const AcDbObject* obj, const ACHAR* appName) {
  return obj->database() && obj->database()->registerApp(appName) == Acad::eOk;
}

int storeXData(AcDbObject* obj, const resbuf* chain) { return obj->setXData(chain) == Acad::eOk ? 1 : 0; }

}  // namespace

int ArxXData::Arx_AddObjXdata(AcDbObjectId objId, const ACHAR* appName, resbuf*& chain) {
  if (!appName) return 0;
  AcDbObjectPointer<AcDbObject> obj(objId, AcDb::kForWrite);
  if (!obj) return 0;
  registerApp(obj, appName);
  resbuf* head = appItem(appName);
  head->rbnext = chain;
  chain = head;
  return storeXData(obj, chain);
}

int ArxXData::Arx_PasteObjXdata(AcDbObjectId objId, const ACHAR* appName, resbuf*& chain) {
  if (!appName) return 0;
  AcDbObjectPointer<AcDbObject> obj(objId, AcDb::kForWrite);
  if (!obj) return 0;
  resbuf* head = obj->xData(appName);
  if (!head) {
    registerApp(obj, appName);
    head = appItem(appName);
  }
  XrecordSlot::lastItem(head)->rbnext = chain;
  chain = head;
  return storeXData(obj, chain);
}

int ArxXData::Arx_ReadObjXdata(AcDbObjectId objId, const ACHAR* appName, resbuf*& chain) {
  chain = nullptr;
  if (!appName) return 0;
  AcDbObjectPointer<AcDbObject> obj(objId, AcDb::kForRead);
  if (!obj) return 0;
  chain = obj->xData(appName);
  return 1;
}

int ArxXData::Arx_DeleteObjXdata(AcDbObjectId objId, const ACHAR* appName) {
  if (!appName) return 0;
  AcDbObjectPointer<AcDbObject> obj(objId, AcDb::kForWrite);
  if (!obj) return 0;
  ResbufChain only(appItem(appName));
  return storeXData(obj, only.get());
}
