#pragma once
// AcDbEntity: an object with graphics, owned by a block table record. It
// holds the common properties (layer, colour, linetype and its scale,
// lineweight, visibility); geometry belongs to the subclasses.
//
// The geometric operations are public non-virtual calls that run a protected
// virtual sub* function, which host and module classes override
// (subTransformBy, subExplode, subGetGeomExtents, subIntersectWith,
// subWorldDraw, subGetGripPoints, ...). The defaults answer "not applicable".
#include <memory>
#include <string>

#include "db/color.h"
#include "db/transparency.h"
#include "db/dbarrays.h"
#include "db/dbobject.h"
#include "db/extents.h"
#include "ge/arrays.h"
#include "ge/matrix3d.h"

class AcGiWorldDraw;
class AcGiViewportDraw;

// Sub-entities that an entity owns and that a drawing file writes right after
// it, closed by SEQEND: the vertices of 2D and 3D polylines, the attributes of
// block references.
struct AcDbEntitySequence {
  AcDbObjectIdArray ids;
  AcDbObjectId seqEnd;  // the SEQEND's own id, so its handle survives save and load
  bool endedWhenEmpty = false;  // polylines write SEQEND even without vertices
};

class AcDbEntity : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbEntity);
  AcDbEntity();
  ACDB_DXF_FIELDS(AcDbEntity)

  AcDbObjectId blockId() const { return ownerId(); }

  // ---- Properties ----
  // The layer's name as a new[] copy (the caller may free it with acutDelString).
  ACHAR* layer() const;
  std::wstring layerName() const;
  AcDbObjectId layerId() const { return layerId_; }
  // eKeyNotFound when the layer does not exist; a hidden layer is refused unless allowed.
  Acad::ErrorStatus setLayer(const ACHAR* name, bool doSubents = true, bool allowHiddenLayer = false);
  Acad::ErrorStatus setLayer(AcDbObjectId layer, bool doSubents = true, bool allowHiddenLayer = false);

  AcCmColor color() const { return color_; }
  Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
  Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
  // 0 by block, 256 by layer, 1..255; other values give eOutOfRange.
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 index, bool doSubents = true);

  ACHAR* linetype() const;
  std::wstring linetypeName() const;
  AcDbObjectId linetypeId() const { return linetypeId_; }
  Acad::ErrorStatus setLinetype(const ACHAR* name, bool doSubents = true);
  Acad::ErrorStatus setLinetype(AcDbObjectId linetype, bool doSubents = true);
  double linetypeScale() const { return linetypeScale_; }
  Acad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);

  AcDb::LineWeight lineWeight() const { return lineWeight_; }
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, bool doSubents = true);

  AcDb::Visibility visibility() const { return visibility_; }
  Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, bool doSubents = true);

  // As the drawing file gave it (group 440); by layer when it gave none.
  AcCmTransparency transparency() const {
    return AcCmTransparency(kept_ ? static_cast<Adesk::UInt32>(kept_->transparency) : 0);
  }

  // Layer, colour, linetype, linetype scale, lineweight and visibility of another entity.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, bool doSubents = true);
  // The database's current layer, colour, linetype, linetype scale and lineweight.
  void setDatabaseDefaults(AcDbDatabase* db = nullptr);

  // ---- Geometry ----
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const { return subGetGeomExtents(extents); }
  // A transform or an explode an entity cannot take (a block reference
  // whose pieces cannot take their place) is refused, the entity as it was
  // and nothing given: every caller looks at the status.
  [[nodiscard]] Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) { return subTransformBy(xform); }
  // A transformed clone, not in any database; null copy on failure.
  [[nodiscard]] Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const {
    return subGetTransformedCopy(xform, copy);
  }
  // Appends new entities, not in any database, that the caller owns.
  [[nodiscard]] Acad::ErrorStatus explode(AcDbVoidPtrArray& entities) const { return subExplode(entities); }
  // Intersection points with another entity; see AcDb::Intersect for the modes.
  Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points,
                                  Adesk::IntPtr thisGsMarker = 0, Adesk::IntPtr otherGsMarker = 0) const {
    return subIntersectWith(other, mode, points, thisGsMarker, otherGsMarker);
  }
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes, AcDbIntArray& geomIds) const {
    return subGetGripPoints(points, osnapModes, geomIds);
  }
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    return subMoveGripPointsAt(indices, offset);
  }
  Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& points) const { return subGetStretchPoints(points); }
  Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    return subMoveStretchPointsAt(indices, offset);
  }

  // ---- Display ----
  // No screen here: highlighting is remembered, draw() notes the entity for
  // the next picture, and worldDraw runs the entity's own drawing code.
  Acad::ErrorStatus highlight() const;
  Acad::ErrorStatus unhighlight() const;
  bool isHighlighted() const { return highlighted_; }
  Acad::ErrorStatus draw();
  bool worldDraw(AcGiWorldDraw* wd) { return subWorldDraw(wd); }
  void viewportDraw(AcGiViewportDraw* vd) { subViewportDraw(vd); }

  // ---- Sub-entities filed after the entity (see AcDbEntitySequence) ----
  virtual AcDbEntitySequence* sequence() { return nullptr; }
  const AcDbEntitySequence* sequence() const { return const_cast<AcDbEntity*>(this)->sequence(); }
  void getOwnedIds(AcDbObjectIdArray& ids) const override;

 protected:
  virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;
  virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform);
  virtual Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const;
  virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const;
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points,
                                             Adesk::IntPtr thisGsMarker, Adesk::IntPtr otherGsMarker) const;
  virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                             AcDbIntArray& geomIds) const;
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const;
  virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  virtual bool subWorldDraw(AcGiWorldDraw* wd);
  virtual void subViewportDraw(AcGiViewportDraw* vd);
  virtual Acad::ErrorStatus subHighlight(bool on) const;

  // Applies a property change to the owned sub-entities (attributes, vertices).
  template <typename Apply>
  void forEachSubentity(Apply&& apply);

 private:
  // Kept as the file gives them: the transparency (group 440; 0 is by
  // layer), the material (347) and the colour book name of the colour (430),
  // the last two not drawn. Few entities have any of them, so they are kept
  // apart.
  struct Kept {
    Adesk::Int32 transparency = 0;
    AcDbObjectId material;
    std::wstring colorName;
  };
  void keep(Adesk::Int32 transparency, AcDbObjectId material, std::wstring colorName);

  // The small members first, where they fill out the end of the object's own.
  AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLayer;
  AcDb::Visibility visibility_ = AcDb::kVisible;
  mutable bool highlighted_ = false;
  AcDbObjectId layerId_;
  AcDbObjectId linetypeId_;
  AcCmColor color_;
  double linetypeScale_ = 1.0;
  std::unique_ptr<Kept> kept_;
};
