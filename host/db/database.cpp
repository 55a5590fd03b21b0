/*
 * Keeps a drawing's objects in stubs found by handle, and carries a database through its life:
 * adding, erasing, name lookup, standard contents, reading and saving. An object enters through
 * addObject, which gives it a stub and tells the undo journal and the spatial index;
 * addAcDbObject, appendEntity and the make functions build on that. An existing object must pass
 * beforeWriteOpen or setErasedWithJournal before it changes, so that the journal gets its old
 * state. ensureDefaults needs the tables before the layouts, since each layout is tied to a space
 * block. Reading and saving share a stamp of the file on disk, by which a later save notices a
 * change made elsewhere.
 */
#include "db/database.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "db/database_list.h"
#include "db/drawing_format.h"
#include "db/layout.h"
#include "db/names.h"
#include "db/open.h"
#include "db/saved_drawing_files.h"
#include "db/session_drawing.h"
#include "rx/text_codec.h"
#include "ui/write_failure.h"
#include "win/file_lock.h"
#include "win/paths.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject);

// One instance serves the whole process, built on the first call, so the working database set
// through it is the same for every caller.
AcDbHostApplicationServices* acdbHostApplicationServices() {
  static AcDbHostApplicationServices services;
  return &services;
}

namespace {

// The output pointer is nulled before anything can fail, so a caller never sees an old value
// beside an error. A null id, such as that of a table not made yet, is answered here without
// trying to open it.
template <typename T>
Acad::ErrorStatus openAs(T*& out, AcDbObjectId id, AcDb::OpenMode mode) {
  out = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  return acdbOpenObject(out, id, mode);
}

AcDbObject* makeDictionary() { return new AcDbDictionary(); }

// The databases of the process. Never destroyed: a database may outlive main.
struct DatabaseList {
  std::mutex lock;
  std::vector<AcDbDatabase*> all;
};

DatabaseList& databaseList() {
  static auto* list = new DatabaseList();
  return *list;
}

}  // namespace

// The list is copied under the lock, but the lock is gone when the caller walks the copy. The
// caller must see to it that the databases outlive the walk.
std::vector<AcDbDatabase*> korvelAllDatabases() {
  DatabaseList& list = databaseList();
  std::lock_guard<std::mutex> hold(list.lock);
  return list.all;
}

// Takes the database off the list while it lives on, so korvelAllDatabases no longer gives it. The
// erase in its destructor then finds nothing and does no harm.
void korvelKeepAsItIs(AcDbDatabase* db) {
  DatabaseList& list = databaseList();
  std::lock_guard<std::mutex> hold(list.lock);
  std::erase(list.all, db);
}

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) {
  {
    // The inner scope lets go of the lock before the defaults are built. The mutex is not
    // recursive, so code run from there that asked for the list would otherwise block on its own
    // thread.
    DatabaseList& list = databaseList();
    std::lock_guard<std::mutex> hold(list.lock);
    list.all.push_back(this);
  }
  if (buildDefaultDrawing) ensureDefaults();
}

AcDbDatabase::~AcDbDatabase() {
  // The host must not be left with a pointer to a dead working database. The list's lock is taken
  // only after destroyAll, so the objects' destructors run without it.
  if (acdbHostApplicationServices()->workingDatabase() == this)
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  destroyAll();
  DatabaseList& list = databaseList();
  std::lock_guard<std::mutex> hold(list.lock);
  std::erase(list.all, this);
}

// The index, the cached space ids and the journal refer to stubs, so they are emptied while the
// stubs still exist. The table ids and current settings are left as they are: swapContents
// overwrites them afterwards, and in the destructor they no longer matter.
void AcDbDatabase::destroyAll() {
  spatialIndex_.invalidate();
  modelSpace_.setNull();
  paperSpace_.setNull();
  journal_.clear();
  for (AcDbStub& stub : stubs_) {
    delete stub.object;
    // Nulled at once, so that an object destroyed later that looks through this stub finds no
    // object instead of a freed one.
    stub.object = nullptr;
  }
  stubs_.clear();
  byHandle_.clear();
}

// ---- Objects ----

// The seed stays past every handle in use; past the last handle there is,
// it wraps to 0, which stands for none left.
AcDbStub* AcDbDatabase::stubForHandle(AcDbHandle handle) {
  // A handle already known gives its old stub, so no handle has two. With the seed at 0x10, handle
  // 0x2A moves it to 0x2B, while handle 0x5 leaves it alone. Ids and byHandle_ keep the stub's
  // address, so stubs_ must be a container whose elements stay in place as it grows.
  if (AcDbStub* known = byHandle_.find(handle.value())) return known;
  AcDbStub& stub = stubs_.emplace_back();
  stub.database = this;
  stub.handle = handle;
  byHandle_.insert(&stub);
  if (nextHandle_ != 0 && handle.value() >= nextHandle_) nextHandle_ = handle.value() + 1;
  return &stub;
}

