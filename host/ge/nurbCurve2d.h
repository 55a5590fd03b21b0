#pragma once
// A NURBS curve of the plane (hatch edges, splines seen in their plane):
// the same definition and fitting as AcGeNurbCurve3d.
#include "ge/curve2d.h"
#include "ge/knotVector.h"
#include "ge/nurbs_core.h"

class AcGeNurbCurve2d : public AcGeCurve2d {
 public:
  AcGeNurbCurve2d() = default;
  AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints, bool isPeriodic = false);
  AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints, const AcGeDoubleArray& weights,
                  bool isPeriodic = false);
  // Through the fit points; a zero tangent means none.
  AcGeNurbCurve2d(const AcGePoint2dArray& fitPoints, const AcGeVector2d& startTangent, const AcGeVector2d& endTangent,
                  const AcGeTol& fitTolerance = AcGeContext::gTol);

  AcGe::EntityId type() const override { return AcGe::kNurbCurve2d; }
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kSplineEnt2d || AcGeCurve2d::isKindOf(kind); }
  AcGeCurve2d* copy() const override { return new AcGeNurbCurve2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(def_.startParam(), def_.endParam()); }
  AcGePoint2d evalPoint(double param) const override;
  AcGeVector2d firstDeriv(double param) const override;
  AcGeVector2d secondDeriv(double param) const override;
  std::vector<double> breakParams() const override { return def_.breaks(); }

  bool isValid() const { return def_.isValid(); }
  int degree() const { return def_.degree; }
  bool isRational() const { return !def_.weights.empty(); }
  bool isPeriodic() const { return def_.periodic; }
  int numControlPoints() const { return def_.count(); }
  AcGePoint2d controlPointAt(int i) const;
  double weightAt(int i) const { return isRational() ? def_.weights[static_cast<size_t>(i)] : 1.0; }
  int numKnots() const { return static_cast<int>(def_.knots.size()); }
  double knotAt(int i) const { return def_.knots[static_cast<size_t>(i)]; }

 private:
  AcGeVector2d derivative(double param, int k) const;

  AcGeNurbs::Definition def_{3, 2, {}, {}, {}, false};
};
