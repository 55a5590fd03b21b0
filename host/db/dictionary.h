#pragma once
// AcDbDictionary: objects filed under text keys (compared without regard to
// case), in the order they were added. The named-object dictionary of a
// database and the extension dictionaries of objects are dictionaries.
#include <string>
#include <unordered_map>
#include <vector>

#include "db/open.h"

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDictionary);
  AcDbDictionary();
  ACDB_DXF_FIELDS(AcDbDictionary)

  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& id) const;
  Acad::ErrorStatus getAt(const ACHAR* key, AcDbObject*& obj, AcDb::OpenMode mode = AcDb::kForRead) const;
  bool has(const ACHAR* key) const;
  bool has(AcDbObjectId id) const;
  Acad::ErrorStatus nameAt(AcDbObjectId id, std::wstring& key) const;
  // Files an object under a key (the dictionary open for write). A new object
  // joins the database and stays open for write; the caller closes it. An
  // object already filed under the key is replaced (and erased when this
  // dictionary owns its entries). A group filed under a key starting with
  // "*" gets a fresh unique key ("*Table" gives "*Table1", "*Table2", ...).
  Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* value, AcDbObjectId& id);
  // Takes an entry out without erasing its object.
  Acad::ErrorStatus remove(const ACHAR* key);
  Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& id);
  Acad::ErrorStatus remove(AcDbObjectId id);
  // Entries whose objects are not erased.
  Adesk::UInt32 numEntries() const;
  AcDbDictionaryIterator* newIterator() const;
  bool isHardOwner() const { return hardOwner_; }
  void setHardOwner(bool hard) { hardOwner_ = hard; }
  bool isTreatElementsAsHard() const { return hardOwner_; }
  void setTreatElementsAsHard(bool hard) { hardOwner_ = hard; }

  void getOwnedIds(AcDbObjectIdArray& ids) const override;

  struct Entry {
    std::wstring key;
    AcDbObjectId id;
  };
  const std::vector<Entry>& entries() const { return entries_; }
  // Files an entry read from a file (no checks, no journal).
  void setAtRaw(const std::wstring& key, AcDbObjectId id);

 private:
  int indexOf(std::wstring_view key) const;
  std::wstring uniqueKey(const std::wstring& prefix) const;
  // Appends an entry, keeping the key index when it is built.
  void append(Entry entry);
  // The key index is rebuilt on the next lookup (after an entry went or the entries were read anew).
  void dropIndex() { indexed_ = false; }

  std::vector<Entry> entries_;
  // The position of each key's first entry, by its case-folded form (acdbNameKey): lookups stay constant-time
  // in dictionaries of thousands of records.
  mutable std::unordered_map<std::wstring, size_t> index_;
  mutable bool indexed_ = false;
  bool hardOwner_ = false;
  Adesk::Int16 mergeStyle_ = 1;
};

class AcDbDictionaryIterator {
 public:
  explicit AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries);
  bool done() const { return pos_ >= entries_.size(); }
  bool next();
  const ACHAR* name() const { return done() ? L"" : entries_[pos_].key.c_str(); }
  AcDbObjectId objectId() const { return done() ? AcDbObjectId() : entries_[pos_].id; }
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode = AcDb::kForRead) const;

 private:
  void skipErased();
  std::vector<AcDbDictionary::Entry> entries_;
  size_t pos_ = 0;
};

// The object filed under `key` in the dictionary `dictionary`; null when
// there is none (or no such dictionary).
AcDbObjectId acdbDictionaryEntry(AcDbObjectId dictionary, const ACHAR* key);
