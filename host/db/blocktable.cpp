/*
 * Keeps a block's entities as an ordered list of ids, and files, fills, searches and walks that
 * list. An append passes its checks here before the database takes the entity in, while an undo
 * takes ids out again through removeEntityRaw. The iterator works from a list it is given:
 * newIterator hands it over and calls start, then step moves along it, both using skip to pass ids
 * that should not be shown. The draw-order table is not a member of the record but is looked up in
 * its extension dictionary.
 */
#include "db/blocktable.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "db/attdef.h"
#include "db/block_nesting.h"
#include "db/blockref.h"
#include "db/database.h"
#include "db/dictionary.h"
#include "db/names.h"
#include "db/sortents.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        BLOCK_RECORD, AcDb);
ACRX_CONS_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, 0);
ACDB_REGISTER_CLASS(AcDbBlockTableRecord)
ACDB_REGISTER_CLASS(AcDbBlockTable)

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;

// The drawing file splits a block in two: this record in the table section
// (name, layout) and the BLOCK group in the blocks section (origin, flags,
// comments), which the DXF writer and reader handle. Copies carry it all.
Acad::ErrorStatus AcDbBlockTableRecord::dxfFields(AcDbDxfFiler& f) {
  AcDbSymbolTableRecord::dxfFields(f);
  f.subclass(L"AcDbBlockTableRecord");
  fileName(f);
  f.id(340, layoutId_, AcDbDxfFiler::kRequired);
  Adesk::Int16 units = 0, explodable = 1, scalable = 0;
  f.integer(70, units);
  f.integer(280, explodable);
  f.integer(281, scalable);
  if (f.filerType() != AcDb::kFileFiler) {
    f.point(10, origin_);
    f.text(4, comments_);
  }
  return f.filerStatus();
}

// The entity list and the begin and end ids are not among the groups dxfFields files, so they have
// to be carried over from the object being replaced. The list is moved, not copied: the replaced
// record must not be asked for its entities afterwards.
void AcDbBlockTableRecord::moveUnfiledStateFrom(AcDbObject& replaced) {
  if (auto* block = AcDbBlockTableRecord::cast(&replaced)) {
    entities_ = std::move(block->entities_);
    beginId_ = block->beginId_;
    endId_ = block->endId_;
  }
}

// Undo takes back the entities it created newest first, and each was
// appended at the end of the list: sought from the end, each is found at
// once and taken out without moving the others, so that undoing costs in
// proportion to what it takes back, not to the size of the block.
void AcDbBlockTableRecord::removeEntityRaw(AcDbObjectId id) {
  std::vector<AcDbObjectId>& list = entities_.items();
  const auto found = std::find(list.rbegin(), list.rend(), id);
  if (found == list.rend()) return;
  // The base of a reverse iterator lies one place after the element it shows, hence the extra
  // step. With the id at index 3, found.base() is index 4 and std::next(found).base() is index 3,
  // the one to erase.
  list.erase(std::next(found).base());
  if (AcDbDatabase* db = database()) db->noteSpatialListShrunk(objectId().stub());
}

bool AcDbBlockTableRecord::isAnonymous() const {
  return !name().empty() && name()[0] == L'*' && !isLayout();
}

// Model space must match by its whole name, paper space by its first 12 characters, the length of
// "*Paper_Space", so "*Paper_Space0" is a layout as well. isAnonymous relies on this to leave
// layouts out although their names start with a star.
bool AcDbBlockTableRecord::isLayout() const {
  return acdbNamesEqual(name(), ACDB_MODEL_SPACE) ||
         (name().size() >= 12 && acdbNamesEqual(std::wstring_view(name()).substr(0, 12), ACDB_PAPER_SPACE));
}

// Bit 1 marks an anonymous block and bit 2 one with attribute definitions, so "*U1" holding a
// definition gives 3. The second bit is worked out from the entity list at each call.
Adesk::Int16 AcDbBlockTableRecord::flags() const {
  return static_cast<Adesk::Int16>((isAnonymous() ? 1 : 0) | (hasAttributeDefinitions() ? 2 : 0));
}

Acad::ErrorStatus AcDbBlockTableRecord::setLayoutId(AcDbObjectId layout) {
  layoutId_ = layout;
  return Acad::eOk;
}

bool AcDbBlockTableRecord::hasAttributeDefinitions() const {
  for (const AcDbObjectId& id : entities_)
    if (id.isValid() && !id.isErased() && AcDbAttributeDefinition::cast(id.stub()->object)) return true;
  return false;
}

