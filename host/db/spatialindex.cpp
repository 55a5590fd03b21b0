#include "db/spatialindex.h"

#include <algorithm>
#include <utility>

#include "db/arc.h"
#include "db/attdef.h"
#include "db/attribute.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/ellipse.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/mtext.h"
#include "db/point.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/proxy.h"
#include "db/quick_bounds.h"
#include "db/solid.h"
#include "db/spline.h"
#include "db/text.h"

namespace {

// Owner chains are short (entity, vertex or attribute, extension dictionary,
// record); a damaged drawing could loop.
constexpr int kMaxOwnerDepth = 32;

// A block's box is widened by this share before it is carried to a
// reference: extents that follow a curve point by point come within about a
// millionth of the drawing's size of the curve, and a copy's may reach
// nearer to it than the block's own.
constexpr double kCurveDeviation = 1e-5;
// What rounding in the transform may move a corner by.
constexpr double kRounding = 1e-9;

korvel::Box2d flat(const AcDbExtents& e) { return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y}; }

bool holds(const korvel::Box2d& outer, const korvel::Box2d& inner) {
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

AcDbBlockTableRecord* blockOf(const AcDbStub* stub) {
  return stub && stub->object ? AcDbBlockTableRecord::cast(stub->object) : nullptr;
}

const AcDbBlockReference* plainReference(const AcDbObject* object) {
  return object && object->isA() == AcDbBlockReference::desc() ? static_cast<const AcDbBlockReference*>(object)
                                                                : nullptr;
}

bool isOneOf(const AcRxClass* cls, std::initializer_list<const AcRxClass*> kinds) {
  return std::find(kinds.begin(), kinds.end(), cls) != kinds.end();
}

// A transform that keeps the xy plane and the z axis where they are.
bool isFlat(const AcGeMatrix3d& m) { return m(2, 0) == 0.0 && m(2, 1) == 0.0 && m(0, 2) == 0.0 && m(1, 2) == 0.0; }

}  // namespace

// The host's kinds of entity whose extents follow their own points and
// curves, so that a transformed copy has the extents of the transformed
// entity, and under which transforms: a copy whose points are the images of
// the entity's (a circle copied as the ellipse through its images), or that
// cannot take the transform and is carried as its box, under any flat one; a
// text, a spline through fit points, a polyline out of the world's plane or
// of vertex entities only under turns, uniform scales and moves. A thickness
// that a copy does not scale (a text's, a solid's) is known under none.
AcDbSpatialIndex::Copies AcDbSpatialIndex::copiesOfEntity(const AcDbObject& object) {
  const AcRxClass* cls = object.isA();
  if (isOneOf(cls, {AcDbLine::desc(), AcDbCircle::desc(), AcDbArc::desc(), AcDbEllipse::desc(), AcDbHatch::desc(),
                    AcDbPoint::desc(), AcDbFace::desc(), AcDbAttributeDefinition::desc(), AcDbProxyEntity::desc()}))
    return Copies::kAnyFlat;
  if (cls == AcDbPolyline::desc()) {
    const bool inWorldPlane = static_cast<const AcDbPolyline&>(object).normal() == AcGeVector3d::kZAxis;
    return inWorldPlane ? Copies::kAnyFlat : Copies::kSimilar;
  }
  if (cls == AcDbSolid::desc())
    return static_cast<const AcDbSolid&>(object).thickness() == 0.0 ? Copies::kAnyFlat : Copies::kNone;
  if (cls == AcDbText::desc())
    return static_cast<const AcDbText&>(object).thickness() == 0.0 ? Copies::kSimilar : Copies::kNone;
  if (isOneOf(cls, {AcDbMText::desc(), AcDbSpline::desc(), AcDb2dPolyline::desc(), AcDb3dPolyline::desc()}))
    return Copies::kSimilar;
  return Copies::kNone;
}

void AcDbSpatialIndex::noteChanged(AcDbStub* stub) {
  if (stale_ || !stub || stub->spatialPending) return;
  stub->spatialPending = true;
  changed_.push_back(stub);
}

void AcDbSpatialIndex::invalidate() {
  stale_ = true;
  for (AcDbStub* stub : changed_) stub->spatialPending = false;
  for (Slot& slot : slots_)
    if (slot.entity) slot.entity->spatialSlot = 0;
  changed_.clear();
  changedDefinitions_.clear();
  spaces_.clear();
  slots_.clear();
  freeSlots_.clear();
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
  std::vector<std::pair<Slot*, korvel::Box2d>> hits;
  tree.query(box, [&hits](Slot* slot, const korvel::Box2d& extents) { hits.emplace_back(slot, extents); });
  // A quick box that meets the query is exchanged for the entity's extents,
  // which may not.
  if (it->second.quickCount > 0) {
    std::erase_if(hits, [&](std::pair<Slot*, korvel::Box2d>& hit) {
      Slot& slot = *hit.first;
      if (!slot.quick) return false;
      settle(slot);
      if (!slot.indexed) return true;
      hit.second = tree.boxAt(slot.handle);
      return !hit.second.meets(box);
    });
  }
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first->order < b.first->order; });
  found.reserve(hits.size());
  for (const auto& [slot, flat] : hits)
    found.push_back({AcDbObjectId(slot->entity),
                     AcDbExtents({flat.x0, flat.y0, slot->zLow}, {flat.x1, flat.y1, slot->zHigh})});
  return found;
}