// Takes the seed itself as the handle, which moves the seed on by one. The stub has no object yet,
// and the result is null when no handle is left.
AcDbStub* AcDbDatabase::newStub() { return hasHandleLeft() ? stubForHandle(AcDbHandle(nextHandle_)) : nullptr; }

// Puts an object on a stub that exists already. Unlike addObject it neither checks the numbers,
// nor writes to the journal, nor calls subAddedToDatabase.
void AcDbDatabase::attachRaw(AcDbStub* stub, AcDbObject* obj) {
  stub->object = obj;
  obj->attachStub(stub);
  obj->setOpenState(0, false);
  spatialIndex_.noteChanged(stub);
}

// Reactors hear only of an object that got in. appendEntity calls addObject instead, so that it
// can tell them after the block lists the entity.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj) {
  Acad::ErrorStatus es = addObject(id, obj);
  if (es == Acad::eOk) notifyAppended(obj);
  return es;
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) {
  // A null reactor or one already listed is passed over, so a reactor added twice is still told
  // once and needs one removal.
  if (reactor && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end())
    reactors_.push_back(reactor);
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

// A reactor may remove itself (or another) while it is told.
void AcDbDatabase::notifyAppended(const AcDbObject* obj) {
  // The walk goes over a copy, because adding or removing a reactor would invalidate iterators
  // into reactors_. Each one is looked up again before its call, since one removed meanwhile may
  // be destroyed. A reactor added meanwhile hears from the next object on.
  std::vector<AcDbDatabaseReactor*> told = reactors_;
  for (AcDbDatabaseReactor* r : told)
    if (std::find(reactors_.begin(), reactors_.end(), r) != reactors_.end()) r->objectAppended(this, obj);
}

namespace {

// Whether every number of the object's data is finite: a coordinate, length
// or angle that is not a number never enters the drawing. The object is filed
// into one filer kept for every add, so that its groups are not grown from
// nothing each time: a drawing of many entities would otherwise churn the
// allocator with every one.
bool holdsOnlyFiniteNumbers(const AcDbObject* obj, AcDbDatabase* db) {
  // Kept per thread, so that databases filled on different threads do not share a filer or its
  // flag.
  static thread_local AcDbDxfFiler kept(AcDbDxfFiler::Mode::kWriting, AcDb::kUndoFiler);
  static thread_local bool inUse = false;
  AcDbDxfFiler fresh(AcDbDxfFiler::Mode::kWriting, AcDb::kUndoFiler);
  // An object whose filing adds another object gets a filer of its own.
  AcDbDxfFiler& filer = inUse ? fresh : kept;
  // Only the outermost call clears the flag. If a nested call did, a second nested one would take
  // the kept filer while the outer object is still being filed into it.
  const bool outer = !inUse;
  inUse = true;
  filer.reset(AcDbDxfFiler::Mode::kWriting);
  filer.setDatabase(db);
  AcDbObject::fileOut(obj, filer);
  if (outer) inUse = false;
  // Infinity is refused as well as not-a-number. Only real and point groups are looked at; groups
  // of other kinds pass.
  for (const AcDbDxfGroup& g : filer.groups())
    if ((g.kind == AcDbDxfKind::kReal || g.kind == AcDbDxfKind::kPoint) &&
        !(std::isfinite(g.v[0]) && std::isfinite(g.v[1]) && std::isfinite(g.v[2])))
      return false;
  return true;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::addObject(AcDbObjectId& id, AcDbObject* obj) {
  // The refusals come before the object or the database is touched, so on an error the object
  // still belongs to the caller, who may delete it. An object with two parts needs three handles
  // left, its own included.
  id.setNull();
  if (!obj) return Acad::eNullObjectPointer;
  if (obj->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!holdsOnlyFiniteNumbers(obj, this)) return Acad::eInvalidInput;
  // No handle is left for the object, or for its parts.
  if (!hasHandlesLeft(1 + obj->handlesForParts())) return Acad::eOutOfRange;
  AcDbStub* stub = newStub();
  stub->object = obj;
  obj->attachStub(stub);
  // The object stays in its newly added state; callers end that with close(), or with
  // setOpenState(0, false) as the make functions do.
  obj->setOpenState(0, true);
  journal_.recordCreated(stub);
  spatialIndex_.noteChanged(stub);
  id = AcDbObjectId(stub);
  // Comes last, when the object has its stub and id, and the handles for its parts are known to be
  // there.
  obj->subAddedToDatabase();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle) {
  id.setNull();
  if (handle.isNull()) return Acad::eNullHandle;
  if (AcDbStub* known = byHandle_.find(handle.value())) {
    id = AcDbObjectId(known);
    return Acad::eOk;
  }
  // With createIfNotFound, an unknown handle gets a stub without an object, so that an object can
  // be referred to before it exists. Code that follows such an id must expect a null object.
  if (!createIfNotFound) return Acad::eUnknownHandle;
  id = AcDbObjectId(stubForHandle(handle));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::appendEntity(AcDbBlockTableRecord* block, AcDbEntity* entity, AcDbObjectId& id) {
  // A layer or linetype the entity already has is kept; only a null one is filled in, from the
  // current setting or else from layer 0 and ByLayer. Both pointers must be non-null.
  if (entity->layerId().isNull()) entity->setLayer(clayer_.isNull() ? layerZero() : clayer_, false, true);
  if (entity->linetypeId().isNull()) entity->setLinetype(celtype_.isNull() ? byLayerLinetype() : celtype_, false);
  entity->setOwnerIdRaw(block->objectId());
  // The owner is set before this, so the entity is already filed with it. When the add fails, the
  // block does not list the entity, and the caller still owns it.
  if (Acad::ErrorStatus es = addObject(id, entity); es != Acad::eOk) return es;
  block->appendEntityRaw(id);
  notifyAppended(entity);
  return Acad::eOk;
}

// Copies an object by filing it out and reading the same groups back into a new object of its
// class. The result is null when that class cannot make a database object; what it made instead is
// deleted.
std::unique_ptr<AcDbObject> AcDbDatabase::snapshot(const AcDbObject* obj) const {
  AcRxObject* made = obj->isA()->create();
  std::unique_ptr<AcDbObject> copy(AcDbObject::cast(made));
  if (!copy) {
    delete made;
    return nullptr;
  }
  AcDbDxfFiler filer(AcDbDxfFiler::Mode::kWriting, AcDb::kUndoFiler, const_cast<AcDbDatabase*>(this));
  AcDbObject::fileOut(obj, filer);
  filer.setMode(AcDbDxfFiler::Mode::kReading);
  AcDbObject::fileIn(copy.get(), filer);
  copy->copyBookkeepingFrom(*obj);
  return copy;
}

// Must run before the object changes, because the copy taken here is the state undo returns to.
// Once a stub is recorded, further opens take no new copy, so the earliest state is the one kept.
// The locked-layer check comes first, so a refused open leaves no record.
Acad::ErrorStatus AcDbDatabase::beforeWriteOpen(AcDbStub* stub) {
  if (!stub->object) return Acad::ePermanentlyErased;
  if (korvel::writeLockedOut(stub->object)) return Acad::eOnLockedLayer;
  bool journaled = journal_.isRecording() && !journal_.isRecorded(stub) && !stub->object->journalsOwnChanges();
  if (journaled) journal_.recordModified(stub, snapshot(stub->object), stub->erased);
  spatialIndex_.noteChanged(stub);
  return Acad::eOk;
}

void AcDbDatabase::setErasedWithJournal(AcDbObjectId id, bool erased) {
  AcDbStub* stub = id.stub();
  // Stops at an object already in the wanted state. As the flag is set before the recursion below,
  // objects that own each other in a ring do not recurse without end.
  if (!stub || !stub->object || stub->erased == erased) return;
  if (journal_.isRecording() && !journal_.isRecorded(stub))
    journal_.recordModified(stub, snapshot(stub->object), stub->erased);
  // The owned ids are gathered before the flag changes, and the extension dictionary is added by
  // hand, so that it goes and comes back with its owner.
  AcDbObjectIdArray owned;
  stub->object->getOwnedIds(owned);
  if (!stub->object->extensionDictionary().isNull()) owned.append(stub->object->extensionDictionary());
  stub->erased = erased;
  spatialIndex_.noteChanged(stub);
  for (const AcDbObjectId& sub : owned) setErasedWithJournal(sub, erased);
}

bool AcDbDatabase::undoLastGroup() { return journal_.undoLastGroup(); }

AcDbObjectIdArray AcDbDatabase::takeRedraws() {
  AcDbObjectIdArray out = std::move(redraws_);
  // A moved-from array is valid, but its contents are not promised, so it is set to an empty one.
  // A second call in a row therefore gives nothing.
  redraws_ = AcDbObjectIdArray();
  return out;
}

// ---- Tables ----

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& t, AcDb::OpenMode m) { return openAs(t, tables_[kBlocks], m); }
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& t, AcDb::OpenMode m) { return openAs(t, tables_[kLayers], m); }
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& t, AcDb::OpenMode m) {
  return openAs(t, tables_[kLinetypes], m);
}
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& t, AcDb::OpenMode m) {
  return openAs(t, tables_[kTextStyles], m);
}
Acad::ErrorStatus AcDbDatabase::getUCSTable(AcDbUCSTable*& t, AcDb::OpenMode m) { return openAs(t, tables_[kUcs], m); }
Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& t, AcDb::OpenMode m) { return openAs(t, tables_[kViews], m); }
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& t, AcDb::OpenMode m) {
  return openAs(t, tables_[kViewports], m);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& t, AcDb::OpenMode m) {
  return openAs(t, tables_[kRegApps], m);
}
Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& t, AcDb::OpenMode m) {
  return openAs(t, tables_[kDimStyles], m);
}
Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& d, AcDb::OpenMode m) {
  return openAs(d, nod_, m);
}
// The id is looked up in the named objects dictionary at each call; when the entry is missing it
// is null, and openAs answers eNullObjectId.
Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& d, AcDb::OpenMode m) {
  return openAs(d, groupDictionaryId(), m);
}
Acad::ErrorStatus AcDbDatabase::getLayoutDictionary(AcDbDictionary*& d, AcDb::OpenMode m) {
  return openAs(d, layoutDictionaryId(), m);
}

