#include "db/blockref.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "db/attdef.h"
#include "db/block_boxes.h"
#include "db/block_nesting.h"
#include "db/database.h"
#include "db/minsert.h"
#include "db/open.h"
#include "db/pending_parts.h"
#include "db/plan_reach.h"
#include "db/quick_bounds.h"
#include "db/sortents.h"
#include "db/world_draw.h"
#include "ge/boxtree.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, INSERT, AcDb);
ACDB_REGISTER_CLASS(AcDbBlockReference)

// ---- Block reference ----

AcDbBlockReference::AcDbBlockReference() = default;

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : block_(blockTableRecord), position_(position) {}

Acad::ErrorStatus AcDbBlockReference::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  fileReferenceFields(f, L"AcDbBlockReference");
  f.real(44, columnSpacing_, 0.0);
  f.real(45, rowSpacing_, 0.0);
  return f.filerStatus();
}

void AcDbBlockReference::fileReferenceFields(AcDbDxfFiler& f, const ACHAR* subclass) {
  f.subclass(subclass);
  if (f.isWriting() && f.filerType() == AcDb::kFileFiler && !attributes_.ids.isEmpty()) f.writeInt16(66, 1);
  if (f.filerType() == AcDb::kFileFiler) {
    std::wstring name = f.isWriting() ? acdbSymbolName(block_) : std::wstring();
    f.text(2, name);
    if (f.isReading() && f.database() && f.database()->blockTableId().isValid()) {
      auto* table = AcDbSymbolTable::cast(f.database()->blockTableId().stub()->object);
      if (table) block_ = table->lookup(name);
    }
  } else {
    f.id(340, block_);
  }
  // A file gives the insertion point in the reference's object coordinates,
  // which its normal, filed after it, sets. Adding 0 takes the sign from a
  // coordinate of 0 that the products of zeros leave negative, so that a
  // point read is written as it was given.
  const auto inObjectCoordinates = [this, &f] {
    return f.filerType() == AcDb::kFileFiler && !normal().isEqualTo(AcGeVector3d::kZAxis);
  };
  const auto placed = [](const AcGeMatrix3d& m, const AcGePoint3d& p) {
    const AcGePoint3d q = m * p;
    return AcGePoint3d(q.x + 0.0, q.y + 0.0, q.z + 0.0);
  };
  AcGePoint3d position = position_;
  if (f.isWriting() && inObjectCoordinates()) position = placed(AcGeMatrix3d::worldToPlane(normal()), position_);
  f.point(10, position);
  f.real(41, scale_.sx, 1.0);
  f.real(42, scale_.sy, 1.0);
  f.real(43, scale_.sz, 1.0);
  f.angle(50, rotation_, 0.0);
  extrusion_.fileNormal(f);
  if (f.isReading())
    position_ = inObjectCoordinates() ? placed(AcGeMatrix3d::planeToWorld(normal()), position) : position;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId block) {
  if (!block.isValid() || !AcDbBlockTableRecord::cast(block.stub()->object)) return Acad::eInvalidInput;
  // A block that is, or holds, the block this reference is in would make that block contain itself.
  if (const AcDbStub* holder = ownerId().stub(); isDatabaseResident() && holder && holder->object &&
                                                 AcDbBlockTableRecord::cast(holder->object))
    if (korvel::blockReaches(block.stub(), holder)) return Acad::eSelfReference;
  block_ = block;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& p) {
  position_ = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
  for (const double factor : {scale.sx, scale.sy, scale.sz})
    if (factor == 0.0 || !std::isfinite(factor)) return Acad::eInvalidInput;
  scale_ = scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double radians) {
  if (!std::isfinite(radians)) return Acad::eInvalidInput;
  rotation_ = radians;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& n) {
  if (n.isZeroLength()) return Acad::eInvalidInput;
  extrusion_.setNormal(n.normal());
  return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
  AcGePoint3d origin;
  if (block_.isValid())
    if (auto* block = AcDbBlockTableRecord::cast(block_.stub()->object)) origin = block->origin();
  AcGeMatrix3d m = AcGeMatrix3d::translation(position_.asVector());
  if (!normal().isEqualTo(AcGeVector3d::kZAxis)) m *= AcGeMatrix3d::planeToWorld(normal());
  m *= AcGeMatrix3d::rotation(rotation_, AcGeVector3d::kZAxis);
  m *= scale_.getMatrix();
  m *= AcGeMatrix3d::translation(-origin.asVector());
  return m;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d& xform) {
  AcGePoint3d origin;
  if (block_.isValid())
    if (auto* block = AcDbBlockTableRecord::cast(block_.stub()->object)) origin = block->origin();
  AcGeVector3d x(xform(0, 0), xform(1, 0), xform(2, 0));
  AcGeVector3d y(xform(0, 1), xform(1, 1), xform(2, 1));
  AcGeVector3d z(xform(0, 2), xform(1, 2), xform(2, 2));
  // Judged by the axes' own lengths, so that a reference scaled 0.00001
  // is judged as one scaled 1.
  const AcGeVector3d n = xform.frameNormal(AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  if (n.isZeroLength() || !(z.length() > 0.0)) return Acad::eDegenerateGeometry;
  // A reference holds a turn and a scale along each of its axes: axes that
  // a transform leaves askew (a turned reference in one scaled unevenly)
  // it cannot hold.
  constexpr double kAskew = 1e-9;
  if (std::fabs((x / x.length()).dotProduct(y / y.length())) > kAskew ||
      (z / z.length()).crossProduct(n).length() > kAskew)
    return Acad::eCannotScaleNonUniformly;
  AcGeVector3d localX = x;
  if (!n.isEqualTo(AcGeVector3d::kZAxis)) localX.transformBy(AcGeMatrix3d::worldToPlane(n));
  extrusion_.setNormal(n);
  rotation_ = std::atan2(localX.y, localX.x);
  scale_.set(x.length(), y.length(), z.dotProduct(n) < 0 ? -z.length() : z.length());
  position_ = xform * origin;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute) {
  AcDbObjectId id;
  return appendAttribute(id, attribute);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute) {
  id.setNull();
  if (!attribute) return Acad::eNullObjectPointer;
  if (!database()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (attribute->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (attribute->layerId().isNull()) attribute->setLayer(layerId(), false, true);
  if (attribute->linetypeId().isNull() && !linetypeId().isNull()) attribute->setLinetype(linetypeId(), false);
  attribute->setOwnerIdRaw(objectId());
  if (Acad::ErrorStatus es = database()->addAcDbObject(id, attribute); es != Acad::eOk) return es;
  attributes_.ids.append(id);
  return Acad::eOk;
}

AcDbObjectIterator* AcDbBlockReference::attributeIterator() const { return new AcDbObjectIterator(attributes_.ids); }

Acad::ErrorStatus AcDbBlockReference::placedBlockEntities(AcDbVoidPtrArray& entities, bool constantsAsText) const {
  const AcDbBlockTableRecord* block = korvel::blockShownBy(*this);
  if (!block) return Acad::eInvalidInput;
  if (numCopies() * static_cast<std::uint64_t>(block->entityIds().length()) > kMostExplodedPieces)
    return Acad::eOutOfRange;
  const AcDbObjectIdArray drawn = korvel::drawOrderOf(block->objectId());
  std::vector<std::unique_ptr<AcDbEntity>> pieces;
  for (std::uint64_t copy = 0; copy < numCopies(); ++copy) {
    const AcGeMatrix3d xform = copyTransform(copy);
    for (const AcDbObjectId& id : drawn) {
      const auto* source = AcDbEntity::cast(id.stub()->object);
      std::unique_ptr<AcDbEntity> shown;
      if (const auto* definition = AcDbAttributeDefinition::cast(source); definition && constantsAsText) {
        if (!definition->isShownByReferences()) continue;
        shown.reset(acdbShownText(*definition));
        source = shown.get();
      }
      if (!source) continue;
      AcDbEntity* piece = nullptr;
      const Acad::ErrorStatus es = source->getTransformedCopy(xform, piece);
      if (es != Acad::eOk || !piece) {
        delete piece;
        return es == Acad::eOk ? Acad::eNotApplicable : es;
      }
      pieces.emplace_back(piece);
    }
  }
  for (std::unique_ptr<AcDbEntity>& piece : pieces) entities.append(piece.release());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::explodeBlockEntities(AcDbVoidPtrArray& entities) const {
  return placedBlockEntities(entities, false);
}

Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray& entities) const {
  if (acdbReferenceClip(*this)) return Acad::eReferenceClipped;
  if (const Acad::ErrorStatus es = placedBlockEntities(entities, true); es != Acad::eOk) return es;
  korvel::forEachShownAttribute(*this,
                                [&entities](const AcDbAttribute& attribute) { entities.append(acdbShownText(attribute)); });
  return Acad::eOk;
}

namespace {
// The steps a measure of, or a search through, what a reference shows takes
// entity by entity: each entry of a block it takes, and each pair of pieces
// it meets. Blocks that double at each level of their nesting show more
// entities than any such walk could take.
constexpr long kWalkSteps = 100000;
// The share of their size by which two boxes are widened before they are
// found clear of each other: extents that follow a curve point by point come
// within about a millionth of the drawing's size of the curve, and a carried
// box adds the rounding of its transform.
constexpr double kBoxDeviation = 1e-5;

// An entity a reference shows (see korvel::forEachShownEntity), placed: a
// copy of its own (an attribute as its text); null for an entity that cannot
// take its transform.
std::unique_ptr<AcDbEntity> placedPiece(const AcDbEntity& entity, const AcGeMatrix3d& xform, bool attribute) {
  if (attribute) {
    std::unique_ptr<AcDbEntity> text(acdbShownText(static_cast<const AcDbText&>(entity)));
    if (xform.isEqualTo(AcGeMatrix3d::kIdentity) || text->transformBy(xform) == Acad::eOk) return text;
    return nullptr;
  }
  AcDbEntity* piece = nullptr;
  if (entity.getTransformedCopy(xform, piece) != Acad::eOk) return nullptr;
  return std::unique_ptr<AcDbEntity>(piece);
}

// The entries of a block that a walk takes to meet `near`: those whose
// boxes as the drawing's spatial index files them (in the block's own
// coordinates, each holding its entity's extents) `near` reaches (see
// korvel::PlanReach) where the block places them, each box widened by the
// rounding of either; so that a search costs what lies along `near`,
// whatever the size of the block, and reads no extents (a nested
// reference's box, which holds all it shows, its attributes included, may
// be its block's box carried into place). Every entry where either is met
// extended, where `near` has no extents, and in a block whose plan does not
// follow from its own (shown tilted out of the world's plane); and every
// entry the index files as reaching anywhere, whose box holds not all it
// may meet (a ray, an xline, a reference to a block that holds one).
korvel::TakeEntries entriesNear(const AcDbEntity& near, bool extended) {
  AcDbExtents reach;
  if (extended || near.getGeomExtents(reach) != Acad::eOk || reach.isEmpty()) return nullptr;
  acdbWidenBox(reach, kBoxDeviation);
  auto plan = std::make_shared<const korvel::PlanReach>(near, reach);
  return [reach, plan](const AcDbBlockTableRecord& block, const AcGeMatrix3d& m, AcDbObjectIdArray& taken) {
    AcDbDatabase* db = block.database();
    const double det = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
    if (!db || m(0, 2) != 0.0 || m(1, 2) != 0.0 || !std::isnormal(det)) return false;
    // The box of `near` in the block's plan.
    AcDbExtents local;
    for (const double x : {reach.minPoint().x, reach.maxPoint().x})
      for (const double y : {reach.minPoint().y, reach.maxPoint().y}) {
        const double u = x - m(0, 3), v = y - m(1, 3);
        local.addPoint({(m(1, 1) * u - m(0, 1) * v) / det, (m(0, 0) * v - m(1, 0) * u) / det, 0.0});
      }
    acdbWidenBox(local, kBoxDeviation);
    for (const AcDbIndexedEntity& hit : db->entitiesFiledInBox(block.objectId(), local.minPoint(), local.maxPoint())) {
      if (hit.extents.isEmpty()) {
        taken.append(hit.id);
        continue;
      }
      AcDbExtents placed = hit.extents;
      placed.transformBy(m);
      acdbWidenBox(placed, kBoxDeviation);
      if (plan->reaches(placed)) taken.append(hit.id);
    }
    return true;
  };
}

// The plan box within which a piece meets others, widened as entriesNear
// widens boxes: the whole plane for a piece that is extended, and for one
// without extents, which might meet anything.
korvel::Box2d meetingBox(const AcDbEntity& piece, bool extended) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  AcDbExtents box;
  if (extended || piece.getGeomExtents(box) != Acad::eOk || box.isEmpty()) return {-inf, -inf, inf, inf};
  acdbWidenBox(box, kBoxDeviation);
  return {box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
}
}  // namespace

// The reference shows what its block holds, and what the blocks of the
// references in it hold, each piece drawn as the walk meets it: in its
// block's coordinates under the transform that places it, where the drawer
// keeps one (so that no piece is lost to a scale its copy cannot take), else
// as a copy placed as explode places it. The drawer is asked before each
// step of the walk whether to stop (regenAbort), so that a drawer can bound
// the work of blocks whose copies double at each level of their nesting.
bool AcDbBlockReference::subWorldDraw(AcGiWorldDraw* wd) {
  const auto draw = [wd](const AcDbEntity& entity, const AcGeMatrix3d& xform, bool attribute) {
    if (wd->geometry().pushModelTransform(xform)) {
      // A definition drawn where it stands shows its tag; the reference shows its text.
      if (AcDbAttributeDefinition::cast(&entity))
        std::unique_ptr<AcDbText>(acdbShownText(static_cast<const AcDbText&>(entity)))->worldDraw(wd);
      else if (AcDbObjectPointer<AcDbEntity> piece(entity.objectId()); piece)
        piece->worldDraw(wd);
      wd->geometry().popModelTransform();
      return;
    }
    if (std::unique_ptr<AcDbEntity> piece = placedPiece(entity, xform, attribute)) piece->worldDraw(wd);
  };
  korvel::forEachShownEntityWhile(*this, AcGeMatrix3d::kIdentity, [wd] { return !wd->regenAbort(); }, draw);
  return true;
}

namespace {
// The box of an entity under a transform: that of its transformed copy, or,
// for an entity that cannot take the transform (a paragraph text scaled
// unevenly) or whose copy has no box until it is in a drawing (a
// dimension, drawn by a block that joins the drawing with it), its own box
// carried through the transform, which still holds it.
void addTransformedExtents(const AcDbEntity* entity, const AcGeMatrix3d& xform, AcDbExtents& result) {
  AcDbExtents one;
  AcDbEntity* raw = nullptr;
  if (entity->getTransformedCopy(xform, raw) == Acad::eOk && raw) {
    std::unique_ptr<AcDbEntity> copy(raw);
    if (copy->getGeomExtents(one) == Acad::eOk) {
      result.addExt(one);
      return;
    }
  }
  if (entity->getGeomExtents(one) != Acad::eOk) return;
  one.transformBy(xform);
  result.addExt(one);
}
}  // namespace

// Each entity of the block, and of the blocks nested in it, is taken through
// the whole transform at once, so that a circle under an uneven scale counts
// as the ellipse it becomes. A reference that shows more than a walk of
// kWalkSteps takes is measured by its own block's entities, each placed,
// and by the box of each block nested in it (each block measured once, see
// korvel::BlockBoxes) carried into place: a box that holds what it shows,
// a little wider than its extents where a nested reference is turned. A
// grid is measured so by its corner copies, between which the others lie.
Acad::ErrorStatus AcDbBlockReference::geomExtentsBestFit(AcDbExtents& extents, const AcGeMatrix3d& parentXform) const {
  if (!korvel::blockShownBy(*this)) return Acad::eInvalidInput;
  AcDbExtents result;
  const auto add = [&result](const AcDbEntity& entity, const AcGeMatrix3d& xform, bool) {
    if (AcDbAttributeDefinition::cast(&entity)) {
      const std::unique_ptr<AcDbText> shown(acdbShownText(static_cast<const AcDbText&>(entity)));
      addTransformedExtents(shown.get(), xform, result);
      return;
    }
    addTransformedExtents(&entity, xform, result);
  };
  long steps = 0;
  if (!korvel::forEachShownEntityWhile(*this, parentXform, [&steps] { return ++steps <= kWalkSteps; }, add)) {
    result = AcDbExtents();
    korvel::BlockBoxes boxes;
    const auto byBox = [&](const AcDbBlockReference& nested, const AcGeMatrix3d& holderXform) {
      result.addExt(boxes.shown(nested, holderXform));
      return false;
    };
    for (const std::uint64_t copy : acdbCornerCopies(*this))
      korvel::forEachShownEntityOfCopyWhile(*this, copy, parentXform, [] { return true; }, add, byBox);
  }
  if (result.isEmpty()) return Acad::eInvalidExtents;
  extents = result;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents& extents) const {
  return geomExtentsBestFit(extents, AcGeMatrix3d::kIdentity);
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& xform) {
  // Each attribute is tried on a copy first, so that one that cannot take
  // the transform leaves the reference and every attribute as they were.
  std::vector<std::unique_ptr<AcDbAttribute>> placed;
  for (const std::unique_ptr<AcDbAttribute>& pending : pendingAttributes_) {
    AcDbEntity* copy = nullptr;
    if (Acad::ErrorStatus es = pending->getTransformedCopy(xform, copy); es != Acad::eOk) return es;
    placed.emplace_back(static_cast<AcDbAttribute*>(copy));
  }
  for (const AcDbObjectId& id : attributes_.ids) {
    AcDbObjectPointer<AcDbAttribute> attribute(id, AcDb::kForRead, true);
    if (attribute.openStatus() != Acad::eOk) continue;
    AcDbEntity* copy = nullptr;
    const Acad::ErrorStatus es = attribute->getTransformedCopy(xform, copy);
    std::unique_ptr<AcDbEntity> tried(copy);
    if (es != Acad::eOk) return es;
  }
  if (Acad::ErrorStatus es = setBlockTransform(xform * blockTransform()); es != Acad::eOk) return es;
  pendingAttributes_ = std::move(placed);
  for (const AcDbObjectId& id : attributes_.ids) {
    AcDbObjectPointer<AcDbAttribute> attribute(id, AcDb::kForWrite, true);
    if (attribute.openStatus() != Acad::eOk) continue;
    if (const Acad::ErrorStatus es = attribute->transformBy(xform); es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

AcRxObject* AcDbBlockReference::clone() const {
  auto* copy = static_cast<AcDbBlockReference*>(AcDbEntity::clone());
  if (!copy) return nullptr;
  copy->attributes_ = AcDbEntitySequence();
  const auto keep = [copy](const AcDbAttribute& attribute) {
    copy->pendingAttributes_.emplace_back(static_cast<AcDbAttribute*>(attribute.clone()));
  };
  for (const std::unique_ptr<AcDbAttribute>& pending : pendingAttributes_) keep(*pending);
  for (const AcDbObjectId& id : attributes_.ids)
    if (id.isValid() && !id.isErased())
      if (const auto* attribute = AcDbAttribute::cast(id.stub()->object)) keep(*attribute);
  copy->pendingClip_ = pendingClip_ ? pendingClip_->copy() : acdbCopyReferenceClip(*this);
  return copy;
}

// The clip's handles were counted before the reference joined (see
// handlesForParts), as its attributes' were.
void AcDbBlockReference::subAddedToDatabase() {
  acdbJoinPendingParts(*this, pendingAttributes_, attributes_.ids);
  if (!pendingClip_) return;
  acdbFileReferenceClip(*this, std::move(*pendingClip_));
  pendingClip_.reset();
}

Adesk::UInt64 AcDbBlockReference::handlesForParts() const {
  return pendingAttributes_.size() + (pendingClip_ ? pendingClip_->handles() : 0);
}

// Each piece of this reference is met with the other entity, or, when that
// is a reference too, with each of its pieces, in piece order. Where neither
// is extended, only the pieces whose boxes meet the extents of the other
// are walked, found in the drawing's spatial index (see entriesNear). Pieces
// of two references are met only where their boxes meet, found in a box
// tree of the other's pieces, so that pieces far apart cost no step. The search
// takes at most kWalkSteps steps, each entry of a block walked and each pair
// of pieces met: past them it ends with the points it found, the first of
// those the whole search would find, and says so (eOutOfRange).
Acad::ErrorStatus AcDbBlockReference::subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode,
                                                       AcGePoint3dArray& points, Adesk::IntPtr, Adesk::IntPtr) const {
  if (!other) return Acad::eNullEntityPointer;
  if (!korvel::blockShownBy(*this)) return Acad::eInvalidInput;
  const bool extended = mode != AcDb::kOnBothOperands;
  const auto* reference = AcDbBlockReference::cast(other);
  if (!reference) {
    const auto meet = [other, mode, &points](const AcDbEntity& piece) { piece.intersectWith(other, mode, points); };
    return forEachPieceNear(*other, extended, meet) ? Acad::eOk : Acad::eOutOfRange;
  }
  long steps = 0;
  const std::function<bool()> goOn = [&steps] { return ++steps <= kWalkSteps; };
  std::vector<std::unique_ptr<AcDbEntity>> theirs;
  const auto collect = [&theirs](const AcDbEntity& entity, const AcGeMatrix3d& xform, bool attribute) {
    if (std::unique_ptr<AcDbEntity> piece = placedPiece(entity, xform, attribute)) theirs.push_back(std::move(piece));
  };
  korvel::forEachShownEntityWhile(*reference, AcGeMatrix3d::kIdentity, goOn, collect, nullptr,
                                  entriesNear(*this, extended));
  const bool extendMine = mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth;
  const bool extendTheirs = mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth;
  korvel::BoxTree<size_t> theirBoxes;
  theirBoxes.reserve(theirs.size());
  for (size_t i = 0; i < theirs.size(); ++i) theirBoxes.insert(meetingBox(*theirs[i], extendTheirs), i);
  theirBoxes.pack([](size_t, size_t) {});
  std::vector<size_t> near;
  const auto meet = [&](const AcDbEntity& entity, const AcGeMatrix3d& xform, bool attribute) {
    const std::unique_ptr<AcDbEntity> piece = placedPiece(entity, xform, attribute);
    if (!piece) return;
    near.clear();
    theirBoxes.query(meetingBox(*piece, extendMine), [&near](size_t i, const korvel::Box2d&) { near.push_back(i); });
    std::sort(near.begin(), near.end());
    for (size_t i : near) {
      if (++steps > kWalkSteps) return;
      piece->intersectWith(theirs[i].get(), mode, points);
    }
  };
  korvel::forEachShownEntityWhile(*this, AcGeMatrix3d::kIdentity, goOn, meet, nullptr,
                                  entriesNear(*other, extended));
  // Every step refused (an entry of a block or a pair of pieces) counted past the bound.
  return steps > kWalkSteps ? Acad::eOutOfRange : Acad::eOk;
}

bool AcDbBlockReference::forEachPieceNear(const AcDbEntity& other, bool extended,
                                          const std::function<void(const AcDbEntity& piece)>& visit) const {
  long steps = 0;
  const auto place = [&visit](const AcDbEntity& entity, const AcGeMatrix3d& xform, bool attribute) {
    if (const std::unique_ptr<AcDbEntity> piece = placedPiece(entity, xform, attribute)) visit(*piece);
  };
  return korvel::forEachShownEntityWhile(*this, AcGeMatrix3d::kIdentity, [&steps] { return ++steps <= kWalkSteps; },
                                         place, nullptr, entriesNear(other, extended));
}

Acad::ErrorStatus AcDbBlockReference::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  points.append(position_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (!indices.contains(0)) return Acad::eOk;
  return subTransformBy(AcGeMatrix3d::translation(offset));
}
