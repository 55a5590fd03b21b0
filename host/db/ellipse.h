#pragma once
// AcDbEllipse: an ellipse or elliptical arc about a centre, in the plane
// normal to its normal, with a major axis (a vector as long as the major
// radius) and the ratio of the minor to the major radius. Its parameter is
// the parametric angle t of centre + cos t · major + sin t · minor, counted
// from the major axis; an angle is the geometric angle seen from the centre.
#include "db/gecurve_entity.h"

class AcGeEllipArc3d;

class AcDbEllipse : public AcDbGeCurveEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbEllipse);
  AcDbEllipse();
  AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
              double radiusRatio, double startAngle = 0.0, double endAngle = AcGe::kTwoPi);
  ACDB_DXF_FIELDS(AcDbEllipse)

  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d majorAxis() const { return major_; }
  AcGeVector3d minorAxis() const;
  double majorRadius() const { return major_.length(); }
  double minorRadius() const { return major_.length() * ratio_; }
  double radiusRatio() const { return ratio_; }
  Acad::ErrorStatus setRadiusRatio(double ratio);
  // The major axis must be perpendicular to the normal and the ratio in (0, 1].
  Acad::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                        double radiusRatio, double startAngle = 0.0, double endAngle = AcGe::kTwoPi);
  // The ellipse of the ge curve, its parameters kept (a whole one from 0 to 2π).
  Acad::ErrorStatus set(const AcGeEllipArc3d& ellipse);
  double startParam() const { return start_; }
  double endParam() const { return end_; }
  Acad::ErrorStatus setStartParam(double param);
  Acad::ErrorStatus setEndParam(double param);
  double startAngle() const { return angleAtParam(start_); }
  double endAngle() const { return angleAtParam(end_); }
  Acad::ErrorStatus setStartAngle(double angle);
  Acad::ErrorStatus setEndAngle(double angle);
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;
  bool isNull() const { return major_.isZeroLength() || !(ratio_ > 0.0); }

  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  bool isPlanar() const override { return true; }
  bool isPeriodic() const override;
  // The area between the arc and its chord (the whole ellipse when closed).
  Acad::ErrorStatus getArea(double& area) const override;
  // Exact only when the ellipse is a circle; otherwise eNotApplicable.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  using AcDbGeCurveEntity::getSplitCurves;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  // Any transform that does not flatten it: one even within its plane moves,
  // turns and scales it, any other makes it the ellipse it maps to.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  double endOfSweep() const;
  // With the minor axis turned the other way the same points lie at 2π − t.
  void mirrorParams();

  AcGePoint3d center_;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  AcGeVector3d major_ = AcGeVector3d::kXAxis;
  double ratio_ = 1.0;
  double start_ = 0.0;
  double end_ = AcGe::kTwoPi;
};