AcDbObjectId AcDbDatabase::dictionaryEntry(AcDbObjectId dict, const ACHAR* key) const {
  if (!dict.isValid()) return {};
  auto* d = AcDbDictionary::cast(dict.stub()->object);
  AcDbObjectId id;
  if (d) d->getAt(key, id);
  return id;
}

AcDbObjectId AcDbDatabase::groupDictionaryId() const { return dictionaryEntry(nod_, L"ACAD_GROUP"); }
AcDbObjectId AcDbDatabase::layoutDictionaryId() const { return dictionaryEntry(nod_, L"ACAD_LAYOUT"); }

// Reads the table straight from its stub instead of opening it, so a lookup works while someone
// has the table open. No table and no such name both give a null id.
static AcDbObjectId lookupIn(AcDbObjectId table, std::wstring_view name) {
  if (!table.isValid()) return {};
  auto* t = AcDbSymbolTable::cast(table.stub()->object);
  return t ? t->lookup(name) : AcDbObjectId();
}

// Asked for with every entity written, so the answer is kept while it stays live.
AcDbObjectId AcDbDatabase::modelSpaceId() const {
  // The kept id is looked up again when it was never filled, when its block was erased, or when it
  // belongs to another database. The function is const but may write this cache.
  if (!modelSpace_.isValid() || modelSpace_.isErased() || modelSpace_.database() != this)
    modelSpace_ = lookupIn(tables_[kBlocks], ACDB_MODEL_SPACE);
  return modelSpace_;
}
AcDbObjectId AcDbDatabase::paperSpaceId() const {
  if (!paperSpace_.isValid() || paperSpace_.isErased() || paperSpace_.database() != this)
    paperSpace_ = lookupIn(tables_[kBlocks], ACDB_PAPER_SPACE);
  return paperSpace_;
}
AcDbObjectId AcDbDatabase::byLayerLinetype() const { return lookupIn(tables_[kLinetypes], L"ByLayer"); }
AcDbObjectId AcDbDatabase::byBlockLinetype() const { return lookupIn(tables_[kLinetypes], L"ByBlock"); }
AcDbObjectId AcDbDatabase::continuousLinetype() const { return lookupIn(tables_[kLinetypes], L"Continuous"); }
AcDbObjectId AcDbDatabase::layerZero() const { return lookupIn(tables_[kLayers], L"0"); }