// The dictionary is opened for write only when a table may have to be made, and the record itself
// must be open for write only when it has no usable extension dictionary yet. Without
// createIfNecessary, a missing dictionary or table gives eKeyNotFound.
Acad::ErrorStatus AcDbBlockTableRecord::getSortentsTable(AcDbSortentsTable*& table, AcDb::OpenMode mode,
                                                        bool createIfNecessary) {
  table = nullptr;
  if (!database()) return Acad::eNotInDatabase;
  AcDbObjectId dictId = extensionDictionary();
  if (dictId.isNull() || dictId.isErased()) {
    if (!createIfNecessary) return Acad::eKeyNotFound;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (Acad::ErrorStatus es = createExtensionDictionary(); es != Acad::eOk) return es;
    dictId = extensionDictionary();
  }
  AcDbDictionary* dict = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(dict, dictId, createIfNecessary ? AcDb::kForWrite : AcDb::kForRead);
      es != Acad::eOk)
    return es;
  AcDbObjectId id;
  if (dict->getAt(L"ACAD_SORTENTS", id) != Acad::eOk) {
    if (!createIfNecessary) {
      dict->close();
      return Acad::eKeyNotFound;
    }
    auto* made = new AcDbSortentsTable();
    made->setBlockId(objectId());
    Acad::ErrorStatus es = dict->setAt(L"ACAD_SORTENTS", made, id);
    // A table the dictionary did not take still belongs to this method, so it is deleted here.
    if (es != Acad::eOk) {
      delete made;
      dict->close();
      return es;
    }
    // The new table is closed first so that the last line can open it again in the mode the caller
    // asked for, by the same path as a table that was already there.
    made->close();
  }
  dict->close();
  return acdbOpenObject(table, id, mode);
}

// The record keeps no list of its references, so this goes through the objects of the whole
// database and its cost grows with the drawing. Only references that name this block themselves
// are given, not those to a block that contains one.
Acad::ErrorStatus AcDbBlockTableRecord::getBlockReferenceIds(AcDbObjectIdArray& ids, bool, bool) const {
  ids.removeAll();
  if (!database()) return Acad::eNotInDatabase;
  database()->forEachStub([&](const AcDbStub& stub) {
    if (!stub.object || stub.erased) return;
    const auto* ref = AcDbBlockReference::cast(stub.object);
    if (ref && ref->blockTableRecord() == objectId()) ids.append(AcDbObjectId(const_cast<AcDbStub*>(&stub)));
  });
  return Acad::eOk;
}

// Model and paper space refuse to be erased; bringing a record back is not refused.
Acad::ErrorStatus AcDbBlockTableRecord::subErase(bool erasing) {
  if (erasing && isLayout()) return Acad::eCannotBeErasedByCaller;
  return Acad::eOk;
}

void AcDbBlockTableRecord::getOwnedIds(AcDbObjectIdArray& ids) const { ids.append(entities_); }

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

// The id is cleared first, so a refusal leaves it null, and the checks come before anything
// touches the entity, which then stays the caller's. The nesting check works through other blocks
// too: where A holds a reference to B, appending a reference to A into B gives eSelfReference.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  id.setNull();
  if (!entity) return Acad::eNullEntityPointer;
  if (!database()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (entity->isDatabaseResident()) return Acad::eAlreadyInDb;
  // A reference to a block that is this one or holds it would make the block contain itself.
  if (const auto* reference = AcDbBlockReference::cast(entity))
    if (korvel::blockReaches(reference->blockTableRecord().stub(), objectId().stub())) return Acad::eSelfReference;
  return database()->appendEntity(this, entity, id);
}

// The iterator is allocated here and the caller must delete it.
Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const {
  iterator = new AcDbBlockTableRecordIterator();
  iterator->setIds(entities_);
  iterator->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

// Moves on from the current place until an id may be shown, or off either end, where done()
// becomes true. Invalid ids are passed even when erased ones are wanted.
void AcDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted) {
  while (!done()) {
    const AcDbObjectId& id = ids_[pos_];
    if (id.isValid() && !(skipDeleted && id.isErased())) return;
    pos_ += forward ? 1 : -1;
  }
}

// For an empty list the position becomes 0 or -1, and done() holds for both.
void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  pos_ = atBeginning ? 0 : ids_.length() - 1;
  skip(atBeginning, skipDeleted);
}

// Once off an end, a step in either direction does nothing; start or seek is needed to go on.
void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  if (done()) return;
  pos_ += forward ? 1 : -1;
  skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  if (done()) return Acad::eInvalidIndex;
  id = ids_[pos_];
  return Acad::eOk;
}

// A walk that stops at erased entities needs openErased as well to open them.
Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErased) const {
  entity = nullptr;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = getEntityId(id); es != Acad::eOk) return es;
  return acdbOpenObject(entity, id, mode, openErased);
}

// An id not in the list leaves the position as it was. No skipping follows, so the iterator may
// come to stand on an erased entity.
Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
  int at = ids_.find(id);
  if (at < 0) return Acad::eKeyNotFound;
  pos_ = at;
  return Acad::eOk;
}
