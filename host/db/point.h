#pragma once
// AcDbPoint: a point entity.
#include "db/entity.h"

class AcDbPoint : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPoint);
  AcDbPoint();
  explicit AcDbPoint(const AcGePoint3d& position);
  ACDB_DXF_FIELDS(AcDbPoint)

  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double t);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double ecsRotation() const { return ecsRotation_; }
  Acad::ErrorStatus setEcsRotation(double radians);

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Its figure as the drawer shows points (see AcGiWorldGeometry::point), or
  // else a dot at the position: a polyline of the position twice.
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  AcGePoint3d position_;
  double thickness_ = 0.0;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  double ecsRotation_ = 0.0;
};
