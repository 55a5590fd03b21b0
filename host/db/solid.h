#pragma once
// AcDbSolid (a filled triangle or quadrilateral in its plane, its corners in
// the object coordinates of its normal, as a file gives them) and AcDbFace
// (a 3D face, drawn as its visible edges, its corners in the world): four
// corner points each.
#include "db/entity.h"

// Draws the filled outline of a solid or a trace: its corners 0, 1, 3 and
// 2 in that order (the last two lie across from the first two), given in the
// object coordinates of `normal`; three corners when the last two are one.
void acdbDrawSolidOutline(AcGiWorldDraw* wd, const AcGePoint3d (&corners)[4], const AcGeVector3d& normal);
// Takes a solid's or a trace's corners (in the object coordinates of
// `normal`), its normal and its thickness where the transform takes them:
// any transform that does not flatten its plane takes a quadrilateral to a
// quadrilateral (eDegenerateGeometry for one that does, nothing changed).
Acad::ErrorStatus acdbTransformSolidCorners(AcGePoint3d (&corners)[4], AcGeVector3d& normal, double& thickness,
                                            const AcGeMatrix3d& xform);

class AcDbSolid : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSolid);
  AcDbSolid();
  AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
  ACDB_DXF_FIELDS(AcDbSolid)

  Acad::ErrorStatus getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const;
  Acad::ErrorStatus setPointAt(Adesk::UInt16 index, const AcGePoint3d& point);
  double thickness() const { return thickness_; }
  void setThickness(double t) { thickness_ = t; }
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  bool subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  AcGePoint3d corners_[4];
  double thickness_ = 0.0;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};

class AcDbFace : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbFace);
  AcDbFace();
  AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
  ACDB_DXF_FIELDS(AcDbFace)

  Acad::ErrorStatus getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const;
  Acad::ErrorStatus setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point);
  Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 index, bool& visible) const;
  Acad::ErrorStatus makeEdgeInvisibleAt(Adesk::UInt16 index);
  Acad::ErrorStatus makeEdgeVisibleAt(Adesk::UInt16 index);

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  bool subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  AcGePoint3d vertices_[4];
  Adesk::Int16 invisibleEdges_ = 0;
};
