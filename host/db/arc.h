#pragma once
// AcDbArc: a circular arc counter-clockwise about its normal from the start
// to the end angle, measured from the object X axis. Its parameter is the
// angle (the end parameter exceeds 2π when the arc crosses the X axis).
#include "db/gecurve_entity.h"

class AcGeCircArc3d;

class AcDbArc : public AcDbGeCurveEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbArc);
  AcDbArc();
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
  ACDB_DXF_FIELDS(AcDbArc)

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  double radius() const { return radius_; }
  Acad::ErrorStatus setRadius(double radius);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  double startAngle() const { return start_; }
  Acad::ErrorStatus setStartAngle(double angle);
  double endAngle() const { return end_; }
  Acad::ErrorStatus setEndAngle(double angle);
  double totalAngle() const;
  double length() const { return radius_ * totalAngle(); }

  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  bool isPlanar() const override { return true; }
  // The area between the arc and its chord.
  Acad::ErrorStatus getArea(double& area) const override;
  // A positive distance grows the radius.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  using AcDbGeCurveEntity::getSplitCurves;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(bool extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  AcGePoint3d center_;
  double radius_ = 0.0;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  double thickness_ = 0.0;
  double start_ = 0.0;
  double end_ = 0.0;
};