bool AcDbSpatialIndex::bounds(AcDbObjectId block, AcGePoint3d& lower, AcGePoint3d& upper) {
  if (block.database() != &db_) return false;
  catchUp();
  auto it = spaces_.find(block.stub());
  if (it == spaces_.end()) return false;
  if (it->second.quickCount > 0) settleBounds(it->second);
  const korvel::Box2d all = it->second.tree.bounds();
  if (!all.isProper()) return false;
  lower.set(all.x0, all.y0, 0.0);
  upper.set(all.x1, all.y1, 0.0);
  return true;
}

void AcDbSpatialIndex::catchUp() {
  if (stale_) {
    rebuild();
    return;
  }
  if (changed_.empty()) return;
  std::vector<AcDbStub*> changed;
  changed.swap(changed_);
  for (AcDbStub* stub : changed) stub->spatialPending = false;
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
  if (table)
    for (const AcDbObjectId& blockId : table->recordIds()) fill(blockId.stub());
  for (auto& [stub, space] : spaces_) space.tree.pack([](Slot* slot, size_t handle) { slot->handle = handle; });
  db_.forEachStub([this](AcDbStub& stub) {
    if (stub.object && stub.object->isOpenForWrite()) noteChanged(&stub);
  });
}

// A reference's quick box is drawn from its block's box, so the block is
// filled first. (A block that shows itself is not filled twice: its
// references are given their exact extents, see copiesOf.)
void AcDbSpatialIndex::fill(AcDbStub* block) {
  const AcDbBlockTableRecord* record = blockOf(block);
  if (!record) return;
  Space& space = spaceOf(block);
  if (space.filled) return;
  space.filled = true;
  space.tree.reserve(static_cast<size_t>(record->entityIds().length()));
  for (const AcDbObjectId& id : record->entityIds()) {
    if (!id.stub()) continue;
    if (const AcDbBlockReference* reference = plainReference(id.stub()->object))
      fill(reference->blockTableRecord().stub());
    Slot& slot = slotOf(id.stub(), block);
    if (!slot.indexed) index(slot);
  }
}

void AcDbSpatialIndex::refreshStub(AcDbStub* stub) {
  if (!stub->object) {
    forget(stub);
    return;
  }
  if (blockOf(stub)) {
    noteDefinitionChanged(stub);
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
    noteDefinitionChanged(slot.space);
    slot.space = space;
    slot.order = ++nextOrder_;
  }
  index(slot);
  noteDefinitionChanged(space);
}

void AcDbSpatialIndex::noteDefinitionChanged(AcDbStub* block) {
  Space& space = spaceOf(block);
  if (!space.isDefinition) return;
  space.copies = Copies::kUnknown;
  changedDefinitions_.insert(block);
}

void AcDbSpatialIndex::index(Slot& slot, bool quickly) {
  const auto* entity = slot.entity->object ? AcDbEntity::cast(slot.entity->object) : nullptr;
  if (!entity) return;
  const auto* reference = AcDbBlockReference::cast(entity);
  slot.references = reference ? reference->blockTableRecord().stub() : nullptr;
  if (slot.entity->erased) return;
  AcDbExtents extents;
  const bool quick = quickly && quickBox(*entity, extents);
  if (!quick && entity->getGeomExtents(extents) != Acad::eOk) return;
  const korvel::Box2d box = flat(extents);
  if (!box.isProper()) return;
  slot.zLow = extents.minPoint().z;
  slot.zHigh = extents.maxPoint().z;
  Space& space = spaceOf(slot.space);
  slot.handle = space.tree.insert(box, &slot);
  slot.indexed = true;
  slot.quick = quick;
  if (quick) ++space.quickCount;
  space.zLow = std::min(space.zLow, slot.zLow);
  space.zHigh = std::max(space.zHigh, slot.zHigh);
}

void AcDbSpatialIndex::unindex(Slot& slot) {
  if (!slot.indexed) return;
  Space& space = spaceOf(slot.space);
  space.tree.remove(slot.handle);
  if (slot.quick) --space.quickCount;
  slot.indexed = false;
  slot.quick = false;
}

void AcDbSpatialIndex::settle(Slot& slot) {
  unindex(slot);
  index(slot, false);
}

bool AcDbSpatialIndex::quickBox(const AcDbEntity& entity, AcDbExtents& box) {
  if (const AcDbBlockReference* reference = plainReference(&entity)) return referenceBox(*reference, box);
  return acdbQuickBounds(entity, box);
}

