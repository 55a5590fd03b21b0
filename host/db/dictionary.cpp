/*
 * Files object ids under text keys in a vector that keeps insertion order, with a hash index of
 * case-folded keys beside it. Lookups by key go through indexOf, which rebuilds the index when it
 * is stale; append keeps a built index current, while taking an entry out shifts later positions
 * and so drops it. Erasing an object leaves its entry in place: getAt, numEntries and the iterator
 * pass over it, so the entry counts again once the object is unerased. Changes need the dictionary
 * open for write, except for the raw and filing paths.
 */
#include "db/dictionary.h"

#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "db/group.h"
#include "db/names.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, DICTIONARY, AcDb);
ACDB_REGISTER_CLASS(AcDbDictionary)

AcDbDictionary::AcDbDictionary() = default;

Acad::ErrorStatus AcDbDictionary::dxfFields(AcDbDxfFiler& f) {
  f.subclass(L"AcDbDictionary");
  f.boolean(280, hardOwner_, false, AcDbDxfFiler::kRequired);
  f.integer(281, mergeStyle_);
  if (f.isWriting()) {
    for (Entry& e : entries_) {
      // Only a file filer leaves out dead entries; other filers get them too, so a copy made
      // through them still has the entry if its object is unerased.
      if (f.filerType() == AcDb::kFileFiler && (!e.id.isValid() || e.id.isErased())) continue;
      f.text(3, e.key);
      f.id(hardOwner_ ? 360 : 350, e.id);
    }
    return f.filerStatus();
  }
  entries_.clear();
  dropIndex();
  f.records(3, -1, [&](int) {
    Entry e;
    f.text(3, e.key);
    f.id(350, e.id);
    // Either id code is accepted, whatever the ownership flag read above says.
    if (e.id.isNull()) f.id(360, e.id);
    append(std::move(e));
  });
  return f.filerStatus();
}

int AcDbDictionary::indexOf(std::wstring_view key) const {
  // emplace keeps the first position of a repeated key: "A", "b", "a" index as a at 0 and b at 1.
  if (!indexed_) {
    index_.clear();
    for (size_t k = 0; k < entries_.size(); ++k) index_.emplace(acdbNameKey(entries_[k].key), k);
    indexed_ = true;
  }
  const auto found = index_.find(acdbNameKey(key));
  return found == index_.end() ? -1 : static_cast<int>(found->second);
}

void AcDbDictionary::append(Entry entry) {
  // Must run before push_back, while the size is still the new entry's position.
  if (indexed_) index_.emplace(acdbNameKey(entry.key), entries_.size());
  entries_.push_back(std::move(entry));
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObjectId& id) const {
  id.setNull();
  if (!key) return Acad::eInvalidKey;
  int at = indexOf(key);
  // An erased object's key reads as missing here, though setAt and remove still find its entry.
  if (at < 0 || !entries_[at].id.isValid() || entries_[at].id.isErased()) return Acad::eKeyNotFound;
  id = entries_[at].id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode) const {
  obj = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getAt(key, id); es != Acad::eOk) return es;
  return acdbOpenObject(obj, id, mode);
}

