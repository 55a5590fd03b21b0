#pragma once
// AcDbArc: a circular arc counter-clockwise about its normal from the start
// to the end angle, measured from the object X axis. Its parameter is the
// angle (the end parameter exceeds 2π when the arc crosses the X axis).
#include "db/circular_curve.h"

class AcDbArc : public AcDbCircularCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbArc);
  AcDbArc();
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
  ACDB_DXF_FIELDS(AcDbArc)

  double startAngle() const { return start_; }
  Acad::ErrorStatus setStartAngle(double angle);
  double endAngle() const { return end_; }
  Acad::ErrorStatus setEndAngle(double angle);
  double totalAngle() const;
  double length() const { return radius_ * totalAngle(); }

  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  // The area between the arc and its chord.
  Acad::ErrorStatus getArea(double& area) const override;
  using AcDbGeCurveEntity::getSplitCurves;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(bool extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  double start_ = 0.0;
  double end_ = 0.0;
  // The angles as the file gave them, which may lie outside [0, 2π).
  double filedStart_ = 0.0;
  double filedEnd_ = 0.0;
};