AcDbObjectId AcDbDatabase::layerIdForName(std::wstring_view name, bool createIfMissing) {
  AcDbObjectId id = lookupIn(tables_[kLayers], name);
  // An existing layer is returned without judging its name; only a name about to be created must
  // be valid. A null id means not found, not a valid name, or not creatable. The name is copied to
  // a wstring because makeRecord needs a terminated string, which a view need not be.
  if (!id.isNull() || !createIfMissing || !acdbIsValidSymbolName(name, false)) return id;
  return makeRecord(kLayers, new AcDbLayerTableRecord(), std::wstring(name).c_str());
}

AcDbObjectId AcDbDatabase::linetypeIdForName(std::wstring_view name, bool createIfMissing) {
  AcDbObjectId id = lookupIn(tables_[kLinetypes], name);
  if (!id.isNull() || !createIfMissing || !acdbIsValidSymbolName(name, false)) return id;
  return makeRecord(kLinetypes, new AcDbLinetypeTableRecord(), std::wstring(name).c_str());
}

AcDbObjectId AcDbDatabase::textStyleIdForName(std::wstring_view name, bool createIfMissing) {
  AcDbObjectId id = lookupIn(tables_[kTextStyles], name);
  if (!id.isNull() || !createIfMissing || !acdbIsValidSymbolName(name, false)) return id;
  return makeRecord(kTextStyles, new AcDbTextStyleTableRecord(), std::wstring(name).c_str());
}

bool AcDbDatabase::isRegisteredApp(const ACHAR* name) const {
  return name && !lookupIn(tables_[kRegApps], name).isNull();
}

Acad::ErrorStatus AcDbDatabase::registerApp(const ACHAR* name) {
  if (!name || !acdbIsValidSymbolName(name, false)) return Acad::eInvalidInput;
  // Registering a name twice is a success that changes nothing. Otherwise the record belongs to
  // the table once add succeeds and is only closed; until then it belongs to this function, which
  // frees it. The table is closed either way.
  if (isRegisteredApp(name)) return Acad::eOk;
  AcDbRegAppTable* table = nullptr;
  if (Acad::ErrorStatus es = getRegAppTable(table, AcDb::kForWrite); es != Acad::eOk) return es;
  auto* record = new AcDbRegAppTableRecord();
  record->setName(name);
  Acad::ErrorStatus es = table->add(record);
  if (es == Acad::eOk)
    record->close();
  else
    delete record;
  table->close();
  return es;
}

