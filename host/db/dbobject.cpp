#include "db/dbobject.h"

#include <cstring>
#include <cwchar>
#include <memory>

#include "db/database.h"
#include "db/dictionary.h"
#include "db/names.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject);

namespace {

bool isAppItem(const resbuf* rb) { return rb && rb->restype == AcDb::kDxfRegAppName; }

bool appIs(const resbuf* rb, const ACHAR* app) {
  return isAppItem(rb) && rb->resval.rstring && acdbNamesEqual(rb->resval.rstring, app);
}

// Copies items [from, until) of a chain.
resbuf* copyRun(const resbuf* from, const resbuf* until) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const resbuf* rb = from; rb && rb != until; rb = rb->rbnext) {
    resbuf single = *rb;
    single.rbnext = nullptr;
    resbuf* dup = acutDupRb(&single);
    *tail = dup;
    tail = &dup->rbnext;
  }
  return head;
}

const resbuf* nextApp(const resbuf* rb) {
  for (rb = rb ? rb->rbnext : nullptr; rb && !isAppItem(rb);) rb = rb->rbnext;
  return rb;
}

// Bytes an xdata item takes in a drawing, for the 16 KB limit per object.
size_t itemSize(const resbuf* rb) {
  switch (resbufValueKind(rb->restype)) {
    case ResbufValue::kString:
      return 2 + (rb->resval.rstring ? std::wcslen(rb->resval.rstring) : 0);
    case ResbufValue::kPoint:
      return 24;
    case ResbufValue::kReal:
      return 8;
    case ResbufValue::kShort:
      return 2;
    case ResbufValue::kLong:
      return 4;
    case ResbufValue::kBinary:
      return 1 + static_cast<size_t>(rb->resval.rbinary.clen);
    default:
      return 8;
  }
}

constexpr size_t kXdataLimit = 16383;

// A copy of the chain in one block: its nodes in order, then their strings,
// then their binary chunks, each node linked to the next.
std::unique_ptr<std::byte[]> packChain(const resbuf* chain) {
  if (!chain) return nullptr;
  size_t nodes = 0, strings = 0, binary = 0;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    ++nodes;
    const ResbufValue kind = resbufValueKind(rb->restype);
    if (kind == ResbufValue::kString && rb->resval.rstring)
      strings += (std::wcslen(rb->resval.rstring) + 1) * sizeof(ACHAR);
    if (kind == ResbufValue::kBinary && rb->resval.rbinary.buf && rb->resval.rbinary.clen > 0)
      binary += static_cast<size_t>(rb->resval.rbinary.clen);
  }
  std::unique_ptr<std::byte[]> block(new std::byte[nodes * sizeof(resbuf) + strings + binary]);
  auto* node = reinterpret_cast<resbuf*>(block.get());
  std::byte* text = block.get() + nodes * sizeof(resbuf);
  std::byte* bytes = text + strings;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext, ++node) {
    *node = *rb;
    node->rbnext = rb->rbnext ? node + 1 : nullptr;
    switch (resbufValueKind(rb->restype)) {
      case ResbufValue::kString: {
        if (!rb->resval.rstring) break;
        const size_t size = (std::wcslen(rb->resval.rstring) + 1) * sizeof(ACHAR);
        node->resval.rstring = reinterpret_cast<ACHAR*>(text);
        std::memcpy(text, rb->resval.rstring, size);
        text += size;
        break;
      }
      case ResbufValue::kBinary:
        node->resval.rbinary.buf = nullptr;
        if (!rb->resval.rbinary.buf || rb->resval.rbinary.clen <= 0) break;
        node->resval.rbinary.buf = reinterpret_cast<char*>(bytes);
        std::memcpy(bytes, rb->resval.rbinary.buf, static_cast<size_t>(rb->resval.rbinary.clen));
        bytes += rb->resval.rbinary.clen;
        break;
      default:
        break;
    }
  }
  return block;
}

}  // namespace

AcDbObject::AcDbObject() = default;

AcDbObject::~AcDbObject() = default;

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId owner) {
  ownerId_ = owner;
  return Acad::eOk;
}

bool AcDbObject::isUndoing() const {
  AcDbDatabase* db = database();
  return db && db->isUndoing();
}