bool AcDbDictionary::has(const ACHAR* key) const {
  AcDbObjectId id;
  return getAt(key, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId id) const {
  for (const Entry& e : entries_)
    if (e.id == id && !id.isErased()) return true;
  return false;
}

// Unlike getAt, this also answers for an erased object; an id filed twice gives its earlier key.
Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, std::wstring& key) const {
  for (const Entry& e : entries_)
    if (e.id == id) {
      key = e.key;
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

// The smallest n whose key prefix + n the dictionary lacks, found in one pass over the keys (anonymous groups are
// made by the thousand, and a lookup per candidate number made that cubic): a key counts for n when it is the
// prefix, in any case, followed by exactly the digits of n. Some n up to one more than the number of keys is
// always free.
std::wstring AcDbDictionary::uniqueKey(const std::wstring& prefix) const {
  // Slots run from 0 to the key count plus one, so the search below stops inside the vector. With
  // *A1, *A2 and *A4 there are five slots, and 3 is the first free one.
  std::vector<bool> taken(entries_.size() + 2, false);
  for (const Entry& e : entries_) {
    // The length test also guarantees at least one character after the prefix, which digits[0]
    // below relies on.
    if (e.key.size() <= prefix.size() || !acdbNamesEqual(std::wstring_view(e.key).substr(0, prefix.size()), prefix))
      continue;
    const std::wstring_view digits = std::wstring_view(e.key).substr(prefix.size());
    // A leading zero is refused because to_wstring never makes one: "*A01" does not take "*A1".
    // Nine digits at most keep n from overflowing.
    if (digits.size() > 9 || digits[0] == L'0' || digits.find_first_not_of(L"0123456789") != std::wstring_view::npos)
      continue;
    size_t n = 0;
    for (wchar_t c : digits) n = n * 10 + static_cast<size_t>(c - L'0');
    if (n < taken.size()) taken[n] = true;
  }
  size_t n = 1;
  while (taken[n]) ++n;
  return prefix + std::to_wstring(n);
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* key, AcDbObject* value, AcDbObjectId& id) {
  id.setNull();
  if (!key || !*key) return Acad::eInvalidKey;
  if (!value) return Acad::eNullObjectPointer;
  if (!database()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  std::wstring name = key;
  if (AcDbGroup::cast(value) && name[0] == L'*') {
    // A bare "*" is numbered as "*A", so the first such group becomes "*A1".
    name = uniqueKey(name.size() > 1 ? name : L"*A");
    AcDbGroup::cast(value)->setAnonymousRaw(true);
  }
  if (value->isDatabaseResident()) {
    if (value->database() != database()) return Acad::eWrongDatabase;
    id = value->objectId();
  } else {
    // The owner is set before the database adds the object, so it is already in place during that
    // call.
    value->setOwnerIdRaw(objectId());
    if (Acad::ErrorStatus es = database()->addAcDbObject(id, value); es != Acad::eOk) return es;
  }
  // Needed for a value already in the database, which skipped the branch above and now changes
  // owner.
  value->setOwnerIdRaw(objectId());
  // Looked up only after the add has succeeded, so a failed add leaves the entries as they were.
  int at = indexOf(name);
  if (at >= 0) {
    AcDbObjectId old = entries_[at].id;
    entries_.erase(entries_.begin() + at);
    dropIndex();
    // Refiling an object under its own key must not erase it, hence the comparison with id. A
    // dictionary that is not a hard owner leaves the replaced object alone.
    if (hardOwner_ && old != id && old.isValid() && !old.isErased()) database()->setErasedWithJournal(old, true);
  }
  // A replaced key moves to the end of the order instead of keeping its old place.
  append({name, id});
  return Acad::eOk;
}

// A repeated key adds a second entry; lookups by key keep finding the first.
void AcDbDictionary::setAtRaw(const std::wstring& key, AcDbObjectId id) { append({key, id}); }

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key) {
  AcDbObjectId id;
  return remove(key, id);
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR* key, AcDbObjectId& id) {
  id.setNull();
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  int at = key ? indexOf(key) : -1;
  if (at < 0) return Acad::eKeyNotFound;
  id = entries_[at].id;
  entries_.erase(entries_.begin() + at);
  dropIndex();
  return Acad::eOk;
}

// Takes out only the first entry with this id; an object filed under two keys keeps the other.
Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  for (size_t k = 0; k < entries_.size(); ++k)
    if (entries_[k].id == id) {
      entries_.erase(entries_.begin() + static_cast<long>(k));
      dropIndex();
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

Adesk::UInt32 AcDbDictionary::numEntries() const {
  Adesk::UInt32 n = 0;
  for (const Entry& e : entries_)
    if (e.id.isValid() && !e.id.isErased()) ++n;
  return n;
}

// The iterator works on its own copy of the entries, so changing the dictionary meanwhile does not
// disturb it. The caller deletes it.
AcDbDictionaryIterator* AcDbDictionary::newIterator() const { return new AcDbDictionaryIterator(entries_); }

void AcDbDictionary::getOwnedIds(AcDbObjectIdArray& ids) const {
  // Without hard ownership nothing is reported, so erasing the dictionary does not erase the filed
  // objects.
  if (!hardOwner_) return;
  for (const Entry& e : entries_) ids.append(e.id);
}

AcDbDictionaryIterator::AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries)
    : entries_(std::move(entries)) {
  // Moves to the first live entry, so name and objectId can be used before any call to next.
  skipErased();
}

void AcDbDictionaryIterator::skipErased() {
  while (!done() && (!entries_[pos_].id.isValid() || entries_[pos_].id.isErased())) ++pos_;
}

bool AcDbDictionaryIterator::next() {
  if (done()) return false;
  ++pos_;
  skipErased();
  return !done();
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject*& obj, AcDb::OpenMode mode) const {
  obj = nullptr;
  if (done()) return Acad::eInvalidIndex;
  return acdbOpenObject(obj, entries_[pos_].id, mode);
}

AcDbObjectId acdbDictionaryEntry(AcDbObjectId dictionary, const ACHAR* key) {
  AcDbObjectPointer<AcDbDictionary> opened(dictionary);
  AcDbObjectId id;
  // A null key also ends here, since getAt refuses it.
  if (!opened || opened->getAt(key, id) != Acad::eOk) return AcDbObjectId();
  return id;
}