// Within the box of everything the block holds, as the index has it, carried
// by the reference's transform, and the boxes of its attributes.
bool AcDbSpatialIndex::referenceBox(const AcDbBlockReference& reference, AcDbExtents& box) {
  AcDbStub* block = reference.blockTableRecord().stub();
  if (!blockOf(block) || block->erased) return false;
  const AcGeMatrix3d xform = reference.blockTransform();
  const Copies copies = copiesOf(block);
  const double det = xform.det();
  const bool similar = det > 0.0 && xform.isUniScaledOrtho();
  const bool keepsPlane = det != 0.0 && isFlat(xform);
  const bool allowed = copies == Copies::kSimilar ? similar : copies == Copies::kAnyFlat && (similar || keepsPlane);
  if (!allowed) return false;
  AcDbExtents found;
  const Space& space = spaceOf(block);
  if (const korvel::Box2d held = space.tree.bounds(); held.isProper()) {
    AcDbExtents inner({held.x0, held.y0, space.zLow}, {held.x1, held.y1, space.zHigh});
    acdbWidenBox(inner, kCurveDeviation);
    inner.transformBy(xform);
    found.addExt(inner);
  }
  for (const AcDbObjectId& id : static_cast<const AcDbEntity&>(reference).sequence()->ids) {
    if (!id.isValid() || id.isErased()) continue;
    const auto* attribute = AcDbAttribute::cast(id.stub()->object);
    AcDbExtents own;
    if (attribute && !attribute->isInvisible() && attribute->getGeomExtents(own) == Acad::eOk) found.addExt(own);
  }
  if (found.isEmpty()) return false;
  acdbWidenBox(found, kRounding);
  box = found;
  return true;
}

// What a block holds allows the least of what each entity allows; a
// reference inside it, only turns, uniform scales and moves (an uneven
// scale over a turned reference would shear it, which a copy cannot).
AcDbSpatialIndex::Copies AcDbSpatialIndex::copiesOf(AcDbStub* block) {
  Space& space = spaceOf(block);
  if (space.copies != Copies::kUnknown) return space.copies;
  // Until it is known, a block that holds a reference to itself allows none.
  space.copies = Copies::kNone;
  const AcDbBlockTableRecord* record = blockOf(block);
  Copies least = record && space.filled ? Copies::kAnyFlat : Copies::kNone;
  for (const AcDbObjectId& id : record ? record->entityIds() : AcDbObjectIdArray()) {
    if (least == Copies::kNone) break;
    const AcDbObject* object = id.stub() ? id.stub()->object : nullptr;
    if (!object || id.stub()->erased) continue;
    Copies allowed = copiesOfEntity(*object);
    if (const AcDbBlockReference* nested = plainReference(object)) {
      AcDbStub* shown = nested->blockTableRecord().stub();
      allowed = blockOf(shown) && copiesOf(shown) != Copies::kNone ? Copies::kSimilar : Copies::kNone;
    }
    least = std::max(least, allowed);
  }
  space.copies = least;
  return least;
}

// A quick box held inside the extents of the others (and of those settled
// before it) cannot widen the bounds, nor can the extents inside it.
void AcDbSpatialIndex::settleBounds(Space& space) {
  const double inf = HUGE_VAL;
  korvel::Box2d exact{inf, inf, -inf, -inf};
  std::vector<std::pair<Slot*, korvel::Box2d>> quick;
  space.tree.forEach([&](Slot* slot, const korvel::Box2d& box) {
    if (slot->quick)
      quick.emplace_back(slot, box);
    else
      exact.add(box);
  });
  bool settled = false;
  for (auto& [slot, box] : quick) {
    if (holds(exact, box)) continue;
    settle(*slot);
    settled = true;
    if (slot->indexed) exact.add(space.tree.boxAt(slot->handle));
  }
  // The boxes given up would widen the tree's bounds until it is packed again.
  if (settled) space.tree.pack([](Slot* slot, size_t handle) { slot->handle = handle; });
}

void AcDbSpatialIndex::forget(AcDbStub* entity) {
  Slot* slot = findSlot(entity);
  if (!slot) return;
  unindex(*slot);
  noteDefinitionChanged(slot->space);
  freeSlots_.push_back(entity->spatialSlot - 1);
  entity->spatialSlot = 0;
  *slot = Slot();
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
    for (Slot& slot : slots_)
      if (slot.entity && slot.references && wave.count(slot.references)) showing.push_back(&slot);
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

AcDbSpatialIndex::Slot* AcDbSpatialIndex::findSlot(const AcDbStub* entity) {
  const size_t n = entity->spatialSlot;
  // A stub that came over from another database may still carry that index's number.
  if (n == 0 || n > slots_.size() || slots_[n - 1].entity != entity) return nullptr;
  return &slots_[n - 1];
}

AcDbSpatialIndex::Slot& AcDbSpatialIndex::slotOf(AcDbStub* entity, AcDbStub* space) {
  if (Slot* known = findSlot(entity)) return *known;
  size_t n;
  if (freeSlots_.empty()) {
    n = slots_.size();
    slots_.emplace_back();
  } else {
    n = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Slot& slot = slots_[n];
  slot.entity = entity;
  slot.space = space;
  slot.order = ++nextOrder_;
  entity->spatialSlot = static_cast<Adesk::UInt32>(n + 1);
  return slot;
}
