#pragma once
// A NURBS curve in space: degree, knots, control points and (when rational)
// weights, evaluated by the B-spline recurrence. It may instead be built
// through fit points: a cubic at chord-length parameters (the knots are the
// cumulative chord lengths), with the given end tangents or, without them,
// with straight ends (no curvature there); fit points that close on
// themselves get a smooth seam. The parameter runs over
// [knot(degree), knot(numControlPoints)].
#include "ge/curve3d.h"
#include "ge/knotVector.h"
#include "ge/nurbs_core.h"

class AcGeNurbCurve3d : public AcGeCurve3d {
 public:
  AcGeNurbCurve3d() = default;
  AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints, bool isPeriodic = false);
  AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& weights,
                  bool isPeriodic = false);
  // Through the fit points; a tangent counts only when flagged and not zero.
  AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
                  bool startTangentDefined = true, bool endTangentDefined = true, const AcGeTol& fitTolerance = AcGeContext::gTol);
  explicit AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeTol& fitTolerance = AcGeContext::gTol);

  AcGe::EntityId type() const override { return AcGe::kNurbCurve3d; }
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kSplineEnt3d || AcGeCurve3d::isKindOf(kind); }
  AcGeCurve3d* copy() const override { return new AcGeNurbCurve3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(def_.startParam(), def_.endParam()); }
  AcGePoint3d evalPoint(double param) const override;
  AcGeVector3d firstDeriv(double param) const override;
  AcGeVector3d secondDeriv(double param) const override;
  std::vector<double> breakParams() const override { return def_.breaks(); }
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  AcGeCurve2d* toCurve2d(const AcGePlane& plane) const override;

  // False when the definition is incomplete (no curve was built).
  bool isValid() const { return def_.isValid(); }
  int degree() const { return def_.degree; }
  int order() const { return def_.degree + 1; }
  bool isRational() const { return !def_.weights.empty(); }
  bool isPeriodic() const { return def_.periodic; }
  int numControlPoints() const { return def_.count(); }
  AcGePoint3d controlPointAt(int i) const;
  // Changing the definition drops the fit data.
  AcGeNurbCurve3d& setControlPointAt(int i, const AcGePoint3d& point);
  int numWeights() const { return static_cast<int>(def_.weights.size()); }
  double weightAt(int i) const { return isRational() ? def_.weights[static_cast<size_t>(i)] : 1.0; }
  int numKnots() const { return static_cast<int>(def_.knots.size()); }
  double knotAt(int i) const { return def_.knots[static_cast<size_t>(i)]; }
  AcGeKnotVector knots() const { return AcGeKnotVector(numKnots(), def_.knots.data()); }
  void getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots, AcGePoint3dArray& controlPoints,
                         AcGeDoubleArray& weights) const;

  // The curve cut down to [newStartParam, newEndParam] (within its range,
  // start before end), its control data made anew so that it ends there;
  // the fit data goes. Unchanged when the parameters do not allow it.
  AcGeNurbCurve3d& hardTrimByParams(double newStartParam, double newEndParam);
  // This curve followed by one that starts where it ends (both of the same
  // degree and ending at knots of full multiplicity, as trimmed curves do);
  // the parameters run on. The fit data goes. Unchanged when they do not fit.
  AcGeNurbCurve3d& joinWith(const AcGeNurbCurve3d& curve);

  bool hasFitData() const { return !fitPoints_.isEmpty(); }
  int numFitPoints() const { return fitPoints_.length(); }
  bool getFitPointAt(int i, AcGePoint3d& point) const;
  bool getFitData(AcGePoint3dArray& fitPoints, AcGeTol& fitTolerance, bool& tangentsExist, AcGeVector3d& startTangent,
                  AcGeVector3d& endTangent) const;
  // Rebuilds the curve through new fit points; false (curve unchanged) with
  // fewer than two distinct points.
  bool setFitData(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
                  const AcGeTol& fitTolerance = AcGeContext::gTol);
  // The end tangents recorded with the fit data (zero where none given); a
  // file may give them with control data alone.
  void getEndTangents(AcGeVector3d& startTangent, AcGeVector3d& endTangent) const {
    startTangent = startTangent_;
    endTangent = endTangent_;
  }
  // Records the fit data the curve was made from, its control data left as
  // it is (a file that gives both keeps both).
  void keepFitData(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
                   const AcGeTol& fitTolerance);

 private:
  void setDefinition(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints, const AcGeDoubleArray* weights,
                     bool isPeriodic);
  AcGeVector3d derivative(double param, int k) const;

  AcGeNurbs::Definition def_;
  AcGePoint3dArray fitPoints_;
  AcGeVector3d startTangent_;
  AcGeVector3d endTangent_;
  AcGeTol fitTol_;
};
