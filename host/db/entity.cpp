/*
 * Holds the properties common to drawable entities, files them, and supplies fallbacks for the
 * geometric operations that subclasses override. Setters that take a name resolve it to an id
 * through a database and pass it to the setter that takes the id. With doSubents set, a property
 * setter also reaches the owned sequence through forEachSubentity(). One dxfFields() serves
 * reading and writing, for drawing files as well as for other filers, so each group must be
 * handled in the same order in both directions.
 */
#include "db/entity.h"

#include <cwchar>

#include "db/database.h"
#include "db/layer.h"
#include "db/names.h"
#include "db/open.h"
#include "db/symtable.h"
#include "rx/text_copy.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject);

namespace {

// An entity not yet in a database resolves names against the working database. The result can
// still be null, which callers check.
AcDbDatabase* databaseFor(const AcDbObject* obj) {
  return obj->database() ? obj->database() : acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

AcDbEntity::AcDbEntity() = default;

template <typename Apply>
void AcDbEntity::forEachSubentity(Apply&& apply) {
  // Entities without a sequence have nothing to visit. The SEQEND object is not visited either.
  const AcDbEntitySequence* seq = sequence();
  if (!seq) return;
  for (const AcDbObjectId& id : seq->ids) {
    AcDbObjectPointer<AcDbEntity> sub(id, AcDb::kForWrite);
    // A sub-entity that cannot be opened for writing is passed over, and the caller is not told.
    if (sub.openStatus() == Acad::eOk) apply(*sub.object());
  }
}

Acad::ErrorStatus AcDbEntity::dxfFields(AcDbDxfFiler& f) {
  if (f.filerStatus() != Acad::eOk) return f.filerStatus();
  f.subclass(L"AcDbEntity");
  AcDbDatabase* db = f.database();
  if (f.filerType() == AcDb::kFileFiler && f.isWriting()) {
    // Group 67 is written only for entities owned directly by paper space; when it is absent,
    // reading takes 0.
    if (db && !ownerId().isNull() && ownerId() == db->paperSpaceId()) f.writeInt16(67, 1);
    const std::wstring& layer = acdbSymbolNameRef(layerId_);
    f.writeString(8, layer.empty() ? std::wstring_view(L"0") : std::wstring_view(layer));
    const std::wstring& ltype = acdbSymbolNameRef(linetypeId_);
    // ByLayer is left out because reading supplies it as the default for group 6.
    if (!ltype.empty() && !acdbNamesEqual(ltype, L"ByLayer")) f.writeString(6, ltype);
  } else if (f.filerType() == AcDb::kFileFiler) {
    // Paper space is where the entity is owned; the reader has placed it
    // there from this group, which is taken here so that no unknown entity
    // keeps a copy of it among its own groups.
    Adesk::Int16 paperSpace = 0;
    f.integer(67, paperSpace, static_cast<Adesk::Int16>(0));
    // Every entity of a file names its layer and linetype: the names are
    // read into buffers kept from one entity to the next.
    thread_local std::wstring layerName, ltypeName;
    // The buffer still holds the previous entity's layer, and the read of group 8 passes no
    // default, so without this an entity lacking the group could inherit that name. The linetype
    // needs no clearing, as its read names a default.
    layerName.clear();
    f.text(8, layerName);
    f.text(6, ltypeName, L"ByLayer");
    if (db) {
      layerId_ = db->layerIdForName(layerName.empty() ? L"0" : layerName, true);
      linetypeId_ = db->linetypeIdForName(ltypeName, true);
    }
  } else {
    // Other filers carry the ids themselves, so no names are looked up.
    f.id(340, layerId_);
    f.id(341, linetypeId_);
  }
  // Values are copied into plain locals that the filer either writes out or fills in. The members
  // are updated from them only when reading.
  Adesk::Int16 index = static_cast<Adesk::Int16>(color_.colorIndex());
  f.integer(62, index, static_cast<Adesk::Int16>(256));
  // −1 stands for no true colour, since any real RGB value, black included, is 0 or more.
  Adesk::Int32 rgb = color_.isByColor() ? static_cast<Adesk::Int32>(color_.rgb()) : -1;
  f.integer(420, rgb, -1);
  Adesk::Int32 transparency = kept_ ? kept_->transparency : 0;
  AcDbObjectId material = kept_ ? kept_->material : AcDbObjectId();
  std::wstring colorName = kept_ ? kept_->colorName : std::wstring();
  f.integer(440, transparency, 0);
  f.id(347, material);
  f.text(430, colorName, L"");
  if (f.isReading()) {
    keep(transparency, material, std::move(colorName));
    // A negative index counts by its size, so −7 reads as 7. A true colour wins over the index,
    // and an index that AcCmColor refuses, such as 300, falls back to by layer.
    Adesk::UInt16 positive = static_cast<Adesk::UInt16>(index < 0 ? -index : index);
    if (rgb >= 0)
      color_.setTrueColor(static_cast<Adesk::UInt32>(rgb), positive);
    else if (!color_.setColorIndex(positive))
      color_.setByLayer();
  }
  Adesk::Int16 weight = static_cast<Adesk::Int16>(lineWeight_);
  f.integer(370, weight, static_cast<Adesk::Int16>(AcDb::kLnWtByLayer));
  f.real(48, linetypeScale_, 1.0);
  Adesk::Int16 hidden = visibility_ == AcDb::kInvisible ? 1 : 0;
  f.integer(60, hidden, static_cast<Adesk::Int16>(0));
  if (f.isReading()) {
    lineWeight_ = korvelLineWeightOr(weight, AcDb::kLnWtByLayer);
    visibility_ = hidden ? AcDb::kInvisible : AcDb::kVisible;
  }
  // Undo also records which sub-entities the entity owns, so that undoing can restore the list.
  // The count goes before the ids because reading needs it to know how many follow.
  if (f.filerType() == AcDb::kUndoFiler) {
    if (AcDbEntitySequence* seq = sequence()) {
      Adesk::Int32 n = seq->ids.length();
      f.integer(92, n);
      f.ids(360, seq->ids, n);
      f.id(361, seq->seqEnd);
    }
  }
  return f.filerStatus();
}

void AcDbEntity::keep(Adesk::Int32 transparency, AcDbObjectId material, std::wstring colorName) {
  // A null kept_ and one with all defaults mean the same, so the block is dropped when nothing
  // differs from the defaults. Code that reads kept_ must therefore allow for null.
  if (transparency == 0 && material.isNull() && colorName.empty()) {
    kept_.reset();
    return;
  }
  if (!kept_) kept_ = std::make_unique<Kept>();
  *kept_ = {transparency, material, std::move(colorName)};
}

ACHAR* AcDbEntity::layer() const { return korvelNewText(layerName()); }

std::wstring AcDbEntity::layerName() const { return acdbSymbolName(layerId_); }

ACHAR* AcDbEntity::linetype() const { return korvelNewText(linetypeName()); }

std::wstring AcDbEntity::linetypeName() const { return acdbSymbolName(linetypeId_); }

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* name, bool doSubents, bool allowHiddenLayer) {
  if (!name) return Acad::eInvalidInput;
  AcDbDatabase* db = databaseFor(this);
  if (!db) return Acad::eNoDatabase;
  AcDbObjectId id = db->layerIdForName(name, false);
  // The lookup is made with false and a null id is reported, so a misspelt name changes nothing.
  if (id.isNull()) return Acad::eKeyNotFound;
  return setLayer(id, doSubents, allowHiddenLayer);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layer, bool doSubents, bool allowHiddenLayer) {
  // All checks come before layerId_ is written, so a refused layer leaves the entity and its
  // sub-entities unchanged.
  if (layer.isNull() || !layer.isValid() || layer.isErased()) return Acad::eInvalidLayer;
  auto* record = AcDbLayerTableRecord::cast(layer.stub()->object);
  if (!record) return Acad::eWrongObjectType;
  if (record->isHidden() && !allowHiddenLayer) return Acad::eInvalidLayer;
  layerId_ = layer;
  // Each sub-entity is called with doSubents false, so the change goes one level down. Hidden
  // layers are allowed there because the decision was already made for the owner; the
  // sub-entities' own statuses are not reported.
  if (doSubents) forEachSubentity([layer](AcDbEntity& e) { e.setLayer(layer, false, true); });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool doSubents) {
  color_ = color;
  if (doSubents) forEachSubentity([color](AcDbEntity& e) { e.setColor(color, false); });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 index, bool doSubents) {
  // The colour is tried on a local first, so an index out of range leaves the current colour
  // alone.
  AcCmColor c;
  if (!c.setColorIndex(index)) return Acad::eOutOfRange;
  return setColor(c, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* name, bool doSubents) {
  if (!name) return Acad::eInvalidInput;
  AcDbDatabase* db = databaseFor(this);
  if (!db) return Acad::eNoDatabase;
  AcDbObjectId id = db->linetypeIdForName(name, false);
  if (id.isNull()) return Acad::eKeyNotFound;
  return setLinetype(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetype, bool doSubents) {
  if (linetype.isNull() || !linetype.isValid() || linetype.isErased()) return Acad::eInvalidInput;
  linetypeId_ = linetype;
  if (doSubents) forEachSubentity([linetype](AcDbEntity& e) { e.setLinetype(linetype, false); });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool doSubents) {
  // Written this way, the test refuses NaN as well as zero and negative scales.
  if (!(scale > 0.0)) return Acad::eInvalidInput;
  linetypeScale_ = scale;
  if (doSubents) forEachSubentity([scale](AcDbEntity& e) { e.setLinetypeScale(scale, false); });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, bool doSubents) {
  lineWeight_ = weight;
  if (doSubents) forEachSubentity([weight](AcDbEntity& e) { e.setLineWeight(weight, false); });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, bool doSubents) {
  visibility_ = visibility;
  if (doSubents) forEachSubentity([visibility](AcDbEntity& e) { e.setVisibility(visibility, false); });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, bool doSubents) {
  if (!other) return Acad::eNullEntityPointer;
  // Null ids are skipped, as the setters would refuse them, and the entity then keeps its own
  // layer or linetype. A hidden layer is accepted because the source is already on it. The
  // statuses of the single setters are dropped, so eOk says only that a source was given.
  if (!other->layerId_.isNull()) setLayer(other->layerId_, doSubents, true);
  if (!other->linetypeId_.isNull()) setLinetype(other->linetypeId_, doSubents);
  setColor(other->color_, doSubents);
  setLinetypeScale(other->linetypeScale_, doSubents);
  setLineWeight(other->lineWeight_, doSubents);
  setVisibility(other->visibility_, doSubents);
  return Acad::eOk;
}

// Without any database the properties stay as they are. The members are written directly, so
// sub-entities are not touched, and visibility is left alone.
void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
  if (!db) db = databaseFor(this);
  if (!db) return;
  layerId_ = db->clayer();
  linetypeId_ = db->celtype();
  color_ = db->cecolor();
  linetypeScale_ = db->celtscale();
  lineWeight_ = db->celweight();
}

void AcDbEntity::getOwnedIds(AcDbObjectIdArray& ids) const {
  if (const AcDbEntitySequence* seq = sequence()) {
    // The ids are appended in sequence order with SEQEND last, after whatever the array already
    // holds.
    ids.append(seq->ids);
    if (!seq->seqEnd.isNull()) ids.append(seq->seqEnd);
  }
}

Acad::ErrorStatus AcDbEntity::highlight() const { return subHighlight(true); }

Acad::ErrorStatus AcDbEntity::unhighlight() const { return subHighlight(false); }

Acad::ErrorStatus AcDbEntity::subHighlight(bool on) const {
  // This is a const method, which is why highlighted_ is mutable.
  highlighted_ = on;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::draw() {
  // An entity outside a database has nowhere to be noted, and the call still succeeds.
  if (AcDbDatabase* db = database()) db->noteRedraw(objectId());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const {
  copy = AcDbEntity::cast(clone());
  if (!copy) return Acad::eNotApplicable;
  // This goes through the virtual subTransformBy(), so a class that overrides only that gets
  // transformed copies too. On failure the clone is deleted and the pointer cleared, leaving the
  // caller nothing to free.
  Acad::ErrorStatus es = copy->transformBy(xform);
  if (es != Acad::eOk) {
    delete copy;
    copy = nullptr;
  }
  return es;
}

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, Adesk::IntPtr,
                                               Adesk::IntPtr) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  return Acad::eNotApplicable;
}

// Stretch points are the grip points by default; the modes and ids that come with them are
// discarded.
Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray& points) const {
  AcDbIntArray modes, geomIds;
  return subGetGripPoints(points, modes, geomIds);
}

// The indices refer to the points from subGetStretchPoints(), so a class that overrides one of the
// two must keep the other in step.
Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

bool AcDbEntity::subWorldDraw(AcGiWorldDraw*) { return true; }

void AcDbEntity::subViewportDraw(AcGiViewportDraw*) {}