// ---- Current settings ----

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layer) {
  // The layer must be live and in this very database, as entities appended later take its id
  // unchecked. A frozen layer cannot be made current.
  if (!layer.isValid() || layer.isErased() || layer.database() != this) return Acad::eInvalidInput;
  auto* record = AcDbLayerTableRecord::cast(layer.stub()->object);
  if (!record) return Acad::eWrongObjectType;
  if (record->isFrozen()) return Acad::eInvalidLayer;
  clayer_ = layer;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId linetype) {
  if (!linetype.isValid() || linetype.isErased() || !AcDbLinetypeTableRecord::cast(linetype.stub()->object))
    return Acad::eInvalidInput;
  celtype_ = linetype;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCecolor(const AcCmColor& color) {
  cecolor_ = color;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCeltscale(double scale) {
  // Written as a negated comparison so that not-a-number is refused too; scale <= 0.0 would be
  // false for it and let it through.
  if (!(scale > 0.0)) return Acad::eInvalidInput;
  celtscale_ = scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCelweight(AcDb::LineWeight weight) {
  celweight_ = weight;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId style) {
  if (!style.isValid() || style.isErased() || !AcDbTextStyleTableRecord::cast(style.stub()->object))
    return Acad::eInvalidInput;
  textstyle_ = style;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setUcsname(AcDbObjectId ucs) {
  // A null id is accepted and means no named UCS; any other must lead to a live UCS record.
  if (!ucs.isNull() && (!ucs.isValid() || ucs.isErased() || !AcDbUCSTableRecord::cast(ucs.stub()->object)))
    return Acad::eInvalidInput;
  ucsname_ = ucs;
  return Acad::eOk;
}

// The fallback also covers a variable that holds another type: an integer stored under the name is
// not converted.
static double headerReal(const AcDbHeaderValue* v, double fallback) {
  if (!v) return fallback;
  if (const double* d = std::get_if<double>(&v->value)) return *d;
  return fallback;
}

double AcDbDatabase::ltscale() const { return headerReal(headerVariable(L"$LTSCALE"), 1.0); }

Acad::ErrorStatus AcDbDatabase::setLtscale(double scale) {
  if (!(scale > 0.0)) return Acad::eInvalidInput;
  // Stored as a double, the type headerReal looks for, so ltscale() reads back what was set here.
  setHeaderVariable(L"$LTSCALE", {40, scale});
  return Acad::eOk;
}

int AcDbDatabase::pdmode() const {
  const AcDbHeaderValue* v = headerVariable(L"$PDMODE");
  const Adesk::Int64* mode = v ? std::get_if<Adesk::Int64>(&v->value) : nullptr;
  // The value is kept in 64 bits, so it is limited before the cast: 5000000000 gives 2147483647
  // and not its lower bits. A missing variable gives 0.
  return mode ? static_cast<int>(std::clamp<Adesk::Int64>(*mode, INT_MIN, INT_MAX)) : 0;
}

double AcDbDatabase::pdsize() const { return headerReal(headerVariable(L"$PDSIZE"), 0.0); }

double AcDbDatabase::textsize() const { return headerReal(headerVariable(L"$TEXTSIZE"), 2.5); }

Acad::ErrorStatus AcDbDatabase::setTextsize(double size) {
  if (!(size > 0.0)) return Acad::eInvalidInput;
  setHeaderVariable(L"$TEXTSIZE", {40, size});
  return Acad::eOk;
}

// The name goes through acdbNameKey here and in setHeaderVariable, so both must keep using it to
// meet at one entry. The pointer leads into header_ and must not be kept across swapContents.
const AcDbHeaderValue* AcDbDatabase::headerVariable(const std::wstring& name) const {
  auto it = header_.find(acdbNameKey(name));
  return it == header_.end() ? nullptr : &it->second;
}

void AcDbDatabase::setHeaderVariable(const std::wstring& name, AcDbHeaderValue value) {
  header_[acdbNameKey(name)] = std::move(value);
}

// ---- A new drawing ----

// The ones below give the object to the database, or free it when the
// database cannot take it.
AcDbObjectId AcDbDatabase::makeTable(AcDbSymbolTable* table) {
  AcDbObjectId id;
  if (addAcDbObject(id, table) != Acad::eOk) {
    delete table;
    return {};
  }
  table->setOpenState(0, false);
  return id;
}

AcDbObjectId AcDbDatabase::makeRecord(int which, AcDbSymbolTableRecord* record, const ACHAR* name) {
  // The table must be there before the record is added, or the record would be in the database
  // with no table listing it.
  auto* table = tables_[which].isValid() ? AcDbSymbolTable::cast(tables_[which].stub()->object) : nullptr;
  if (!table) {
    delete record;
    return {};
  }
  // Name and owner are set before the add, because reactors are told during it. At that moment the
  // table does not list the record yet; that follows only after the add has succeeded.
  record->setNameRaw(name);
  record->setOwnerIdRaw(tables_[which]);
  AcDbObjectId id;
  if (addAcDbObject(id, record) != Acad::eOk) {
    delete record;
    return {};
  }
  record->setOpenState(0, false);
  table->appendRecordRaw(id);
  record->setDefaultsForDatabase(this);
  return id;
}

AcDbObjectId AcDbDatabase::ensureDictionaryEntry(AcDbObjectId dict, const ACHAR* key, AcDbObject* (*make)()) {
  AcDbObjectId id = dictionaryEntry(dict, key);
  // An entry of another kind is not replaced but answered with a null id, on which ensureDefaults
  // gives up. Past this line, dict must lead to a real dictionary, since its cast is used
  // unchecked below.
  if (!id.isNull()) return AcDbDictionary::cast(id.stub()->object) ? id : AcDbObjectId();
  AcDbObject* obj = make();
  obj->setOwnerIdRaw(dict);
  if (addAcDbObject(id, obj) != Acad::eOk) {
    delete obj;
    return {};
  }
  obj->setOpenState(0, false);
  obj->addPersistentReactor(dict);
  AcDbDictionary::cast(dict.stub()->object)->setAtRaw(key, id);
  return id;
}

bool AcDbDatabase::ensureTables() {
  // The makers stand in the order of the table indexes: makers[k] fills tables_[k], so a new table
  // needs its place in both.
  AcDbSymbolTable* (*makers[kTableCount])() = {
      [] { return static_cast<AcDbSymbolTable*>(new AcDbBlockTable()); },
      [] { return static_cast<AcDbSymbolTable*>(new AcDbLayerTable()); },
      [] { return static_cast<AcDbSymbolTable*>(new AcDbLinetypeTable()); },
      [] { return static_cast<AcDbSymbolTable*>(new AcDbTextStyleTable()); },
      [] { return static_cast<AcDbSymbolTable*>(new AcDbUCSTable()); },
      [] { return static_cast<AcDbSymbolTable*>(new AcDbViewTable()); },
      [] { return static_cast<AcDbSymbolTable*>(new AcDbViewportTable()); },
      [] { return static_cast<AcDbSymbolTable*>(new AcDbRegAppTable()); },
      [] { return static_cast<AcDbSymbolTable*>(new AcDbDimStyleTable()); }};
  bool made = true;
  for (int k = 0; k < kTableCount; ++k) {
    // Tables that exist are kept, so this also completes a drawing that has only some of them. A
    // failure is remembered in made, and the rest are still tried.
    if (!tables_[k].isValid()) tables_[k] = makeTable(makers[k]());
    made = made && tables_[k].isValid();
  }
  // Each standard record, made when its table lacks it.
  const auto ensure = [&](int table, const ACHAR* name, AcDbSymbolTableRecord* (*make)()) {
    // Looked up first, so a standard record that is already there keeps its settings.
    AcDbObjectId id = lookupIn(tables_[table], name);
    if (id.isNull()) id = makeRecord(table, make(), name);
    made = made && !id.isNull();
    return id;
  };
  ensure(kLinetypes, L"ByBlock", [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbLinetypeTableRecord()); });
  ensure(kLinetypes, L"ByLayer", [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbLinetypeTableRecord()); });
  ensure(kLinetypes, L"Continuous", [] {
    auto* solid = new AcDbLinetypeTableRecord();
    solid->setComments(L"Solid line");
    return static_cast<AcDbSymbolTableRecord*>(solid);
  });
  ensure(kLayers, L"0", [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbLayerTableRecord()); });
  ensure(kTextStyles, L"Standard", [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbTextStyleTableRecord()); });
  ensure(kDimStyles, L"Standard", [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbDimStyleTableRecord()); });
  ensure(kRegApps, L"ACAD", [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbRegAppTableRecord()); });
  ensure(kViewports, L"*Active", [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbViewportTableRecord()); });

  for (const ACHAR* space : {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE}) {
    const AcDbObjectId block =
        ensure(kBlocks, space, [] { return static_cast<AcDbSymbolTableRecord*>(new AcDbBlockTableRecord()); });
    auto* record = block.isValid() ? AcDbBlockTableRecord::cast(block.stub()->object) : nullptr;
    if (!record) {
      made = false;
      continue;
    }
    // Only a block without these ids gets them, so a second run uses up no further handles.
    if (record->blockBeginId().isNull()) {
      // BLOCK takes the lower handle, ENDBLK the next (none when no handle
      // is left: the drawing is then refused or its save fails).
      AcDbObjectId begin(newStub());
      // A statement of its own, because the arguments of one call may be evaluated in either
      // order. With the seed at 0x20, begin takes 0x20 and end 0x21.
      AcDbObjectId end(newStub());
      record->setBlockBeginEndIds(begin, end);
    }
  }
  if (!clayer_.isValid()) clayer_ = layerZero();
  if (!celtype_.isValid()) celtype_ = byLayerLinetype();
  if (!textstyle_.isValid()) textstyle_ = lookupIn(tables_[kTextStyles], L"Standard");
  return made;
}

