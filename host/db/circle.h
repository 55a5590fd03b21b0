#pragma once
// AcDbCircle: a full circle about a centre (world coordinates) in the plane
// normal to its normal. Its parameter is the angle from the object X axis.
#include "db/circular_curve.h"

class AcDbCircle : public AcDbCircularCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbCircle);
  AcDbCircle();
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  ACDB_DXF_FIELDS(AcDbCircle)

  double circumference() const;
  double diameter() const { return 2.0 * radius_; }

  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  bool isClosed() const override { return true; }
  bool isPeriodic() const override { return true; }
  Acad::ErrorStatus getArea(double& area) const override;
  using AcDbGeCurveEntity::getSplitCurves;
  // Arcs between the angles given (one angle opens the circle there).
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
};
