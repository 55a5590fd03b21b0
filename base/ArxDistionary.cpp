#include "base/ArxDistionary.h"

#include "base/XrecordSlot.h"
#include "db/database.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxDistionary)

namespace {

AcDbObjectId namedObjects() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db ? db->namedObjectsDictionaryId() : AcDbObjectId();
}

AcDbXrecord* openOrAddRecord(const ACHAR* dictName, const ACHAR* key) {
  AcDbObjectId dict = XrecordSlot::findOrAddDictionary(namedObjects(), dictName);
  return dict.isNull() ? nullptr : XrecordSlot::openOrAdd(dict, key);
}

}  // namespace

int ArxDistionary::Arx_AddNamedObjDict(const ACHAR* dictName, const ACHAR* key, resbuf*& chain) {
  AcDbXrecord* xrec = openOrAddRecord(dictName, key);
  return xrec ? XrecordSlot::replace(xrec, chain) : 0;
}

int ArxDistionary::Arx_PasteNamedObjDict(const ACHAR* dictName, const ACHAR* key, resbuf*& chain) {
  AcDbXrecord* xrec = openOrAddRecord(dictName, key);
  return xrec ? XrecordSlot::append(xrec, chain) : 0;
}

int ArxDistionary::Arx_ReadNamedObjDict(const ACHAR* dictName, const ACHAR* key, resbuf*& chain) {
  chain = nullptr;
  AcDbObjectId dict = XrecordSlot::findDictionary(namedObjects(), dictName);
  if (dict.isNull()) return 0;
  AcDbXrecord* xrec = XrecordSlot::openForRead(dict, key);
  return xrec ? XrecordSlot::copyOut(xrec, chain) : 0;
}

int ArxDistionary::Arx_DeleteNamedObjDict(const ACHAR* dictName, const ACHAR* key) {
  AcDbObjectPointer<AcDbDictionary> nod(namedObjects(), AcDb::kForWrite);
  AcDbObjectId dictId;
  if (!nod || !dictName || nod->getAt(dictName, dictId) != Acad::eOk) return 0;
  AcDbObjectPointer<AcDbDictionary> dict(dictId, AcDb::kForWrite);
  if (!dict) return 0;
  int erased = XrecordSlot::eraseEntry(dict, key);
  if (dict->numEntries() == 0 && dict->erase() == Acad::eOk) nod->remove(dictId);
  return erased;
}

int ArxDistionary::Arx_ReadDictRecNameArr(const ACHAR* dictName, CStringArray& names) {
  names.RemoveAll();
  AcDbObjectPointer<AcDbDictionary> dict(XrecordSlot::findDictionary(namedObjects(), dictName), AcDb::kForRead);
  if (!dict) return 0;
  AcDbDictionaryIterator* it = dict->newIterator();
  for (; !it->done(); it->next()) names.Add(it->name());
  delete it;
  return 0;
}