// Adds only what is missing, so it can run on an empty database or a filled one, and a second run
// after a success adds nothing. It stops at the first failure and leaves what was made so far in
// place.
bool AcDbDatabase::ensureDefaults() {
  if (!ensureTables()) return false;
  if (!nod_.isValid()) {
    auto* nod = new AcDbDictionary();
    if (addAcDbObject(nod_, nod) != Acad::eOk) {
      delete nod;
      return false;
    }
    nod->setOpenState(0, false);
  }
  // A damaged file can name something else where these dictionaries belong.
  if (!AcDbDictionary::cast(nod_.stub()->object)) return false;
  AcDbObjectId groups = ensureDictionaryEntry(nod_, L"ACAD_GROUP", makeDictionary);
  AcDbObjectId layouts = ensureDictionaryEntry(nod_, L"ACAD_LAYOUT", makeDictionary);
  if (groups.isNull() || layouts.isNull()) return false;

  const ACHAR* spaces[2] = {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE};
  // Paired with spaces by index, which is also the tab order: Model gets 0 and Layout1 gets 1.
  const ACHAR* layoutNames[2] = {L"Model", L"Layout1"};
  for (int k = 0; k < 2; ++k) {
    AcDbObjectId block = lookupIn(tables_[kBlocks], spaces[k]);
    auto* record = block.isValid() ? AcDbBlockTableRecord::cast(block.stub()->object) : nullptr;
    if (!record) return false;
    if (record->getLayoutId().isValid()) continue;
    // A layout already filed under the name is used again and only linked to the block, so the
    // dictionary does not lose an entry.
    AcDbObjectId layoutId = dictionaryEntry(layouts, layoutNames[k]);
    if (layoutId.isNull()) {
      auto* layout = new AcDbLayout();
      layout->setLayoutName(layoutNames[k]);
      layout->setTabOrder(k);
      layout->setBlockTableRecordId(block);
      layout->setOwnerIdRaw(layouts);
      if (addAcDbObject(layoutId, layout) != Acad::eOk) {
        delete layout;
        return false;
      }
      layout->setOpenState(0, false);
      layout->addPersistentReactor(layouts);
      AcDbDictionary::cast(layouts.stub()->object)->setAtRaw(layoutNames[k], layoutId);
    }
    // The layout names its block and the block its layout; this closes the second half of the
    // pair.
    record->setLayoutId(layoutId);
  }
  return true;
}

