#pragma once
// AcDbUnboundedLine: what rays and xlines share: a base point and a
// direction. The direction is kept as it was given (callers hand over
// vectors that are not of unit length); geometry uses only its direction,
// never its length.
#include "db/gecurve_entity.h"

class AcDbUnboundedLine : public AcDbGeCurveEntity {
 public:
  AcGePoint3d basePoint() const { return base_; }
  void setBasePoint(const AcGePoint3d& point) { base_ = point; }
  AcGeVector3d unitDir() const { return dir_; }
  void setUnitDir(const AcGeVector3d& direction) { dir_ = direction; }
  AcGePoint3d secondPoint() const { return base_ + dir_; }
  void setSecondPoint(const AcGePoint3d& point) { dir_ = point - base_; }

  bool isPlanar() const override { return true; }
  Acad::ErrorStatus getArea(double& area) const override;

 protected:
  AcDbUnboundedLine() = default;
  // The base point and the direction under the subclass of the given name.
  void fileLineFields(AcDbDxfFiler& f, const ACHAR* subclass);
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

  AcGePoint3d base_;
  AcGeVector3d dir_ = AcGeVector3d::kXAxis;
};
