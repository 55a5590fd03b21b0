/*
 * Keeps named records in per-table lists and finds them by name through a hash index built on
 * demand. The id list is the lasting state, and the index and the last name found are caches
 * derived from it. A change to the list or to a record's name must therefore either update the
 * index in step or mark it invalid, so that the next lookup rebuilds it. Lookups hide erased
 * records, while the list and the index still hold them, which lets callers ask for them
 * explicitly. Iterators walk their own list of ids, handed over when they are made.
 */
#include "db/symtable.h"

#include <cwchar>

#include "db/database.h"
#include "db/names.h"
#include "rx/text_copy.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject);
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject);

// Returns a reference into the record itself, so it is good only while the record lives and keeps
// its name; failures share one static empty string. An erased record still gives its name.
const std::wstring& acdbSymbolNameRef(AcDbObjectId id) {
  static const std::wstring none;
  if (id.isNull() || !id.isValid()) return none;
  const auto* record = AcDbSymbolTableRecord::cast(id.stub()->object);
  return record ? record->name() : none;
}

std::wstring acdbSymbolName(AcDbObjectId id) {
  if (id.isNull() || !id.isValid()) return {};
  const auto* record = AcDbSymbolTableRecord::cast(id.stub()->object);
  return record ? record->name() : std::wstring();
}

// An erased or unresolved `id` falls through to the table, and the result is null if `fallback`
// has no live record there either.
AcDbObjectId acdbRecordOr(AcDbObjectId id, AcDbObjectId table, const ACHAR* fallback) {
  if (id.isValid() && !id.isErased() && AcDbSymbolTableRecord::cast(id.stub()->object)) return id;
  const auto* records = table.isValid() ? AcDbSymbolTable::cast(table.stub()->object) : nullptr;
  return records ? records->lookup(fallback) : AcDbObjectId();
}

std::wstring acdbSymbolNameOr(AcDbObjectId id, AcDbObjectId table, const ACHAR* fallback) {
  std::wstring name = acdbSymbolName(acdbRecordOr(id, table, fallback));
  return name.empty() ? fallback : name;
}

// ---- Records ----

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::dxfFields(AcDbDxfFiler& f) {
  f.subclass(L"AcDbSymbolTableRecord");
  return f.filerStatus();
}

