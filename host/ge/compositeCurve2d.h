#pragma once
// A chain of plane curves joined end to end (a hatch loop of edges, a
// polyline outline). Piece i takes the parameters [i, i + 1], mapped
// linearly onto its own interval.
#include "ge/composite_chain.h"
#include "ge/curve2d.h"
#include "ge/polyVertex2d.h"

class AcGeCompositeCurve2d : public AcGeCurve2d {
 public:
  AcGeCompositeCurve2d() = default;
  // Copies the curves; the caller keeps what it passed.
  explicit AcGeCompositeCurve2d(const AcGeCurve2dArray& curves);
  // The segments of a polyline outline (with its closing segment when
  // closed): vertex i sits at parameter i, as on the drawing's polylines.
  AcGeCompositeCurve2d(const AcGePolyVertex2dArray& vertices, bool closed);

  AcGe::EntityId type() const override { return AcGe::kCompositeCrv2d; }
  AcGeCurve2d* copy() const override { return new AcGeCompositeCurve2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(0.0, chain_.count()); }
  AcGePoint2d evalPoint(double param) const override { return chain_.evalPoint<AcGePoint2d>(param); }
  AcGeVector2d firstDeriv(double param) const override { return chain_.deriv<AcGeVector2d>(param, 1); }
  AcGeVector2d secondDeriv(double param) const override { return chain_.deriv<AcGeVector2d>(param, 2); }
  std::vector<double> breakParams() const override { return chain_.breakParams(); }
  double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override { return chain_.paramOf(point, tol); }
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override {
    return chain_.length(fromParam, toParam, tol);
  }
  using AcGeCurve2d::length;
  double paramAtLength(double datumParam, double length, double tol = AcGeContext::gTol.equalPoint()) const override {
    return chain_.paramAtLength(datumParam, length, tol);
  }
  bool area(double startParam, double endParam, double& value, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeExtents2d boundBlock() const override;

  AcGeCompositeCurve2d& setCurveList(const AcGeCurve2dArray& curves);
  // The pieces, still owned by the composite.
  void getCurveList(AcGeCurve2dArray& curves) const;
  int numCurves() const { return chain_.count(); }
  const AcGeCurve2d* curveAt(int i) const { return chain_.at(i); }
  // Parameter conversions between the composite and piece i.
  double globalParam(int piece, double localParam) const { return chain_.globalParam(piece, localParam); }
  void localParam(double globalParam, int& piece, double& localParam) const { chain_.localParam(globalParam, piece, localParam); }

 private:
  AcGeCompositeChain<AcGeCurve2d> chain_;
};