AcDb::OpenMode AcDbObject::openMode() const {
  if (!stub_ || writer_) return AcDb::kForWrite;
  return readers_ > 0 ? AcDb::kForRead : AcDb::kNotOpen;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  if (!stub_ || writer_) return Acad::eOk;
  if (readers_ == 0) return Acad::eNotOpenForRead;
  if (readers_ > 1) return Acad::eHadMultipleReaders;
  if (Acad::ErrorStatus es = database()->beforeWriteOpen(stub_); es != Acad::eOk) return es;
  readers_ = 0;
  writer_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (!stub_) return Acad::eOk;
  if (!writer_) return Acad::eNotOpenForWrite;
  writer_ = false;
  readers_ = 1;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::close() {
  if (!stub_) return Acad::eOk;
  if (writer_) {
    writer_ = false;
    return Acad::eOk;
  }
  if (readers_ > 0) --readers_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subErase(bool) { return Acad::eOk; }

void AcDbObject::getOwnedIds(AcDbObjectIdArray&) const {}

void AcDbObject::moveUnfiledStateFrom(AcDbObject&) {}

void AcDbObject::subAddedToDatabase() {}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (!stub_) return Acad::eNotInDatabase;
  if (!writer_) return Acad::eNotOpenForWrite;
  if (stub_->erased == erasing) return erasing ? Acad::eWasErased : Acad::eOk;
  if (Acad::ErrorStatus es = subErase(erasing); es != Acad::eOk) return es;
  // Not copied when opened: the journal copies it now, with what it owns.
  if (journalsOwnChanges()) {
    database()->setErasedWithJournal(objectId(), erasing);
    return Acad::eOk;
  }
  AcDbObjectIdArray owned;
  getOwnedIds(owned);
  if (AcDbObjectId dict = extensionDictionary(); !dict.isNull()) owned.append(dict);
  for (const AcDbObjectId& id : owned) database()->setErasedWithJournal(id, erasing);
  stub_->erased = erasing;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::handOverTo(AcDbObject* newObject, bool keepXData, bool keepExtDict) {
  if (!newObject) return Acad::eNullObjectPointer;
  if (!stub_) return Acad::eNotInDatabase;
  if (!writer_) return Acad::eNotOpenForWrite;
  if (newObject->isDatabaseResident() || newObject == this) return Acad::eIllegalReplacement;
  AcDbStub* stub = stub_;
  newObject->ownerId_ = ownerId_;
  newObject->setPersistentReactorsRaw(persistentReactorIds());
  if (keepXData) newObject->xdata_ = packChain(xdataRaw());
  if (keepExtDict) newObject->setExtensionDictionaryRaw(extensionDictionary());
  newObject->attachStub(stub);
  newObject->setOpenState(0, true);
  stub->object = newObject;
  stub_ = nullptr;
  writer_ = true;
  readers_ = 0;
  return Acad::eOk;
}

resbuf* AcDbObject::xData(const ACHAR* app) const {
  if (!app) return acutDupRb(xdataRaw());
  for (const resbuf* rb = xdataRaw(); rb; rb = nextApp(rb))
    if (appIs(rb, app)) return copyRun(rb, nextApp(rb));
  return nullptr;
}

bool AcDbObject::hasXData(const ACHAR* app) const {
  for (const resbuf* rb = xdataRaw(); rb; rb = nextApp(rb))
    if (appIs(rb, app)) return true;
  return false;
}

void AcDbObject::setXDataRaw(resbuf* chain) {
  xdata_ = packChain(chain);
  acutRelRb(chain);
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* chain) {
  if (!chain) return Acad::eOk;
  if (!isAppItem(chain)) return Acad::eInvalidInput;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    if (!isAppItem(rb)) continue;
    if (!rb->resval.rstring || !*rb->resval.rstring) return Acad::eInvalidInput;
    if (database() && !database()->isRegisteredApp(rb->resval.rstring)) return Acad::eRegappIdNotFound;
  }
  // Build the new chain: applications not named keep their data, in order;
  // named ones are replaced (or dropped when given no items).
  resbuf* result = nullptr;
  resbuf** tail = &result;
  auto appendRun = [&tail](const resbuf* from, const resbuf* until) {
    resbuf* run = copyRun(from, until);
    *tail = run;
    while (*tail) tail = &(*tail)->rbnext;
  };
  auto namedInChain = [chain](const resbuf* app) {
    for (const resbuf* rb = chain; rb; rb = nextApp(rb))
      if (acdbNamesEqual(rb->resval.rstring, app->resval.rstring)) return true;
    return false;
  };
  for (const resbuf* rb = xdataRaw(); rb; rb = nextApp(rb))
    if (!namedInChain(rb)) appendRun(rb, nextApp(rb));
  for (const resbuf* rb = chain; rb; rb = nextApp(rb))
    if (rb->rbnext && !isAppItem(rb->rbnext)) appendRun(rb, nextApp(rb));
  size_t size = 0;
  for (const resbuf* rb = result; rb; rb = rb->rbnext) size += itemSize(rb);
  if (size > kXdataLimit) {
    acutRelRb(result);
    return Acad::eXdataSizeExceeded;
  }
  setXDataRaw(result);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
  if (!stub_) return Acad::eNotInDatabase;
  if (const AcDbObjectId dict = extensionDictionary(); !dict.isNull() && !dict.isErased()) return Acad::eAlreadyInDb;
  auto* dict = new AcDbDictionary();
  dict->setOwnerIdRaw(objectId());
  dict->setHardOwner(true);
  AcDbObjectId dictId;
  Acad::ErrorStatus es = database()->addAcDbObject(dictId, dict);
  if (es != Acad::eOk) {
    delete dict;
    return es;
  }
  dict->addPersistentReactor(objectId());
  dict->close();
  setExtensionDictionaryRaw(dictId);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
  if (extensionDictionary().isNull()) return Acad::eOk;
  AcDbDictionary* dict = nullptr;
  if (acdbOpenObject(dict, extensionDictionary(), AcDb::kForWrite) != Acad::eOk) return Acad::eInvalidInput;
  if (dict->numEntries() > 0) {
    dict->close();
    return Acad::eNotApplicable;
  }
  dict->erase();
  dict->close();
  setExtensionDictionaryRaw(AcDbObjectId());
  return Acad::eOk;
}

AcDbObject::Attachments& AcDbObject::attachments() {
  if (!attachments_) attachments_ = std::make_unique<Attachments>();
  return *attachments_;
}

void AcDbObject::setExtensionDictionaryRaw(AcDbObjectId dict) {
  if (attachments_ || !dict.isNull()) attachments().extDict = dict;
}

const AcDbObjectIdArray& AcDbObject::persistentReactorIds() const {
  static const AcDbObjectIdArray none;
  return attachments_ ? attachments_->reactors : none;
}

void AcDbObject::setPersistentReactorsRaw(const AcDbObjectIdArray& ids) {
  if (attachments_ || !ids.isEmpty()) attachments().reactors = ids;
}

void AcDbObject::addPersistentReactor(AcDbObjectId reactor) {
  if (!reactor.isNull() && !hasPersistentReactor(reactor)) attachments().reactors.append(reactor);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactor) {
  return attachments_ && attachments_->reactors.remove(reactor) ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
  return filer ? filer->filerStatus() : Acad::eNullObjectPointer;
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
  return filer ? filer->filerStatus() : Acad::eNullObjectPointer;
}

// The host's own classes file everything through their DXF description, so
// the base of the dwg stream is empty; module classes add their data after it.
Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
  return filer ? filer->filerStatus() : Acad::eNullObjectPointer;
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
  return filer ? filer->filerStatus() : Acad::eNullObjectPointer;
}