void AcDbSymbolTableRecord::setDefaultsForDatabase(AcDbDatabase*) {}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const {
  name = korvelNewText(name_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
  name = name_.c_str();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
  if (!name || !acdbIsValidSymbolName(name, allowsLeadingStar())) return Acad::eInvalidInput;
  // A record not yet owned by a table skips the duplicate test; `add` makes that test when the
  // record joins one.
  auto* table = ownerId().isValid() ? AcDbSymbolTable::cast(ownerId().stub()->object) : nullptr;
  if (table) {
    AcDbObjectId other = table->lookup(name);
    // Finding the record itself is allowed, so a name can change only in case, as from "Walls" to
    // "WALLS".
    if (!other.isNull() && other != objectId()) return Acad::eDuplicateRecordName;
  }
  name_ = name;
  // The index is keyed by the old name until it is rebuilt.
  if (table) table->invalidateIndex();
  return Acad::eOk;
}

// ---- Tables ----

AcDbSymbolTable::AcDbSymbolTable() = default;

Acad::ErrorStatus AcDbSymbolTable::dxfFields(AcDbDxfFiler& f) {
  f.subclass(L"AcDbSymbolTable");
  Adesk::Int32 count = 0;
  for (const AcDbObjectId& id : records_)
    if (!id.isErased() && id.isValid()) ++count;
  f.integer(70, count);
  return f.filerStatus();
}

void AcDbSymbolTable::moveUnfiledStateFrom(AcDbObject& replaced) {
  if (auto* table = AcDbSymbolTable::cast(&replaced)) {
    // The index is dropped because it was built from the list this table held before.
    records_ = std::move(table->records_);
    indexValid_ = false;
  }
}

namespace {

void indexRecord(std::unordered_map<std::wstring, AcDbObjectId>& index, AcDbObjectId id) {
  if (!id.isValid()) return;
  const auto* record = AcDbSymbolTableRecord::cast(id.stub()->object);
  if (!record) return;
  // Of two live records with the same key, or two erased ones, the later in the list wins.
  auto [it, fresh] = index.try_emplace(acdbNameKey(record->name()), id);
  // A live record wins over an erased one of the same name.
  if (!fresh && (it->second.isErased() || !id.isErased())) it->second = id;
}

}  // namespace

void AcDbSymbolTable::rebuildIndex() const {
  index_.clear();
  lastId_.setNull();
  for (const AcDbObjectId& id : records_) indexRecord(index_, id);
  indexValid_ = true;
}

AcDbObjectId AcDbSymbolTable::lookup(std::wstring_view name) const {
  // An exact repeat of the last name skips both key making and hashing. The erased test is
  // repeated here because a record can be erased without the table being told.
  if (indexValid_ && !lastId_.isNull() && name == lastName_ && lastId_.isValid() && !lastId_.isErased()) return lastId_;
  if (!indexValid_) rebuildIndex();
  auto it = index_.find(acdbNameKey(name));
  if (it == index_.end() || !it->second.isValid() || it->second.isErased()) return {};
  lastName_.assign(name);
  lastId_ = it->second;
  return it->second;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& id, bool getErased) const {
  id.setNull();
  if (!name) return Acad::eInvalidInput;
  id = lookup(name);
  if (id.isNull() && getErased) {
    // `lookup` hides erased records, so the index is read directly to reach one.
    if (!indexValid_) rebuildIndex();
    auto it = index_.find(acdbNameKey(name));
    if (it != index_.end() && it->second.isValid()) id = it->second;
  }
  return id.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getAt(name, id, openErased); es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}

bool AcDbSymbolTable::has(const ACHAR* name) const { return name && !lookup(name).isNull(); }

bool AcDbSymbolTable::has(AcDbObjectId id) const { return !id.isErased() && records_.contains(id); }

std::wstring AcDbSymbolTable::uniqueName(const std::wstring& prefix) const {
  // The count stays with the prefix between calls: if "*U1" to "*U3" are taken, the first call
  // returns "*U4" and the next starts testing at "*U5".
  int& n = lastSuffix_[prefix];
  for (;;) {
    std::wstring candidate = prefix + std::to_wstring(++n);
    if (lookup(candidate).isNull()) return candidate;
  }
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
  AcDbObjectId id;
  return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
  id.setNull();
  if (!record) return Acad::eNullObjectPointer;
  if (!database()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (record->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!record->isKindOf(recordClass())) return Acad::eWrongObjectType;
  std::wstring name = record->name();
  // Starred names other than the model and paper space ones are taken as prefixes to number: "*D"
  // may become "*D1", and a bare "*" becomes "*U1". Comparing the first 12 characters, the length
  // of "*Paper_Space", lets "*Paper_Space0" keep its name.
  bool anonymous = record->allowsLeadingStar() && name.size() >= 1 && name[0] == L'*' &&
                   !acdbNamesEqual(name, L"*Model_Space") && !acdbNamesEqual(name.substr(0, 12), L"*Paper_Space");
  if (anonymous) name = uniqueName(name.size() > 1 ? name : L"*U");
  if (!acdbIsValidSymbolName(name, record->allowsLeadingStar())) return Acad::eInvalidInput;
  // An erased record does not block its name from being used again.
  if (!lookup(name).isNull()) return Acad::eDuplicateRecordName;
  record->setNameRaw(name);
  record->setOwnerIdRaw(objectId());
  record->setDefaultsForDatabase(database());
  if (Acad::ErrorStatus es = database()->addAcDbObject(id, record); es != Acad::eOk) return es;
  // The id is listed only once the database has accepted the record, so a failure above leaves the
  // list and index as they were.
  records_.append(id);
  // Assigning replaces an erased record's entry under the same key. An invalid index is left for
  // the next lookup to rebuild.
  if (indexValid_) index_[acdbNameKey(name)] = id;
  return Acad::eOk;
}

// A table read from a file looks names up as its records come (a name
// repeated in the file), so the index grows with them instead of being made
// anew for each.
void AcDbSymbolTable::appendRecordRaw(AcDbObjectId id) {
  records_.append(id);
  // The new record may take over the name last found, so the remembered answer cannot stand.
  lastId_.setNull();
  if (indexValid_) indexRecord(index_, id);
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
  // The caller owns the iterator and must delete it.
  auto* it = new AcDbSymbolTableIterator();
  it->setIds(records_);
  it->start(atBeginning, skipDeleted);
  iterator = it;
  return Acad::eOk;
}

// ---- Iterator ----

void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted) {
  // Running off either end leaves the position at -1 or at the length, which `done` reports.
  while (!done()) {
    const AcDbObjectId& id = ids_[pos_];
    if (id.isValid() && !(skipDeleted && id.isErased())) return;
    pos_ += forward ? 1 : -1;
  }
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  // In an empty table this gives 0 or -1, and both count as done.
  pos_ = atBeginning ? 0 : ids_.length() - 1;
  skip(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  pos_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = ids_[pos_];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getRecordId(id); es != Acad::eOk) return es;
  return acdbOpenObject(record, id, mode, openErased);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
  // The position moves to the id even if it is erased, and stays where it was if the id is not
  // listed.
  int at = ids_.find(id);
  if (at < 0) return Acad::eKeyNotFound;
  pos_ = at;
  return Acad::eOk;
}
