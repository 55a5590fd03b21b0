#include "db/clone.h"

#include <memory>
#include <optional>

#include "db/block_nesting.h"
#include "db/blockref.h"
#include "db/names.h"
#include "db/reference_clip.h"
#include "db/sortents.h"

AcDbObject* AcDbCrossDatabaseCopier::copyData(const AcDbObject* source) {
  AcRxObject* made = source->isA()->create();
  auto* copy = AcDbObject::cast(made);
  if (!copy) {
    delete made;
    return nullptr;
  }
  AcDbDxfFiler filer(AcDbDxfFiler::Mode::kWriting, AcDb::kWblockCloneFiler, &dest_);
  AcDbObject::fileOut(source, filer);
  for (AcDbDxfGroup& g : filer.groups())
    if (g.kind == AcDbDxfKind::kId) g.i = reinterpret_cast<Adesk::Int64>(map(filer.idOf(g)).stub());
  filer.setMode(AcDbDxfFiler::Mode::kReading);
  AcDbObject::fileIn(copy, filer);
  registerXdataApps(source);
  copy->setXDataRaw(source->xdataRaw() ? acutDupRb(source->xdataRaw()) : nullptr);
  return copy;
}

void AcDbCrossDatabaseCopier::registerXdataApps(const AcDbObject* obj) {
  for (const resbuf* rb = obj->xdataRaw(); rb; rb = rb->rbnext)
    if (rb->restype == AcDb::kDxfRegAppName && rb->resval.rstring) dest_.registerApp(rb->resval.rstring);
}

AcDbObjectId AcDbCrossDatabaseCopier::tableFor(const AcDbSymbolTableRecord* record) const {
  for (int k = 0; k < AcDbDatabase::kTableCount; ++k) {
    AcDbObjectId t = dest_.tableId(k);
    if (!t.isValid()) continue;
    auto* table = AcDbSymbolTable::cast(t.stub()->object);
    if (table && record->isKindOf(table->recordClass())) return t;
  }
  return {};
}

AcDbObjectId AcDbCrossDatabaseCopier::copyRecord(const AcDbSymbolTableRecord* record) {
  AcDbObjectId tableId = tableFor(record);
  if (tableId.isNull()) return {};
  auto* table = AcDbSymbolTable::cast(tableId.stub()->object);
  AcDbObjectId existing = table->lookup(record->name());
  if (!existing.isNull()) return existing;
  AcDbObject* copy = copyData(record);
  auto* copyRecord = AcDbSymbolTableRecord::cast(copy);
  if (!copyRecord) {
    delete copy;
    return {};
  }
  copyRecord->setNameRaw(record->name());
  AcDbSymbolTable* open = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(open, tableId, AcDb::kForWrite) != Acad::eOk || open->add(id, copyRecord) != Acad::eOk) {
    if (open) open->close();
    delete copyRecord;
    return {};
  }
  open->close();
  done_[record->objectId().stub()] = id;
  if (AcDbBlockTableRecord::cast(record)) {
    copyRecord->close();
    for (const AcDbObjectId& e : korvel::drawOrderOf(record->objectId()))
      copyEntity(AcDbEntity::cast(e.stub()->object), id);
    return id;
  }
  copyRecord->close();
  return id;
}

AcDbObjectId AcDbCrossDatabaseCopier::map(AcDbObjectId source) {
  if (!source.isValid() || source.isErased()) return {};
  if (source.database() == &dest_) return source;
  auto it = done_.find(source.stub());
  if (it != done_.end()) return it->second;
  auto* record = AcDbSymbolTableRecord::cast(source.stub()->object);
  if (!record) return {};
  auto* block = AcDbBlockTableRecord::cast(record);
  if (block && block->isLayout()) return {};
  return copyRecord(record);
}

