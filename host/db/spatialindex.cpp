#include "db/spatialindex.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "db/arc.h"
#include "db/attdef.h"
#include "db/attribute.h"
#include "db/block_nesting.h"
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
#include "db/unbounded_line.h"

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

// The most places an entry holds.
constexpr std::uint32_t kMaxPlace = (1u << 31) - 1;
// How far from the end of its list a new entity is looked for before the
// whole list is.
constexpr int kNearEnd = 64;

korvel::Box2d flat(const AcDbExtents& e) { return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y}; }

korvel::Box2d boxSpanned(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool holds(const korvel::Box2f& outer, const korvel::Box2f& inner) {
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

// The float past v - origin towards `side` (minus or plus infinity): a box
// of floats so made holds the box of doubles it stands for, whatever the
// rounding of the subtraction.
float floatPast(double v, double origin, float side) {
  const double d = v - origin;
  const auto f = static_cast<float>(d);
  if (std::isinf(d) || (side < 0 ? static_cast<double>(f) < d : static_cast<double>(f) > d)) return f;
  return std::nextafter(f, side);
}

AcDbBlockTableRecord* blockOf(const AcDbStub* stub) {
  return stub && stub->object ? AcDbBlockTableRecord::cast(stub->object) : nullptr;
}

const AcDbBlockReference* plainReference(const AcDbObject* object) {
  return object && object->isA() == AcDbBlockReference::desc() ? static_cast<const AcDbBlockReference*>(object)
                                                                : nullptr;
}

// The entity at a place of a list; null past its end.
AcDbStub* entityAt(const AcDbObjectIdArray& list, std::uint32_t place) {
  return place < static_cast<std::uint32_t>(list.length()) ? list[static_cast<int>(place)].stub() : nullptr;
}

bool isOneOf(const AcRxClass* cls, std::initializer_list<const AcRxClass*> kinds) {
  return std::find(kinds.begin(), kinds.end(), cls) != kinds.end();
}

// A transform that keeps the xy plane and the z axis where they are.
bool isFlat(const AcGeMatrix3d& m) { return m(2, 0) == 0.0 && m(2, 1) == 0.0 && m(0, 2) == 0.0 && m(1, 2) == 0.0; }

// The extents an entity is filed under: its own, and in a block definition,
// for an attribute definition that the block's references show, the text
// they show too (drawn where it stands, it shows its tag).
bool measure(const AcDbEntity& entity, bool inDefinition, AcDbExtents& extents) {
  const bool own = entity.getGeomExtents(extents) == Acad::eOk;
  const auto* definition = inDefinition ? AcDbAttributeDefinition::cast(&entity) : nullptr;
  if (!definition || !definition->isShownByReferences()) return own;
  AcDbExtents shownBox;
  if (std::unique_ptr<AcDbText>(acdbShownText(*definition))->getGeomExtents(shownBox) != Acad::eOk) return own;
  if (own)
    extents.addExt(shownBox);
  else
    extents = shownBox;
  return true;
}

}  // namespace

// The host's kinds of entity whose extents follow their own points and
// curves, so that a transformed copy has the extents of the transformed
// entity, and under which transforms: a copy whose points are the images of
// the entity's (a circle copied as the ellipse through its images), or that
// cannot take the transform and is carried as its box, under any flat one; a
// text, a spline through fit points, a polyline out of the world's plane or
// of vertex entities, an entity kept as its file's groups (measured by what
// it draws: texts and arrowheads that keep their shape) only under turns,
// uniform scales and moves. A thickness that a copy does not scale (a
// text's, a solid's) is known under none.
AcDbSpatialIndex::Copies AcDbSpatialIndex::copiesOfEntity(const AcDbObject& object) {
  const AcRxClass* cls = object.isA();
  if (isOneOf(cls, {AcDbLine::desc(), AcDbCircle::desc(), AcDbArc::desc(), AcDbEllipse::desc(), AcDbHatch::desc(),
                    AcDbPoint::desc(), AcDbFace::desc()}))
    return Copies::kAnyFlat;
  // A definition the references do not show is filed under its own box,
  // which nothing draws; one they show draws as a text.
  if (cls == AcDbAttributeDefinition::desc() &&
      !static_cast<const AcDbAttributeDefinition&>(object).isShownByReferences())
    return Copies::kAnyFlat;
  if (cls == AcDbPolyline::desc()) {
    const bool inWorldPlane = static_cast<const AcDbPolyline&>(object).normal() == AcGeVector3d::kZAxis;
    return inWorldPlane ? Copies::kAnyFlat : Copies::kSimilar;
  }
  if (cls == AcDbSolid::desc())
    return static_cast<const AcDbSolid&>(object).thickness() == 0.0 ? Copies::kAnyFlat : Copies::kNone;
  if (cls == AcDbText::desc() || cls == AcDbAttributeDefinition::desc())
    return static_cast<const AcDbText&>(object).thickness() == 0.0 ? Copies::kSimilar : Copies::kNone;
  if (isOneOf(cls, {AcDbMText::desc(), AcDbSpline::desc(), AcDb2dPolyline::desc(), AcDb3dPolyline::desc(),
                    AcDbProxyEntity::desc()}))
    return Copies::kSimilar;
  return Copies::kNone;
}

void AcDbSpatialIndex::noteChanged(AcDbStub* stub) {
  if (stale_ || reading_ || !stub || stub->spatialPending) return;
  stub->spatialPending = true;
  changed_.push_back(stub);
}

void AcDbSpatialIndex::noteListShrunk(AcDbStub* block) {
  if (stale_ || reading_) return;
  auto it = spaces_.find(block);
  if (it == spaces_.end() || it->second.shrunk) return;
  it->second.shrunk = true;
  shrunk_.push_back(&it->second);
}

void AcDbSpatialIndex::invalidate() {
  stale_ = true;
  reading_ = false;
  db_.forEachStub([](AcDbStub& stub) {
    stub.spatialSlot = 0;
    stub.spatialPending = false;
    stub.spatialAnywhere = false;
  });
  changed_.clear();
  changedDefinitions_.clear();
  spaces_.clear();
  shrunk_.clear();
  lastSpace_ = nullptr;
  forgetPlaces();
}

AcDbSpatialIndex::Space* AcDbSpatialIndex::spaceMeeting(AcDbObjectId block, const korvel::Box2d& want,
                                                         std::vector<std::uint32_t>& places) {
  if (block.database() != &db_) return nullptr;
  catchUp();
  auto it = spaces_.find(block.stub());
  if (it == spaces_.end()) return nullptr;
  Space& space = it->second;
  if (!space.hasOrigin) return &space;
  if (space.tree.needsPacking()) packTree(space);
  space.tree.query(boxOf(space, want), [&places](Entry entry, const korvel::Box2f&) { places.push_back(entry.place); });
  std::sort(places.begin(), places.end());
  return &space;
}

std::vector<AcDbIndexedEntity> AcDbSpatialIndex::query(AcDbObjectId block, const AcGePoint3d& corner1,
                                                       const AcGePoint3d& corner2) {
  std::vector<AcDbIndexedEntity> found;
  const korvel::Box2d want = boxSpanned(corner1, corner2);
  std::vector<std::uint32_t> places;
  Space* space = spaceMeeting(block, want, places);
  if (!space) return found;
  const AcDbObjectIdArray& list = korvel::entitiesOf(space->block);
  for (std::uint32_t place : places) {
    AcDbStub* entity = entityAt(list, place);
    size_t handle = 0;
    AcDbExtents extents;
    if (!handleIn(*space, entity, handle) || !settle(*space, handle, entity, extents)) continue;
    if (flat(extents).meets(want)) found.push_back({AcDbObjectId(entity), extents});
  }
  return found;
}

std::vector<AcDbIndexedEntity> AcDbSpatialIndex::queryFiled(AcDbObjectId block, const AcGePoint3d& corner1,
                                                            const AcGePoint3d& corner2) {
  std::vector<AcDbIndexedEntity> found;
  std::vector<std::uint32_t> places;
  const Space* space = spaceMeeting(block, boxSpanned(corner1, corner2), places);
  if (!space) return found;
  auto anywhere = space->anywhere.begin();
  const auto anywhereBefore = [&](std::uint32_t place) {
    for (; anywhere != space->anywhere.end() && anywhere->first < place; ++anywhere)
      found.push_back({AcDbObjectId(anywhere->second), AcDbExtents()});
  };
  const AcDbObjectIdArray& list = korvel::entitiesOf(space->block);
  for (std::uint32_t place : places) {
    anywhereBefore(place);
    // Filed as reaching anywhere too: given once, with no box.
    if (anywhere != space->anywhere.end() && anywhere->first == place) continue;
    AcDbStub* entity = entityAt(list, place);
    size_t handle = 0;
    if (!handleIn(*space, entity, handle)) continue;
    found.push_back({AcDbObjectId(entity), drawingBox(*space, space->tree.boxAt(handle))});
  }
  anywhereBefore(kMaxPlace + 1);
  return found;
}

bool AcDbSpatialIndex::bounds(AcDbObjectId block, AcGePoint3d& lower, AcGePoint3d& upper) {
  if (block.database() != &db_) return false;
  catchUp();
  auto it = spaces_.find(block.stub());
  if (it == spaces_.end()) return false;
  Space& space = it->second;
  if (!space.boundsKnown) {
    space.bounds = exactBounds(space);
    space.boundsKnown = true;
  }
  if (!space.bounds.isProper()) return false;
  lower.set(space.bounds.x0, space.bounds.y0, 0.0);
  upper.set(space.bounds.x1, space.bounds.y1, 0.0);
  return true;
}

void AcDbSpatialIndex::catchUp() {
  if (stale_) {
    rebuild();
    return;
  }
  for (Space* space : shrunk_) findPlacesAgain(*space);
  shrunk_.clear();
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
  forgetPlaces();
}

void AcDbSpatialIndex::rebuild() {
  invalidate();
  stale_ = false;
  fillAll();
  db_.forEachStub([this](AcDbStub& stub) {
    if (stub.object && stub.object->isOpenForWrite()) noteChanged(&stub);
  });
}

void AcDbSpatialIndex::fillAll() {
  AcDbStub* tableStub = db_.blockTableId().stub();
  auto* table = tableStub && tableStub->object ? AcDbBlockTable::cast(tableStub->object) : nullptr;
  if (table)
    for (const AcDbObjectId& blockId : table->recordIds())
      if (blockOf(blockId.stub())) fill(spaceOf(blockId.stub()));
  for (auto& [stub, space] : spaces_)
    if (!space.tree.isPacked()) packTree(space);
}

void AcDbSpatialIndex::beginReading(size_t objects) {
  invalidate();
  stale_ = false;
  fillAll();
  reading_ = true;
  // Growing the tree entity by entity would copy it over and over.
  spaceOf(db_.modelSpaceId().stub()).tree.reserve(objects);
}

void AcDbSpatialIndex::entityRead(AcDbStub* entity, AcDbStub* block) {
  if (!reading_ || !entity) return;
  Space& space = spaceOf(block);
  std::uint32_t place = 0;
  if (placeOf(space, entity, place) && !filedIn(space, entity)) index(entity, space, place);
}

void AcDbSpatialIndex::endReading(bool complete) {
  const bool began = reading_;
  reading_ = false;
  forgetPlaces();
  if (began && complete)
    fillAll();
  else
    rebuild();
}

void AcDbSpatialIndex::swap(AcDbSpatialIndex& other) {
  std::swap(stale_, other.stale_);
  std::swap(reading_, other.reading_);
  changed_.swap(other.changed_);
  changedDefinitions_.swap(other.changedDefinitions_);
  spaces_.swap(other.spaces_);
  shrunk_.swap(other.shrunk_);
  std::swap(lastSpace_, other.lastSpace_);
  forgetPlaces();
  other.forgetPlaces();
}

// A reference's quick box is drawn from its block's box, and whether it
// reaches anywhere from what its block holds, so the block is filled first
// (a grid's too), and so on however deep blocks nest: the walk keeps its own
// stack, and comes back to the reference once the block it shows is filled.
// (A block that shows itself is not filled twice: a reference that closes
// the loop, met while its block is being filled, is given its exact extents,
// see referenceBox.)
void AcDbSpatialIndex::fill(Space& first) {
  struct Step {
    Space* space;
    const AcDbObjectIdArray* list;
    int place;
  };
  std::vector<Step> steps;
  const auto begin = [&steps](Space& space) {
    if (space.filled) return false;
    space.filled = true;
    space.filling = true;
    const AcDbObjectIdArray& list = korvel::entitiesOf(space.block);
    space.tree.reserve(static_cast<size_t>(list.length()));
    steps.push_back({&space, &list, 0});
    return true;
  };
  begin(first);
  while (!steps.empty()) {
    Step& step = steps.back();
    Space& space = *step.space;
    const AcDbObjectIdArray& list = *step.list;
    if (step.place == list.length()) {
      space.filling = false;
      steps.pop_back();
      continue;
    }
    const int place = step.place;
    AcDbStub* entity = list[place].stub();
    if (entity && entity->object)
      if (const auto* reference = AcDbBlockReference::cast(entity->object))
        if (AcDbStub* shown = reference->blockTableRecord().stub(); blockOf(shown) && begin(spaceOf(shown))) continue;
    ++step.place;
    if (entity && !filedIn(space, entity)) index(entity, space, static_cast<std::uint32_t>(place));
  }
}

void AcDbSpatialIndex::refreshStub(AcDbStub* stub) {
  if (!stub->object) {
    forget(stub);
    return;
  }
  if (blockOf(stub)) {
    noteDefinitionChanged(spaceOf(stub));
    return;
  }
  // A vertex, an attribute or an extension dictionary counts for the entity
  // of a block that owns it.
  AcDbStub* current = stub;
  for (int depth = 0; current && current->object && depth < kMaxOwnerDepth; ++depth) {
    AcDbStub* owner = current->object->ownerId().stub();
    if (blockOf(owner)) {
      if (AcDbEntity::cast(current->object)) refreshEntity(current, spaceOf(owner));
      return;
    }
    current = owner;
  }
  forget(stub);
}

void AcDbSpatialIndex::refreshEntity(AcDbStub* entity, Space& space, std::optional<std::uint32_t> place) {
  if (Space* holder = holderOf(entity)) {
    std::uint32_t filed = 0;
    if (holder == &space && filedIn(space, entity, &filed))
      place = filed;
    else
      noteDefinitionChanged(*holder);
    unindex(entity, *holder);
  }
  if (!place) {
    std::uint32_t found = 0;
    if (!placeOf(space, entity, found)) return;
    place = found;
  }
  index(entity, space, *place);
  noteDefinitionChanged(space);
}

void AcDbSpatialIndex::noteDefinitionChanged(Space& space) {
  if (!space.isDefinition) return;
  space.copies = Copies::kUnknown;
  changedDefinitions_.insert(space.block);
}

korvel::Box2f AcDbSpatialIndex::boxOf(Space& space, const korvel::Box2d& box) {
  if (!space.hasOrigin) {
    space.originX = std::isfinite(box.x0) ? box.x0 : 0.0;
    space.originY = std::isfinite(box.y0) ? box.y0 : 0.0;
    space.hasOrigin = true;
  }
  const float down = -std::numeric_limits<float>::infinity(), up = -down;
  return {floatPast(box.x0, space.originX, down), floatPast(box.y0, space.originY, down),
          floatPast(box.x1, space.originX, up), floatPast(box.y1, space.originY, up)};
}

// The sum of the origin and a float rounds, so each side is taken a step outward.
AcDbExtents AcDbSpatialIndex::drawingBox(const Space& space, const korvel::Box2f& box) {
  const double lowest = -std::numeric_limits<double>::infinity(), highest = -lowest;
  return AcDbExtents(
      {std::nextafter(space.originX + box.x0, lowest), std::nextafter(space.originY + box.y0, lowest), space.zLow},
      {std::nextafter(space.originX + box.x1, highest), std::nextafter(space.originY + box.y1, highest),
       space.zHigh});
}

void AcDbSpatialIndex::index(AcDbStub* entity, Space& space, std::uint32_t place) {
  const auto* object = entity->object ? AcDbEntity::cast(entity->object) : nullptr;
  if (!object || entity->erased || place > kMaxPlace) return;
  if (reachesAnywhere(*object)) {
    const auto after = std::upper_bound(space.anywhere.begin(), space.anywhere.end(), place,
                                        [](std::uint32_t p, const auto& filed) { return p < filed.first; });
    space.anywhere.insert(after, {place, entity});
    entity->spatialAnywhere = true;
  }
  AcDbExtents extents;
  const Quick found = quickBox(*object, extents);
  if (found == Quick::kNothing) return;
  const bool quick = found == Quick::kBox;
  if (!quick && !measure(*object, space.isDefinition, extents)) return;
  const korvel::Box2d box = flat(extents);
  if (!box.isProper()) return;
  entity->spatialSlot = static_cast<Adesk::UInt32>(space.tree.insert(boxOf(space, box), {place, quick}) + 1);
  space.zLow = std::min(space.zLow, extents.minPoint().z);
  space.zHigh = std::max(space.zHigh, extents.maxPoint().z);
  space.boundsKnown = false;
}

void AcDbSpatialIndex::unindex(AcDbStub* entity, Space& space) {
  if (entity->spatialAnywhere) {
    const auto filed = std::find_if(space.anywhere.begin(), space.anywhere.end(),
                                    [entity](const auto& each) { return each.second == entity; });
    if (filed != space.anywhere.end()) {
      space.anywhere.erase(filed);
      entity->spatialAnywhere = false;
    }
  }
  size_t handle = 0;
  if (!handleIn(space, entity, handle)) return;
  space.tree.remove(handle);
  entity->spatialSlot = 0;
  space.boundsKnown = false;
}

bool AcDbSpatialIndex::handleIn(const Space& space, const AcDbStub* entity, size_t& handle) const {
  if (!entity || entity->spatialSlot == 0) return false;
  handle = entity->spatialSlot - 1;
  if (!space.tree.isLive(handle)) return false;
  return entityAt(korvel::entitiesOf(space.block), space.tree.payloadAt(handle).place) == entity;
}

bool AcDbSpatialIndex::anywhereIn(const Space& space, const AcDbStub* entity, std::uint32_t* place) {
  if (!entity || !entity->spatialAnywhere) return false;
  for (const auto& [at, filed] : space.anywhere) {
    if (filed != entity) continue;
    if (place) *place = at;
    return true;
  }
  return false;
}

bool AcDbSpatialIndex::filedIn(const Space& space, const AcDbStub* entity, std::uint32_t* place) const {
  size_t handle = 0;
  if (!handleIn(space, entity, handle)) return anywhereIn(space, entity, place);
  if (place) *place = space.tree.payloadAt(handle).place;
  return true;
}

AcDbSpatialIndex::Space* AcDbSpatialIndex::holderOf(AcDbStub* entity) {
  if (entity->spatialSlot == 0 && !entity->spatialAnywhere) return nullptr;
  if (entity->object)
    if (auto it = spaces_.find(entity->object->ownerId().stub()); it != spaces_.end())
      if (filedIn(it->second, entity)) return &it->second;
  for (auto& [block, space] : spaces_)
    if (filedIn(space, entity)) return &space;
  return nullptr;
}

bool AcDbSpatialIndex::settle(Space& space, size_t handle, AcDbStub* entity, AcDbExtents& extents) {
  const auto* object = AcDbEntity::cast(entity->object);
  if (!object || object->getGeomExtents(extents) != Acad::eOk || !flat(extents).isProper()) {
    unindex(entity, space);
    return false;
  }
  const Entry entry = space.tree.payloadAt(handle);
  if (!entry.quick) return true;
  const korvel::Box2f exact = boxOf(space, flat(extents));
  if (holds(space.tree.boxAt(handle), exact)) {
    space.tree.narrow(handle, exact, {entry.place, false});
    return true;
  }
  // Extents outside their quick box: filed anew, so that the tree's nodes hold them.
  space.tree.remove(handle);
  entity->spatialSlot = static_cast<Adesk::UInt32>(space.tree.insert(exact, {entry.place, false}) + 1);
  space.boundsKnown = false;
  return true;
}

bool AcDbSpatialIndex::reachesAnywhere(const AcDbEntity& entity) {
  if (dynamic_cast<const AcDbUnboundedLine*>(&entity)) return true;
  const auto* reference = AcDbBlockReference::cast(&entity);
  AcDbStub* block = reference ? reference->blockTableRecord().stub() : nullptr;
  return blockOf(block) && !block->erased && !spaceOf(block).anywhere.empty();
}

AcDbSpatialIndex::Quick AcDbSpatialIndex::quickBox(const AcDbEntity& entity, AcDbExtents& box) {
  if (const AcDbBlockReference* reference = plainReference(&entity)) return referenceBox(*reference, box);
  return acdbQuickBounds(entity, box) ? Quick::kBox : Quick::kMeasure;
}

// Within the box of everything the block holds, as the index has it, carried
// by the reference's transform, and the boxes of its attributes. A block
// filled whose tree holds no box shows nothing with a box (each entity of it
// with extents is filed, a reference among them by what its own block
// shows), so neither do the copies of it that references nest: known so
// here, they are not walked to find it out.
AcDbSpatialIndex::Quick AcDbSpatialIndex::referenceBox(const AcDbBlockReference& reference, AcDbExtents& box) {
  AcDbStub* block = reference.blockTableRecord().stub();
  const AcDbBlockTableRecord* record = blockOf(block);
  if (!record || block->erased) return Quick::kMeasure;
  const Space& space = spaceOf(block);
  if (space.filling) return Quick::kMeasure;
  AcDbExtents found;
  if (const korvel::Box2f held = space.tree.bounds(); held.isProper()) {
    found = drawingBox(space, held);
    acdbWidenBox(found, kCurveDeviation);
    if (!carry(reference, record->origin(), copiesOf(block), found)) return Quick::kMeasure;
  } else if (!space.filled) {
    return Quick::kMeasure;
  }
  korvel::forEachShownAttribute(reference, [&found](const AcDbAttribute& attribute) {
    AcDbExtents own;
    if (attribute.getGeomExtents(own) == Acad::eOk) found.addExt(own);
  });
  if (found.isEmpty()) return Quick::kNothing;
  acdbWidenBox(found, kRounding);
  box = found;
  return Quick::kBox;
}

// A reference of the world's normal is a turn, a scale and a move of its
// own, carried here without the matrix; any other through its block transform.
bool AcDbSpatialIndex::carry(const AcDbBlockReference& reference, const AcGePoint3d& origin, Copies copies,
                             AcDbExtents& box) {
  const AcGeScale3d s = reference.scaleFactors();
  const bool uniform = s.sx > 0.0 && s.sx == s.sy && s.sy == s.sz;
  const bool keepsPlane = s.sx != 0.0 && s.sy != 0.0 && s.sz != 0.0;
  const bool allowed = copies == Copies::kAnyFlat ? keepsPlane : copies == Copies::kSimilar && uniform;
  if (allowed && reference.normal() == AcGeVector3d::kZAxis) {
    if (box.isEmpty()) return true;
    const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint(), at = reference.position();
    const double c = std::cos(reference.rotation()), n = std::sin(reference.rotation());
    AcDbExtents carried;
    for (const double x : {lo.x, hi.x})
      for (const double y : {lo.y, hi.y})
        for (const double z : {lo.z, hi.z}) {
          const double u = (x - origin.x) * s.sx, v = (y - origin.y) * s.sy;
          carried.addPoint({at.x + c * u - n * v, at.y + n * u + c * v, at.z + (z - origin.z) * s.sz});
        }
    box = carried;
    return true;
  }
  const AcGeMatrix3d xform = reference.blockTransform();
  const double det = xform.det();
  const bool similar = det > 0.0 && xform.isUniScaledOrtho();
  const bool flat = det != 0.0 && isFlat(xform);
  if (copies == Copies::kSimilar ? !similar : copies != Copies::kAnyFlat || !(similar || flat)) return false;
  if (!box.isEmpty()) box.transformBy(xform);
  return true;
}

// What a block holds allows the least of what each entity allows; a
// reference inside it, only turns, uniform scales and moves (an uneven
// scale over a turned reference would shear it, which a copy cannot). The
// blocks of the references inside are asked first, however deep they nest:
// the walk keeps its own stack, and comes back to the reference once its
// block is known.
//
// Blocks that show each other (a loop of blocks, in a damaged drawing or
// another program's) each show every entity of the loop, whichever of them
// a walk comes in by, the reference that leads back to where it came in
// showing nothing: they allow what the whole loop allows, and are known
// together when the walk leaves the first of them it met. A reference to
// its own block shows nothing from any way in.
AcDbSpatialIndex::Copies AcDbSpatialIndex::copiesOf(AcDbStub* block) {
  Space& asked = spaceOf(block);
  if (asked.copies != Copies::kUnknown) return asked.copies;
  struct Step {
    Space* space;
    const AcDbObjectIdArray* list;
    int place;
    Copies least;
    size_t met;          // the block's number, in the order the walk met the blocks
    size_t loopsBackTo;  // the least number of a block its references lead back to, its own when none
  };
  std::vector<Step> steps;
  // The blocks met and not yet known, and the number of each, in the order met.
  std::vector<Space*> unknown;
  std::unordered_map<const Space*, size_t> numbers;
  const auto begin = [this, &steps, &unknown, &numbers](AcDbStub* shown) {
    Space& space = spaceOf(shown);
    if (space.copies != Copies::kUnknown || numbers.count(&space)) return false;
    const size_t number = numbers.size();
    numbers.emplace(&space, number);
    unknown.push_back(&space);
    steps.push_back({&space, &korvel::entitiesOf(shown), 0,
                     blockOf(shown) && space.filled ? Copies::kAnyFlat : Copies::kNone, number, number});
    return true;
  };
  begin(block);
  while (!steps.empty()) {
    Step& step = steps.back();
    const AcDbObjectIdArray& list = *step.list;
    if (step.least == Copies::kNone || step.place == list.length()) {
      const Step done = step;
      steps.pop_back();
      if (done.loopsBackTo < done.met) {
        // On a loop through the block below, which is known with it.
        Step& below = steps.back();
        below.least = std::max(below.least, done.least);
        below.loopsBackTo = std::min(below.loopsBackTo, done.loopsBackTo);
        continue;
      }
      // The block and those met after it that are still unknown lead back to it: they are known together.
      Space* known = nullptr;
      do {
        known = unknown.back();
        unknown.pop_back();
        known->copies = done.least;
      } while (known != done.space);
      continue;
    }
    const AcDbStub* stub = list[step.place].stub();
    const AcDbObject* object = stub ? stub->object : nullptr;
    if (!object || stub->erased) {
      ++step.place;
      continue;
    }
    Copies allowed = copiesOfEntity(*object);
    if (const AcDbBlockReference* nested = plainReference(object)) {
      AcDbStub* shown = nested->blockTableRecord().stub();
      // A reference to no block, to an erased one or to its own shows nothing in any copy.
      if (!blockOf(shown) || shown->erased || shown == step.space->block) {
        ++step.place;
        continue;
      }
      if (begin(shown)) continue;
      const Space& inside = spaceOf(shown);
      if (inside.copies == Copies::kUnknown) {
        // A block of a loop this walk is in.
        step.loopsBackTo = std::min(step.loopsBackTo, numbers.at(&inside));
        allowed = Copies::kSimilar;
      } else {
        allowed = inside.copies != Copies::kNone ? Copies::kSimilar : Copies::kNone;
      }
    }
    ++step.place;
    step.least = std::max(step.least, allowed);
  }
  return asked.copies;
}

// Each box holds its entity's extents, so no entity's extents start further
// left than the least right side of all the boxes: the leftmost extents are
// those of an entity whose box starts there or further left, and so for
// each side. Only such entities' extents are found.
korvel::Box2d AcDbSpatialIndex::exactBounds(Space& space) {
  const float inf = std::numeric_limits<float>::infinity();
  korvel::Box2f reach{inf, inf, -inf, -inf};
  space.tree.forEach([&reach](Entry, const korvel::Box2f& box) {
    reach.x0 = std::min(reach.x0, box.x1);
    reach.y0 = std::min(reach.y0, box.y1);
    reach.x1 = std::max(reach.x1, box.x0);
    reach.y1 = std::max(reach.y1, box.y0);
  });
  std::vector<std::uint32_t> places;
  space.tree.forEach([&](Entry entry, const korvel::Box2f& box) {
    if (box.x0 <= reach.x0 || box.y0 <= reach.y0 || box.x1 >= reach.x1 || box.y1 >= reach.y1)
      places.push_back(entry.place);
  });
  const double dinf = HUGE_VAL;
  korvel::Box2d all{dinf, dinf, -dinf, -dinf};
  const AcDbObjectIdArray& list = korvel::entitiesOf(space.block);
  for (std::uint32_t place : places) {
    AcDbStub* entity = entityAt(list, place);
    size_t handle = 0;
    AcDbExtents extents;
    if (handleIn(space, entity, handle) && settle(space, handle, entity, extents)) all.add(flat(extents));
  }
  return all;
}

// Entities taken out of the list leave the others at new places: each entity
// the tree holds, or that is filed as reaching anywhere, is found in the
// list, and the entries of those not found go.
void AcDbSpatialIndex::findPlacesAgain(Space& space) {
  space.shrunk = false;
  const AcDbObjectIdArray& list = korvel::entitiesOf(space.block);
  std::vector<bool> found(space.tree.handleCount(), false);
  // Those filed as reaching anywhere and not met yet in the list, each taken
  // at the first place it is met.
  std::unordered_set<AcDbStub*> unmet;
  for (const auto& filed : space.anywhere) unmet.insert(filed.second);
  std::vector<std::pair<std::uint32_t, AcDbStub*>> anywhere;
  for (int place = 0; place < list.length(); ++place) {
    AcDbStub* entity = list[place].stub();
    if (entity && entity->spatialAnywhere && unmet.erase(entity))
      anywhere.emplace_back(static_cast<std::uint32_t>(place), entity);
    if (!entity || entity->spatialSlot == 0) continue;
    const size_t handle = entity->spatialSlot - 1;
    if (!space.tree.isLive(handle) || found[handle]) continue;
    found[handle] = true;
    const Entry entry = space.tree.payloadAt(handle);
    space.tree.narrow(handle, space.tree.boxAt(handle), {static_cast<std::uint32_t>(place), entry.quick});
  }
  bool lost = !unmet.empty();
  for (AcDbStub* entity : unmet) entity->spatialAnywhere = false;
  space.anywhere = std::move(anywhere);
  for (size_t handle = 0; handle < found.size(); ++handle) {
    if (found[handle] || !space.tree.isLive(handle)) continue;
    space.tree.remove(handle);
    lost = true;
  }
  if (!lost) return;
  space.boundsKnown = false;
  noteDefinitionChanged(space);
}

bool AcDbSpatialIndex::placeOf(const Space& space, const AcDbStub* entity, std::uint32_t& place) {
  const AcDbObjectIdArray& list = korvel::entitiesOf(space.block);
  const int count = list.length();
  for (int at = count - 1; at >= 0 && at >= count - kNearEnd; --at) {
    if (list[at].stub() != entity) continue;
    place = static_cast<std::uint32_t>(at);
    return true;
  }
  if (placesOf_ != &space) {
    places_.clear();
    places_.reserve(static_cast<size_t>(count));
    for (int at = 0; at < count; ++at) places_.emplace_back(list[at].stub(), static_cast<std::uint32_t>(at));
    std::sort(places_.begin(), places_.end());
    placesOf_ = &space;
  }
  auto it = std::lower_bound(places_.begin(), places_.end(), std::pair<const AcDbStub*, std::uint32_t>(entity, 0));
  if (it == places_.end() || it->first != entity) return false;
  place = it->second;
  return true;
}

void AcDbSpatialIndex::forgetPlaces() {
  placesOf_ = nullptr;
  places_ = {};
}

void AcDbSpatialIndex::packTree(Space& space) {
  const AcDbObjectIdArray& list = korvel::entitiesOf(space.block);
  space.tree.pack([&list](Entry entry, size_t handle) {
    if (AcDbStub* entity = entityAt(list, entry.place)) entity->spatialSlot = static_cast<Adesk::UInt32>(handle + 1);
  });
}

// The box of an object gone (undo of its creation) went when its block's
// list was searched again.
void AcDbSpatialIndex::forget(AcDbStub* entity) {
  if (!entity->object) {
    entity->spatialSlot = 0;
    return;
  }
  Space* holder = holderOf(entity);
  if (!holder) return;
  unindex(entity, *holder);
  noteDefinitionChanged(*holder);
}

// Every reference to a changed block (a grid among them) is read again,
// erased ones and those without extents included: a block that held nothing
// may now hold something, and one that held no ray may now hold one.
void AcDbSpatialIndex::refreshReferences() {
  std::unordered_set<AcDbStub*> done;
  while (!changedDefinitions_.empty()) {
    std::unordered_set<AcDbStub*> wave;
    for (AcDbStub* block : changedDefinitions_)
      if (done.insert(block).second) wave.insert(block);
    changedDefinitions_.clear();
    if (wave.empty()) break;
    struct Showing {
      AcDbStub* entity;
      Space* space;
      std::uint32_t place;
    };
    std::vector<Showing> showing;
    for (auto& [block, space] : spaces_) {
      const AcDbObjectIdArray& list = korvel::entitiesOf(block);
      for (int at = 0; at < list.length(); ++at) {
        AcDbStub* entity = list[at].stub();
        const auto* reference = entity && entity->object ? AcDbBlockReference::cast(entity->object) : nullptr;
        if (reference && wave.count(reference->blockTableRecord().stub()))
          showing.push_back({entity, &space, static_cast<std::uint32_t>(at)});
      }
    }
    for (const Showing& s : showing) refreshEntity(s.entity, *s.space, s.place);
  }
  changedDefinitions_.clear();
}

AcDbSpatialIndex::Space& AcDbSpatialIndex::spaceOf(AcDbStub* block) {
  if (lastSpace_ && lastSpace_->block == block) return *lastSpace_;
  auto [it, made] = spaces_.try_emplace(block);
  Space& space = it->second;
  if (made) {
    space.block = block;
    const AcDbBlockTableRecord* record = blockOf(block);
    space.isDefinition = record && !record->isLayout();
  }
  lastSpace_ = &space;
  return space;
}