// Takes over the contents of other, which must not be this database, as its own are destroyed
// first. Despite the name, the settings are only copied: other keeps table ids that now lead to
// stubs held here, so it is fit only to be destroyed. The reactors and the remembered file stay
// with this database.
void AcDbDatabase::swapContents(AcDbDatabase& other) {
  destroyAll();
  modelSpace_.setNull();
  paperSpace_.setNull();
  // Swapping exchanges the storage and does not move the stubs, so the addresses held by ids and
  // by byHandle_ remain good.
  std::swap(stubs_, other.stubs_);
  byHandle_.swap(other.byHandle_);
  // Ids ask their stub for its database; without this the objects would still count as belonging
  // to other, and setClayer would refuse their layers.
  for (AcDbStub& stub : stubs_) stub.database = this;
  nextHandle_ = other.nextHandle_;
  for (int k = 0; k < kTableCount; ++k) tables_[k] = other.tables_[k];
  nod_ = other.nod_;
  clayer_ = other.clayer_;
  celtype_ = other.celtype_;
  textstyle_ = other.textstyle_;
  ucsname_ = other.ucsname_;
  cecolor_ = other.cecolor_;
  celtscale_ = other.celtscale_;
  celweight_ = other.celweight_;
  header_ = std::move(other.header_);
  other.header_.clear();
  classRecords_ = std::move(other.classRecords_);
  other.classRecords_.clear();
  spatialIndex_.swap(other.spatialIndex_);
  other.spatialIndex_.invalidate();
}

// ---- Files ----

