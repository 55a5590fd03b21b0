#pragma once
// AcDbCircle: a full circle about a centre (world coordinates) in the plane
// normal to its normal. Its parameter is the angle from the object X axis.
#include "db/gecurve_entity.h"

class AcDbCircle : public AcDbGeCurveEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbCircle);
  AcDbCircle();
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  ACDB_DXF_FIELDS(AcDbCircle)

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  double radius() const { return radius_; }
  Acad::ErrorStatus setRadius(double radius);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  double circumference() const;
  double diameter() const { return 2.0 * radius_; }

  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  bool isClosed() const override { return true; }
  bool isPeriodic() const override { return true; }
  bool isPlanar() const override { return true; }
  Acad::ErrorStatus getArea(double& area) const override;
  // A positive distance grows the radius.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  using AcDbGeCurveEntity::getSplitCurves;
  // Arcs between the angles given (one angle opens the circle there).
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  AcGePoint3d center_;
  double radius_ = 0.0;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  double thickness_ = 0.0;
};
