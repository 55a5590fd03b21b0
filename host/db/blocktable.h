#pragma once
// Blocks: model space "*Model_Space", paper space "*Paper_Space", named
// block definitions and anonymous ones (a name starting with "*" gets a
// fresh unique name when added). A block table record owns its entities in
// the order they were appended.
#include "db/symtable.h"

class AcDbBlockTableRecordIterator;
class AcDbSortentsTable;

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);
  AcDbBlockTableRecord();
  ACDB_DXF_FIELDS(AcDbBlockTableRecord)

  // Appends a new entity (the record open for write); the entity takes the
  // database's current layer and linetype when it has none, gets its id and
  // handle, and stays open for write: the caller closes it.
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;

  AcGePoint3d origin() const { return origin_; }
  void setOrigin(const AcGePoint3d& origin) { origin_ = origin; }
  const ACHAR* comments() const { return comments_.c_str(); }
  void setComments(const ACHAR* text) { comments_ = text ? text : L""; }
  bool isAnonymous() const;
  bool isLayout() const;
  AcDbObjectId getLayoutId() const { return layoutId_; }
  Acad::ErrorStatus setLayoutId(AcDbObjectId layout);
  bool hasAttributeDefinitions() const;
  // The block references whose definition this is (erased ones left out).
  Acad::ErrorStatus getBlockReferenceIds(AcDbObjectIdArray& ids, bool directOnly = true,
                                         bool forceValidity = false) const;
  // The draw-order table in the block's extension dictionary ("ACAD_SORTENTS"),
  // made when asked for (the record open for write).
  Acad::ErrorStatus getSortentsTable(AcDbSortentsTable*& table, AcDb::OpenMode mode, bool createIfNecessary = false);

  bool allowsLeadingStar() const override { return true; }
  Adesk::Int16 flags() const override;
  Acad::ErrorStatus subErase(bool erasing) override;
  void getOwnedIds(AcDbObjectIdArray& ids) const override;
  void moveUnfiledStateFrom(AcDbObject& replaced) override;

  // Entities in append order, erased ones included.
  const AcDbObjectIdArray& entityIds() const { return entities_; }
  void appendEntityRaw(AcDbObjectId id) { entities_.append(id); }
  // Room for `count` entities in all, so that a list filled by a reading
  // that knows how many may come never moves as it grows.
  void reserveEntitiesRaw(int count) {
    if (count > entities_.length()) entities_.setPhysicalLength(count);
  }
  // Takes an entity out of the list (undo of its creation); the spatial
  // index is told that the places after it changed.
  void removeEntityRaw(AcDbObjectId id);
  // Stand-ins that keep the handles of the BLOCK and ENDBLK groups of a drawing file.
  AcDbObjectId blockBeginId() const { return beginId_; }
  AcDbObjectId blockEndId() const { return endId_; }
  void setBlockBeginEndIds(AcDbObjectId begin, AcDbObjectId end) {
    beginId_ = begin;
    endId_ = end;
  }

 private:
  AcDbObjectIdArray entities_;
  AcGePoint3d origin_;
  std::wstring comments_;
  AcDbObjectId layoutId_;
  AcDbObjectId beginId_;
  AcDbObjectId endId_;
};

class AcDbBlockTableRecordIterator {
 public:
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const { return pos_ < 0 || pos_ >= ids_.length(); }
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode = AcDb::kForRead,
                              bool openErased = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);
  Acad::ErrorStatus seek(const AcDbEntity* entity) { return entity ? seek(entity->objectId()) : Acad::eNullEntityPointer; }
  void setIds(const AcDbObjectIdArray& ids) { ids_ = ids; }

 private:
  void skip(bool forward, bool skipDeleted);
  AcDbObjectIdArray ids_;
  int pos_ = 0;
};

class AcDbBlockTable : public AcDbTypedSymbolTable<AcDbBlockTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbBlockTable);
  const ACHAR* tableName() const override { return L"BLOCK_RECORD"; }
};
using AcDbBlockTableIterator = AcDbBlockTable::Iterator;

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"
