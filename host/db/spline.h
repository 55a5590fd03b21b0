#pragma once
// AcDbSpline: a NURBS curve, given by fit points (a cubic through them, with
// optional end tangents, built by the ge interpolation) or by its control
// points, knots and weights. A spline made from fit points keeps them;
// changing its control data drops them.
#include "db/gecurve_entity.h"
#include "ge/nurbCurve3d.h"

class AcDbSpline : public AcDbGeCurveEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSpline);
  AcDbSpline();
  AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
             int order = 4, double fitTolerance = 0.0);
  AcDbSpline(const AcGePoint3dArray& fitPoints, int order = 4, double fitTolerance = 0.0);
  AcDbSpline(int degree, bool rational, bool closed, bool periodic, const AcGePoint3dArray& controlPoints,
             const AcGeDoubleArray& knots, const AcGeDoubleArray& weights, double controlPtTol = 0.0,
             double knotTol = 0.0);
  ACDB_DXF_FIELDS(AcDbSpline)

  int degree() const { return curve_.degree(); }
  bool isRational() const { return curve_.isRational(); }
  bool isNull() const { return !curve_.isValid(); }

  // ---- Fit data ----
  bool hasFitData() const { return curve_.hasFitData(); }
  int numFitPoints() const { return curve_.numFitPoints(); }
  Acad::ErrorStatus getFitPointAt(int index, AcGePoint3d& point) const;
  Acad::ErrorStatus setFitPointAt(int index, const AcGePoint3d& point);
  Acad::ErrorStatus getFitData(AcGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                               AcGeVector3d& startTangent, AcGeVector3d& endTangent) const;
  Acad::ErrorStatus setFitData(const AcGePoint3dArray& fitPoints, int degree, double fitTolerance,
                               const AcGeVector3d& startTangent, const AcGeVector3d& endTangent);
  Acad::ErrorStatus getFitTangents(AcGeVector3d& startTangent, AcGeVector3d& endTangent) const;
  Acad::ErrorStatus purgeFitData();

  // ---- Control data ----
  int numControlPoints() const { return curve_.numControlPoints(); }
  Acad::ErrorStatus getControlPointAt(int index, AcGePoint3d& point) const;
  Acad::ErrorStatus setControlPointAt(int index, const AcGePoint3d& point);
  Acad::ErrorStatus getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                                 AcGePoint3dArray& controlPoints, AcGeDoubleArray& knots, AcGeDoubleArray& weights,
                                 double& controlPtTol, double& knotTol) const;
  Acad::ErrorStatus setNurbsData(int degree, bool rational, bool closed, bool periodic,
                                 const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
                                 const AcGeDoubleArray& weights, double controlPtTol = 0.0, double knotTol = 0.0);
  double weightAt(int index) const { return curve_.weightAt(index); }

  const AcGeNurbCurve3d& geNurbs() const { return curve_; }
  std::unique_ptr<AcGeCurve3d> geCurve() const override;
  bool isPeriodic() const override { return curve_.isPeriodic(); }
  // The area between the curve and the chord from its end back to its start.
  Acad::ErrorStatus getArea(double& area) const override;
  // A planar spline's offset, as a spline through sampled offset points.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;
  // Pieces between the parameters, as splines of control points (a piece
  // has no fit points of its own); a closed spline opens at the cuts, its
  // last piece running on through the start.
  using AcDbGeCurveEntity::getSplitCurves;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus reverseCurve() override;

 protected:
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  AcGeNurbCurve3d curve_;
  bool tangentsExist_ = false;
  // The file gave the spline as open though its ends meet.
  bool openAsFiled_ = false;
  // The file gave the spline by its fit points alone.
  bool fitOnlyAsFiled_ = false;
  // Flag bits (group 70) that the curve does not determine, kept as read.
  Adesk::Int16 keptFlags_ = 0;
  double fitTolerance_ = 0.0;
  // The knot and control point tolerances of the file (groups 42, 43), kept.
  double knotTolerance_ = 1e-10, controlTolerance_ = 1e-10;
};

// Fit data that closes a spline through `fit` back to its first point: a
// last point on the first is dropped, then the first is repeated at the end;
// a zero `tangent`, the one the spline leaves and arrives along, becomes the
// direction from the last point to the second. False, with nothing changed,
// for fewer than three points to close through.
bool acdbCloseFitData(AcGePoint3dArray& fit, AcGeVector3d& tangent);