Acad::ErrorStatus AcDbObject::getObjectBirthVersion(AcDb::AcDbDwgVersion& version,
                                                    AcDb::MaintenanceReleaseVersion& maintenance) const {
  version = AcDb::kDHL_1027;
  maintenance = AcDb::kMReleaseCurrent;
  return Acad::eOk;
}

// The host's own classes (application "AcDb") have no dwg stream of their own.
static bool isHostClass(const AcRxClass* cls) {
  const ACHAR* app = cls->appName();
  return app && app[0] == L'A' && app[1] == L'c' && app[2] == L'D' && app[3] == L'b' && app[4] == 0;
}

void AcDbObject::fileOut(const AcDbObject* obj, AcDbDxfFiler& filer) {
  obj->dxfOutFields(&filer);
  if (isHostClass(obj->isA())) return;
  const ACHAR* className = obj->isA()->name();
  size_t marker = filer.groups().size();
  filer.appendText(AcDb::kDxfSubclass, className);
  AcDbDxfDwgFiler dwg(filer);
  obj->dwgOutFields(&dwg);
  if (filer.groups().size() == marker + 1) filer.groups().pop_back();
}

Acad::ErrorStatus AcDbObject::fileIn(AcDbObject* obj, AcDbDxfFiler& filer) {
  filer.rewind();
  Acad::ErrorStatus es = obj->dxfInFields(&filer);
  if (isHostClass(obj->isA())) return es;
  int marker = filer.findSubclass(obj->isA()->name(), true);
  if (marker < 0 || es != Acad::eOk) return es;
  size_t begin = static_cast<size_t>(marker) + 1, end = begin;
  while (end < filer.groups().size() && filer.groups()[end].code != AcDb::kDxfSubclass) ++end;
  filer.setScope(begin, end);
  // The stream's groups may already have been taken by a DXF description of
  // the same name; the dwg reader takes them in order again.
  for (size_t k = begin; k < end; ++k) filer.groups()[k].consumed = false;
  AcDbDxfDwgFiler dwg(filer);
  Acad::ErrorStatus dwgStatus = obj->dwgInFields(&dwg);
  return dwgStatus == Acad::eEndOfFile ? Acad::eOk : dwgStatus;
}

AcRxObject* AcDbObject::clone() const {
  AcRxObject* made = isA()->create();
  auto* copy = AcDbObject::cast(made);
  if (!copy) {
    delete made;
    return nullptr;
  }
  AcDbDxfFiler filer(AcDbDxfFiler::Mode::kWriting, AcDb::kCopyFiler, database());
  fileOut(this, filer);
  filer.setMode(AcDbDxfFiler::Mode::kReading);
  fileIn(copy, filer);
  copy->xdata_ = packChain(xdataRaw());
  return copy;
}

void AcDbObject::copyBookkeepingFrom(const AcDbObject& other) {
  ownerId_ = other.ownerId_;
  setExtensionDictionaryRaw(other.extensionDictionary());
  setPersistentReactorsRaw(other.persistentReactorIds());
  xdata_ = packChain(other.xdataRaw());
}
