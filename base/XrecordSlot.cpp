#include "base/XrecordSlot.h"

namespace XrecordSlot {

AcDbXrecord* openOrAdd(AcDbObjectId dictId, const ACHAR* key) {
  if (!key) return nullptr;
  AcDbObjectPointer<AcDbDictionary> dict(dictId, AcDb::kForWrite);
  if (!dict) return nullptr;
  AcDbObjectId id;
  if (dict->getAt(key, id) == Acad::eOk) {
    AcDbXrecord* xrec = nullptr;
    return acdbOpenObject(xrec, id, AcDb::kForWrite) == Acad::eOk ? xrec : nullptr;
  }
  auto* made = new AcDbXrecord();
  if (dict->setAt(key, made, id) != Acad::eOk) {
    delete made;
    return nullptr;
  }
  return made;
}

AcDbXrecord* openForRead(AcDbObjectId dictId, const ACHAR* key) {
  if (!key) return nullptr;
  AcDbObjectPointer<AcDbDictionary> dict(dictId, AcDb::kForRead);
  AcDbObjectId id;
  if (!dict || dict->getAt(key, id) != Acad::eOk) return nullptr;
  AcDbXrecord* xrec = nullptr;
  return acdbOpenObject(xrec, id, AcDb::kForRead) == Acad::eOk ? xrec : nullptr;
}

AcDbObjectId findOrAddDictionary(AcDbObjectId ownerId, const ACHAR* name) {
  if (!name) return AcDbObjectId();
  AcDbObjectPointer<AcDbDictionary> owner(ownerId, AcDb::kForWrite);
  if (!owner) return AcDbObjectId();
  AcDbObjectId id;
  if (owner->getAt(name, id) == Acad::eOk) {
    AcDbObjectPointer<AcDbDictionary> existing(id, AcDb::kForRead);
    return existing ? id : AcDbObjectId();
  }
  auto* made = new AcDbDictionary();
  if (owner->setAt(name, made, id) != Acad::eOk) {
    delete made;
    return AcDbObjectId();
  }
  made->close();
  return id;
}

AcDbObjectId findDictionary(AcDbObjectId ownerId, const ACHAR* name) {
  if (!name) return AcDbObjectId();
  AcDbObjectPointer<AcDbDictionary> owner(ownerId, AcDb::kForRead);
  AcDbObjectId id;
  if (!owner || owner->getAt(name, id) != Acad::eOk) return AcDbObjectId();
  AcDbObjectPointer<AcDbDictionary> found(id, AcDb::kForRead);
  return found ? id : AcDbObjectId();
}

int replace(AcDbXrecord* xrec, const resbuf* chain) {
  Acad::ErrorStatus es = xrec->setFromRbChain(chain);
  xrec->close();
  return es == Acad::eOk ? 1 : 0;
}

int append(AcDbXrecord* xrec, resbuf*& chain) {
  resbuf* stored = nullptr;
  xrec->rbChain(&stored);
  if (stored) {
    lastItem(stored)->rbnext = chain;
    chain = stored;
  }
  return replace(xrec, chain);
}

int copyOut(AcDbXrecord* xrec, resbuf*& chain) {
  Acad::ErrorStatus es = xrec->rbChain(&chain);
  xrec->close();
  return es == Acad::eOk ? 1 : 0;
}

int eraseEntry(AcDbDictionary* dict, const ACHAR* key) {
  AcDbObjectId id;
  if (!key || dict->getAt(key, id) != Acad::eOk) return 0;
  AcDbObjectPointer<AcDbXrecord> xrec(id, AcDb::kForWrite);
  // An entry of another kind is not ours to remove.
  if (!xrec || xrec->erase() != Acad::eOk) return 0;
  dict->remove(key);
  return 1;
}

resbuf* lastItem(resbuf* chain) {
  while (chain && chain->rbnext) chain = chain->rbnext;
  return chain;
}

}  // namespace XrecordSlot
