#pragma once
// AcDbRay: a half-line from its base point along its direction. Its parameter is the distance from the base point.
// The direction is kept as it was given (callers hand over vectors that are
// not of unit length); geometry uses only its direction, never its length.
#include "db/gecurve_entity.h"

class AcDbRay : public AcDbGeCurveEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRay);
  AcDbRay();
  ACDB_DXF_FIELDS(AcDbRay)

  AcGePoint3d basePoint() const { return base_; }
  void setBasePoint(const AcGePoint3d& point) { base_ = point; }
  AcGeVector3d unitDir() const { return dir_; }
  void setUnitDir(const AcGeVector3d& direction) { dir_ = direction; }
  AcGePoint3d secondPoint() const { return base_ + dir_; }
  void setSecondPoint(const AcGePoint3d& point) { dir_ = point - base_; }

  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  bool isPlanar() const override { return true; }
  Acad::ErrorStatus getArea(double& area) const override;

 protected:
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  AcGePoint3d base_;
  AcGeVector3d dir_ = AcGeVector3d::kXAxis;
};
