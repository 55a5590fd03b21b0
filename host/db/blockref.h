#pragma once
// AcDbBlockReference: an insert of a block definition at a position, with
// scale factors, rotation and normal, owning its attributes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "db/attribute.h"
#include "db/extrusion.h"
#include "db/objectiterator.h"
#include "db/reference_clip.h"
#include "ge/scale3d.h"

class AcDbBlockReference : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbBlockReference);
  AcDbBlockReference();
  AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
  ACDB_DXF_FIELDS(AcDbBlockReference)

  AcDbObjectId blockTableRecord() const { return block_; }
  // A block that is the one holding this reference, or holds it, is refused
  // (eSelfReference): the block would contain itself.
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId block);
  // The block as given, unchecked (a drawing read keeps the loops it holds).
  void setBlockTableRecordRaw(AcDbObjectId block) { block_ = block; }
  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);
  AcGeScale3d scaleFactors() const { return scale_; }
  // Zero scale factors are refused.
  [[nodiscard]] Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
  double rotation() const { return rotation_; }
  // An angle that is not a number is refused.
  [[nodiscard]] Acad::ErrorStatus setRotation(double radians);
  AcGeVector3d normal() const { return extrusion_.normal(); }
  // A normal of no length is refused.
  [[nodiscard]] Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  // From block definition coordinates to world coordinates.
  AcGeMatrix3d blockTransform() const;
  // The most pieces an explode gives back.
  static constexpr std::uint64_t kMostExplodedPieces = 1000000;
  // How many times the reference shows its block: a grid (db/minsert.h) once
  // for each of its copies, a single reference once.
  virtual std::uint64_t numCopies() const { return 1; }
  // The block transform of a copy (0 to numCopies() - 1, row by row, the
  // reference's own first).
  virtual AcGeMatrix3d copyTransform(std::uint64_t) const { return blockTransform(); }
  // eCannotScaleNonUniformly for a transform whose axes are askew, which no
  // position, turn and scales give.
  [[nodiscard]] Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d& xform);

  // The reference must be in a database; the attribute joins it, owned by
  // the reference, and stays open for write (the caller closes it).
  Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
  Acad::ErrorStatus appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute);
  AcDbObjectIterator* attributeIterator() const;
  // Extents in world coordinates after the given transform (identity: the
  // reference's own extents, computed from its block's entities; for one
  // that shows more than a bounded walk takes, a box that holds them).
  Acad::ErrorStatus geomExtentsBestFit(AcDbExtents& extents, const AcGeMatrix3d& parentXform = AcGeMatrix3d::kIdentity) const;
  // The pieces this reference shows that may meet `other`, each placed as
  // its explode places it, in piece order, within the bound of work of
  // intersectWith: every piece where either is met extended, else those the
  // drawing's spatial index files as reaching `other` or anywhere (rays,
  // xlines, references holding them). False when the walk was cut short.
  bool forEachPieceNear(const AcDbEntity& other, bool extended,
                        const std::function<void(const AcDbEntity& piece)>& visit) const;

  // The block's entities placed as explode places them, once for each copy,
  // its attribute definitions among them, as they are: neither the
  // reference's attributes nor its clip hold any back, for a command that
  // rebuilds the reference and keeps them itself. An entity that cannot take
  // its place gives its status, and nothing is given back, as explode.
  Acad::ErrorStatus explodeBlockEntities(AcDbVoidPtrArray& entities) const;

  AcDbEntitySequence* sequence() override { return &attributes_; }
  // Copies the attributes and the clip too, waiting in memory to join a
  // database with the copy (as a block's nested reference, exploded, comes
  // back with its attributes and its clip).
  AcRxObject* clone() const override;
  void subAddedToDatabase() override;
  Adesk::UInt64 handlesForParts() const override;

 protected:
  // Column and row spacing (groups 44, 45): a grid's (db/minsert.h); a
  // single reference keeps what its file gave.
  double columnSpacing_ = 0.0, rowSpacing_ = 0.0;

  // The reference's own groups, under the given subclass marker.
  void fileReferenceFields(AcDbDxfFiler& f, const ACHAR* subclass);
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // The reference and its attributes, or nothing where one of them cannot
  // take the transform.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The block's entities transformed into place, once for each copy the
  // reference shows (attribute definitions left out, but for the constant
  // ones, which every reference shows: as the texts they show), then the
  // attributes as texts. An entity that cannot take its place gives its
  // status, and nothing is given back; so does a reference that would give
  // back more than kMostExplodedPieces (eOutOfRange), as a damaged file's
  // grid of 65535 x 65535 copies would, and a clipped one
  // (eReferenceClipped), whose pieces would show what its clip hides.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  // Through the exploded pieces of this reference (and of the other, when it
  // is a block reference too), in piece order, within a bound of work: a
  // search the bound cuts short gives eOutOfRange, with the points it found.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points,
                                     Adesk::IntPtr thisGsMarker, Adesk::IntPtr otherGsMarker) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  AcDbObjectId block_;
  AcGePoint3d position_;
  AcGeScale3d scale_;
  double rotation_ = 0.0;
  AcDbExtrusion extrusion_;  // the normal; a reference has no thickness
  AcDbEntitySequence attributes_;
  // The attributes and the clip of a reference not yet in a database.
  std::vector<std::unique_ptr<AcDbAttribute>> pendingAttributes_;
  std::optional<AcDbReferenceClipCopy> pendingClip_;

  // The block's entities placed, once for each copy: attribute definitions
  // as they are, or (`constantsAsText`) the constant ones as their texts and
  // the others left out.
  Acad::ErrorStatus placedBlockEntities(AcDbVoidPtrArray& entities, bool constantsAsText) const;
};
