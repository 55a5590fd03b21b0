#include "db/spatialindex.h"

#include <algorithm>

#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"

namespace {

// Owner chains are short (entity, vertex or attribute, extension dictionary,
// record); a damaged drawing could loop.
constexpr int kMaxOwnerDepth = 32;

korvel::Box2d flat(const AcDbExtents& e) { return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y}; }

AcDbBlockTableRecord* blockOf(const AcDbStub* stub) {
  return stub && stub->object ? AcDbBlockTableRecord::cast(stub->object) : nullptr;
}

}  // namespace

void AcDbSpatialIndex::noteChanged(AcDbStub* stub) {
  if (stale_ || !stub) return;
  if (changedSet_.insert(stub).second) changed_.push_back(stub);
}

void AcDbSpatialIndex::invalidate() {
  stale_ = true;
  changed_.clear();
  changedSet_.clear();
  changedDefinitions_.clear();
  spaces_.clear();
  slots_.clear();
  nextOrder_ = 0;
}

std::vector<AcDbIndexedEntity> AcDbSpatialIndex::query(AcDbObjectId block, const AcGePoint3d& corner1,
                                                       const AcGePoint3d& corner2) {
  std::vector<AcDbIndexedEntity> found;
  if (block.database() != &db_) return found;
  catchUp();
  auto it = spaces_.find(block.stub());
  if (it == spaces_.end()) return found;
  korvel::BoxTree<Slot*>& tree = it->second.tree;
  if (tree.needsPacking()) tree.pack([](Slot* slot, size_t handle) { slot->handle = handle; });
  const korvel::Box2d box{std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y),
                          std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y)};
  std::vector<const Slot*> hits;
  tree.query(box, [&hits](const Slot* slot, const korvel::Box2d&) { hits.push_back(slot); });
  std::sort(hits.begin(), hits.end(), [](const Slot* a, const Slot* b) { return a->order < b->order; });
  found.reserve(hits.size());
  for (const Slot* slot : hits) found.push_back({AcDbObjectId(slot->entity), slot->extents});
  return found;
}

void AcDbSpatialIndex::catchUp() {
  if (stale_) {
    rebuild();
    return;
  }
  if (changed_.empty()) return;
  std::vector<AcDbStub*> changed;
  changed.swap(changed_);
  changedSet_.clear();
  for (AcDbStub* stub : changed) {
    refreshStub(stub);
    // Still open for write: it may change again before it is closed.
    if (stub->object && stub->object->isOpenForWrite()) noteChanged(stub);
  }
  refreshReferences();
}

void AcDbSpatialIndex::rebuild() {
  invalidate();
  stale_ = false;
  AcDbStub* tableStub = db_.blockTableId().stub();
  auto* table = tableStub && tableStub->object ? AcDbBlockTable::cast(tableStub->object) : nullptr;
  if (table) {
    for (const AcDbObjectId& blockId : table->recordIds()) {
      const AcDbBlockTableRecord* block = blockOf(blockId.stub());
      if (!block) continue;
      for (const AcDbObjectId& id : block->entityIds()) {
        if (!id.stub()) continue;
        Slot& slot = slotOf(id.stub(), blockId.stub());
        if (!slot.indexed) index(slot);
      }
    }
  }
  for (auto& [stub, space] : spaces_) space.tree.pack([](Slot* slot, size_t handle) { slot->handle = handle; });
  db_.forEachStub([this](AcDbStub& stub) {
    if (stub.object && stub.object->isOpenForWrite()) noteChanged(&stub);
  });
}

void AcDbSpatialIndex::refreshStub(AcDbStub* stub) {
  if (!stub->object) {
    forget(stub);
    return;
  }
  if (blockOf(stub)) {
    if (spaceOf(stub).isDefinition) changedDefinitions_.insert(stub);
    return;
  }
  // A vertex, an attribute or an extension dictionary counts for the entity
  // of a block that owns it.
  AcDbStub* current = stub;
  for (int depth = 0; current && current->object && depth < kMaxOwnerDepth; ++depth) {
    AcDbStub* owner = current->object->ownerId().stub();
    if (blockOf(owner)) {
      if (AcDbEntity::cast(current->object)) refreshEntity(current, owner);
      return;
    }
    current = owner;
  }
  forget(stub);
}

void AcDbSpatialIndex::refreshEntity(AcDbStub* entity, AcDbStub* space) {
  Slot& slot = slotOf(entity, space);
  unindex(slot);
  if (slot.space != space) {
    if (spaceOf(slot.space).isDefinition) changedDefinitions_.insert(slot.space);
    slot.space = space;
    slot.order = ++nextOrder_;
  }
  index(slot);
  if (spaceOf(space).isDefinition) changedDefinitions_.insert(space);
}

void AcDbSpatialIndex::index(Slot& slot) {
  const auto* entity = slot.entity->object ? AcDbEntity::cast(slot.entity->object) : nullptr;
  if (!entity) return;
  const auto* reference = AcDbBlockReference::cast(entity);
  slot.references = reference ? reference->blockTableRecord().stub() : nullptr;
  if (slot.entity->erased) return;
  AcDbExtents extents;
  if (entity->getGeomExtents(extents) != Acad::eOk) return;
  const korvel::Box2d box = flat(extents);
  if (!box.isProper()) return;
  slot.extents = extents;
  slot.handle = spaceOf(slot.space).tree.insert(box, &slot);
  slot.indexed = true;
}

void AcDbSpatialIndex::unindex(Slot& slot) {
  if (!slot.indexed) return;
  spaceOf(slot.space).tree.remove(slot.handle);
  slot.indexed = false;
}

void AcDbSpatialIndex::forget(AcDbStub* entity) {
  auto it = slots_.find(entity);
  if (it == slots_.end()) return;
  unindex(it->second);
  if (spaceOf(it->second.space).isDefinition) changedDefinitions_.insert(it->second.space);
  slots_.erase(it);
}

void AcDbSpatialIndex::refreshReferences() {
  std::unordered_set<AcDbStub*> done;
  while (!changedDefinitions_.empty()) {
    std::unordered_set<AcDbStub*> wave;
    for (AcDbStub* block : changedDefinitions_)
      if (done.insert(block).second) wave.insert(block);
    changedDefinitions_.clear();
    if (wave.empty()) break;
    std::vector<Slot*> showing;
    for (auto& [stub, slot] : slots_)
      if (slot.references && wave.count(slot.references)) showing.push_back(&slot);
    for (Slot* slot : showing) refreshEntity(slot->entity, slot->space);
  }
  changedDefinitions_.clear();
}

AcDbSpatialIndex::Space& AcDbSpatialIndex::spaceOf(AcDbStub* block) {
  auto [it, made] = spaces_.try_emplace(block);
  if (made) {
    const AcDbBlockTableRecord* record = blockOf(block);
    it->second.isDefinition = record && !record->isLayout();
  }
  return it->second;
}

AcDbSpatialIndex::Slot& AcDbSpatialIndex::slotOf(AcDbStub* entity, AcDbStub* space) {
  auto [it, made] = slots_.try_emplace(entity);
  Slot& slot = it->second;
  if (made) {
    slot.entity = entity;
    slot.space = space;
    slot.order = ++nextOrder_;
  }
  return slot;
}