namespace {

// The backup a save that asks for one keeps of the file it replaces, as the
// platform names it: the name with its extension replaced by ".bak" (none
// for a file that has that name itself).
std::string backupOf(const std::string& file) {
  // "plans/a.dwg" gives "plans/a.bak", and "a.bak" gives an empty string. The empty name is tested
  // too, because replacing its extension would yield a file called ".bak".
  std::filesystem::path backup(file);
  backup.replace_extension(".bak");
  return file.empty() || backup == file ? std::string() : backup.string();
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int, bool, const ACHAR*) {
  if (!fileName || !*fileName) return Acad::eInvalidInput;
  const korvel::DrawingFileFormat& format = korvel::drawingFileFormat();
  if (!format.read) return Acad::eNotImplementedYet;
  // Taken before reading: a change while the file is read counts as a change.
  const std::string file = format.file ? format.file(fileName, true) : std::string();
  const std::optional<KorvelFileStamp> stamp = korvelFileStamp(file);
  std::wstring error;
  Acad::ErrorStatus es = format.read(*this, fileName, error);
  // Set on success as well, so an old message does not outlive a good read. The file name and
  // stamp below change only on success; after a failed read the earlier ones stand.
  lastFileError_ = error;
  if (es != Acad::eOk) return es;
  fileName_ = fileName;
  rememberDiskFile(file, stamp);
  return es;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool bBakAndRename, AcDb::AcDbDwgVersion, const void*) {
  const korvel::DrawingFileFormat& format = korvel::drawingFileFormat();
  const std::string file = fileName && *fileName && format.file ? format.file(fileName, false) : std::string();
  // An empty backup name means that no backup is kept. A failure is announced to the user only for
  // a database other than the session drawing; for that one it is just returned, with the reason
  // in lastFileError_.
  const Acad::ErrorStatus es = writeFile(fileName, file, bBakAndRename ? backupOf(file) : std::string());
  if (es != Acad::eOk && this != korvel::sessionDrawing())
    korvelWriteFailed(L"图形文件", file.empty() ? std::wstring(fileName ? fileName : L"") : korvelNameFromBytes(file),
                      lastFileError_);
  return es;
}

// The checks run before format.write is called, so a refused save has written nothing and leaves
// the remembered name and stamp as they were.
Acad::ErrorStatus AcDbDatabase::writeFile(const ACHAR* fileName, const std::string& file, const std::string& backup) {
  if (!fileName || !*fileName) {
    lastFileError_ = L"no file name";
    return Acad::eInvalidInput;
  }
  const korvel::DrawingFileFormat& format = korvel::drawingFileFormat();
  if (!format.write) return Acad::eNotImplementedYet;
  if (replacesSessionDrawing(file)) {
    lastFileError_ = std::wstring(korvel::kSessionDrawingRefusal);
    return Acad::eFileAccessErr;
  }
  // A user who opened the backup to get an earlier state back would lose it
  // to the file this save replaces.
  if (!backup.empty() && replacesSessionDrawing(backup)) {
    lastFileError_ = L"its backup " + korvelNameFromBytes(backup) + L": " + std::wstring(korvel::kSessionDrawingRefusal);
    return Acad::eFileAccessErr;
  }
  // Held from the check to the stamp of the file saved, so that no other
  // session's save comes between.
  const KorvelFileLock lock(file);
  if (lock.busy()) {
    lastFileError_ = L"another program holds the drawing file locked";
    return Acad::eFileAccessErr;
  }
  // The result is an optional, so this asks whether it holds a stamp at all, that is, whether the
  // file differs from the one remembered.
  if (fileChangedOnDisk(fileName)) {
    lastFileError_ = L"the file changed on disk after this session read or saved it";
    return Acad::eFileChangedOnDisk;
  }
  std::wstring error;
  Acad::ErrorStatus es = format.write(*this, fileName, backup, error);
  lastFileError_ = error;
  if (es != Acad::eOk) return es;
  fileName_ = fileName;
  // Stamped anew while the lock is still held, or the next save would take this session's own
  // writing for a change by someone else.
  rememberDiskFile(file, korvelFileStamp(file));
  korvel::noteDrawingSaved(file);
  return es;
}

// The session drawing may save over its own file; any other database may not, since the drawing on
// screen would then no longer match the file.
bool AcDbDatabase::replacesSessionDrawing(const std::string& file) const {
  return korvel::sessionDrawing() != this && korvel::leadsToSessionDrawing(file);
}

bool AcDbDatabase::isDiskFile(const std::string& file) const {
  return !diskFile_.empty() && korvelLeadToOneFile(file, diskFile_);
}

void AcDbDatabase::rememberDiskFile(const std::string& file, std::optional<KorvelFileStamp> stamp) {
  // The resolved path is stored so that fileChangedOnDisk can compare plain strings. A missing
  // stamp is allowed and turns that check off.
  diskFile_ = korvelResolvedPath(file);
  diskStamp_ = stamp;
}

// Gives the file's present stamp when it changed, and nothing otherwise. Nothing also covers a
// database that has not read or saved a file, a save under another name, and a file that is gone,
// so a deleted drawing can be written again.
std::optional<KorvelFileStamp> AcDbDatabase::fileChangedOnDisk(const ACHAR* fileName) const {
  const korvel::DrawingFileFormat& format = korvel::drawingFileFormat();
  if (!diskStamp_ || !fileName || !*fileName || !format.file) return std::nullopt;
  const std::string file = format.file(fileName, false);
  if (korvelResolvedPath(file) != diskFile_) return std::nullopt;
  const std::optional<KorvelFileStamp> now = korvelFileStamp(file);
  if (!now || *now == *diskStamp_) return std::nullopt;
  return now;
}