AcDbObjectId AcDbCrossDatabaseCopier::copyEntity(const AcDbEntity* source, AcDbObjectId destinationBlock) {
  if (!source) return {};
  std::unique_ptr<AcDbObject> copy(copyData(source));
  auto* entity = AcDbEntity::cast(copy.get());
  if (!entity) return {};
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, destinationBlock, AcDb::kForWrite) != Acad::eOk) return {};
  AcDbObjectId id;
  Acad::ErrorStatus es = block->appendAcDbEntity(id, entity);
  block->close();
  if (es != Acad::eOk) return {};
  copy.release();
  done_[source->objectId().stub()] = id;
  if (const auto* reference = AcDbBlockReference::cast(source))
    if (std::optional<AcDbReferenceClipCopy> clip = acdbCopyReferenceClip(*reference))
      if (acdbFileReferenceClip(*AcDbBlockReference::cast(entity), std::move(*clip)) != Acad::eOk) {
        // A copy without its clip would show what the clip hides.
        entity->erase();
        entity->close();
        return {};
      }
  const AcDbEntitySequence* subs = source->sequence();
  AcDbEntitySequence* copies = entity->sequence();
  if (subs && copies) {
    copies->ids.removeAll();
    for (const AcDbObjectId& sub : subs->ids) {
      if (!sub.isValid() || sub.isErased()) continue;
      std::unique_ptr<AcDbObject> subCopy(copyData(sub.stub()->object));
      if (!subCopy) continue;
      subCopy->setOwnerIdRaw(id);
      AcDbObjectId subId;
      if (dest_.addAcDbObject(subId, subCopy.get()) != Acad::eOk) continue;
      subCopy.release()->close();
      copies->ids.append(subId);
    }
  }
  entity->close();
  return id;
}

// ---- Database operations ----

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint) {
  output = nullptr;
  auto made = std::make_unique<AcDbDatabase>(true, true);
  if (Acad::ErrorStatus es = wblock(made.get(), ids, basePoint, AcDb::kDrcIgnore); es != Acad::eOk) return es;
  output = made.release();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase* output, const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint,
                                       AcDb::DuplicateRecordCloning) {
  if (!output || output == this) return Acad::eInvalidInput;
  if (ids.isEmpty()) return Acad::eInvalidInput;
  AcDbCrossDatabaseCopier copier(*output);
  for (const AcDbObjectId& id : korvel::inDrawOrder(ids)) {
    if (id.database() != this || !id.isValid() || id.isErased()) return Acad::eWrongDatabase;
    auto* entity = AcDbEntity::cast(id.stub()->object);
    if (!entity) return Acad::eNotThatKindOfClass;
    if (copier.copyEntity(entity, output->modelSpaceId()).isNull()) return Acad::eInvalidInput;
  }
  output->setHeaderVariable(L"$INSBASE", {10, basePoint});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source, bool) {
  blockId.setNull();
  if (!source || source == this || !blockName) return Acad::eInvalidInput;
  // The drawing's references to a block of the new block's name would show the new block: it would contain itself.
  if (const auto* blocks = AcDbBlockTable::cast(source->blockTableId().stub() ? source->blockTableId().stub()->object : nullptr))
    if (korvel::blockReaches(source->modelSpaceId().stub(), blocks->lookup(blockName).stub())) return Acad::eSelfReference;
  AcDbBlockTable* table = nullptr;
  if (Acad::ErrorStatus es = getBlockTable(table, AcDb::kForWrite); es != Acad::eOk) return es;
  auto* block = new AcDbBlockTableRecord();
  Acad::ErrorStatus es = block->setName(blockName);
  if (es == Acad::eOk) es = table->add(blockId, block);
  table->close();
  if (es != Acad::eOk) {
    delete block;
    return es;
  }
  const AcDbHeaderValue* base = source->headerVariable(L"$INSBASE");
  if (base)
    if (const auto* p = std::get_if<AcGePoint3d>(&base->value)) block->setOrigin(*p);
  block->close();
  AcDbCrossDatabaseCopier copier(*this);
  for (const AcDbObjectId& e : korvel::drawOrderOf(source->modelSpaceId()))
    copier.copyEntity(AcDbEntity::cast(e.stub()->object), blockId);
  return Acad::eOk;
}
