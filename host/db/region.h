#pragma once
// AcDbRegion: a flat area bounded by closed loops of lines and arcs, in a
// plane parallel to the world XY plane. Regions made here (createFromCurves,
// booleanOper) keep their loops, which the drawing file carries in a
// subclass of their own; a region read from another program's file keeps its
// modeler data as it was read and writes it back unchanged, but has no loops
// to compute with.
#include "db/entity.h"
#include "db/proxy.h"
#include "ge/planar_region.h"

class AcDbRegion : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRegion);
  AcDbRegion() = default;
  ACDB_DXF_FIELDS(AcDbRegion)

  // One new region (not in a database; the caller owns it) per closed loop
  // the curves make: closed curves on their own, open ones joined end to end.
  // Lines, arcs, circles, lightweight and 2D polylines, all in one plane
  // parallel to the world XY plane; anything else is refused with
  // eInvalidInput and no region is made.
  static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions);

  // Unites, intersects or subtracts the other region into this one; the other
  // is left empty. Both must have loops and lie in one plane.
  Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion);
  Acad::ErrorStatus getArea(double& area) const;
  // No area: empty after an operation, or a region without loops of its own.
  bool isNull() const { return region_.isEmpty(); }
  const AcGePlanarRegion& planarRegion() const { return region_; }
  double elevation() const { return elevation_; }

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Moves, turns, mirrors and scales uniformly within planes parallel to the world XY plane.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The loops as lines and arcs (a whole circle as a circle).
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  bool subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  AcDbRegion(const AcGePlanarRegion& region, double elevation) : region_(region), elevation_(elevation) {}
  bool hasLoops() const { return data_.empty(); }

  AcGePlanarRegion region_;
  double elevation_ = 0.0;
  AcDbProxyGroups data_;
};
