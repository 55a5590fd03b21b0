#pragma once
// Symbol tables (blocks, layers, linetypes, text styles, UCSs, views,
// viewports, registered applications, dimension styles) and their records.
// Names are compared without regard to case; erased records are skipped by
// lookups and iterators unless asked for.
#include <string>
#include <unordered_map>

#include "db/open.h"

class AcDbSymbolTableRecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);
  AcDbSymbolTableRecord();
  ACDB_DXF_FIELDS(AcDbSymbolTableRecord)

  // A new[] copy the caller frees (acutDelString), or the record's own text.
  Acad::ErrorStatus getName(ACHAR*& name) const;
  Acad::ErrorStatus getName(const ACHAR*& name) const;
  const std::wstring& name() const { return name_; }
  // Refuses invalid names (eInvalidInput) and, in a table, names another
  // record already has (eDuplicateRecordName).
  virtual Acad::ErrorStatus setName(const ACHAR* name);
  bool isDependent() const { return false; }
  bool isResolved() const { return true; }
  // Whether the record's name may start with "*" (anonymous block names).
  virtual bool allowsLeadingStar() const { return false; }
  // The record's own flags in group 70 (frozen, locked, anonymous, ...).
  virtual Adesk::Int16 flags() const { return 0; }

  // Fills what a new record takes from the database it joins (a layer's linetype).
  virtual void setDefaultsForDatabase(AcDbDatabase* db);
  void setNameRaw(std::wstring name) { name_ = std::move(name); }

 protected:
  // Group 2, the record's name, in the record's own subclass.
  void fileName(AcDbDxfFiler& f) { f.text(2, name_); }

 private:
  std::wstring name_;
};

class AcDbSymbolTableIterator;

class AcDbSymbolTable : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTable);
  AcDbSymbolTable();
  ACDB_DXF_FIELDS(AcDbSymbolTable)

  Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id, bool getErased = false) const;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                          bool openErased = false) const;
  bool has(const ACHAR* name) const;
  bool has(AcDbObjectId id) const;
  // Adds a new record (the table open for write); the record stays open for
  // write and the caller closes it.
  Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
  Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;

  // Records in the order they were added, erased ones included.
  const AcDbObjectIdArray& recordIds() const { return records_; }
  // The DXF table name ("LAYER", "BLOCK_RECORD", ...).
  virtual const ACHAR* tableName() const = 0;
  // The class of the records this table holds.
  virtual AcRxClass* recordClass() const = 0;
  // Adds a record read from a file (no checks, no journal).
  void appendRecordRaw(AcDbObjectId id);
  // Looks a name up, without erased records.
  AcDbObjectId lookup(std::wstring_view name) const;
  void invalidateIndex() { indexValid_ = false; }
  void removeRecordRaw(AcDbObjectId id) {
    records_.remove(id);
    indexValid_ = false;
  }
  void moveUnfiledStateFrom(AcDbObject& replaced) override;

 protected:
  // A unique name for an anonymous record: the given prefix and a number, counting on from the last number given
  // for that prefix, so that making many anonymous records does not test every number taken before.
  std::wstring uniqueName(const std::wstring& prefix) const;

 private:
  void rebuildIndex() const;

  AcDbObjectIdArray records_;
  mutable std::unordered_map<std::wstring, AcDbObjectId> index_;
  mutable bool indexValid_ = false;
  // The last name found, exactly as asked: files name the same layer again and again.
  mutable std::wstring lastName_;
  mutable AcDbObjectId lastId_;
  mutable std::unordered_map<std::wstring, int> lastSuffix_;
};

class AcDbSymbolTableIterator {
 public:
  virtual ~AcDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const { return pos_ < 0 || pos_ >= static_cast<int>(ids_.length()); }
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode = AcDb::kForRead,
                              bool openErased = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);
  void setIds(const AcDbObjectIdArray& ids) { ids_ = ids; }

 protected:
  AcDbObjectIdArray ids_;
  int pos_ = 0;
  void skip(bool forward, bool skipDeleted);
};

// Typed tables and iterators, so that a layer table hands out layer records.
template <typename Record>
class AcDbTypedSymbolTableIterator : public AcDbSymbolTableIterator {
 public:
  using AcDbSymbolTableIterator::getRecord;
  Acad::ErrorStatus getRecord(Record*& record, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) const {
    record = nullptr;
    AcDbObjectId id;
    if (Acad::ErrorStatus es = getRecordId(id); es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErased);
  }
};

template <typename Record>
class AcDbTypedSymbolTable : public AcDbSymbolTable {
 public:
  using Iterator = AcDbTypedSymbolTableIterator<Record>;
  using AcDbSymbolTable::getAt;
  using AcDbSymbolTable::newIterator;
  Acad::ErrorStatus getAt(const ACHAR* name, Record*& record, AcDb::OpenMode mode = AcDb::kForRead,
                          bool openErased = false) const {
    record = nullptr;
    AcDbObjectId id;
    if (Acad::ErrorStatus es = getAt(name, id, openErased); es != Acad::eOk) return es;
    return acdbOpenObject(record, id, mode, openErased);
  }
  Acad::ErrorStatus newIterator(Iterator*& iterator, bool atBeginning = true, bool skipDeleted = true) const {
    auto* it = new Iterator();
    it->setIds(recordIds());
    it->start(atBeginning, skipDeleted);
    iterator = it;
    return Acad::eOk;
  }
  AcRxClass* recordClass() const override { return Record::desc(); }
};

// The name of a symbol table record by id ("" for null or missing ids).
std::wstring acdbSymbolName(AcDbObjectId id);
const std::wstring& acdbSymbolNameRef(AcDbObjectId id);
// The record a reference is saved as: `id` where it names a record; where it
// names none (null, erased, or a handle the file never defined), the record
// `fallback` finds in `table`, the one that reading the saved file takes for
// such a reference. Null when the table holds none.
AcDbObjectId acdbRecordOr(AcDbObjectId id, AcDbObjectId table, const ACHAR* fallback);
// The name of that record, as the drawing spells it; `fallback` when there is none.
std::wstring acdbSymbolNameOr(AcDbObjectId id, AcDbObjectId table, const ACHAR* fallback);
