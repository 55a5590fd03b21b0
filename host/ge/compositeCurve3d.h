#pragma once
// A chain of space curves joined end to end: polylines in space or in a
// plane of their own. Piece i takes the parameters [i, i + 1], mapped
// linearly onto its own interval, so vertex i of a polyline sits at i.
#include "ge/composite_chain.h"
#include "ge/curve3d.h"
#include "ge/plane.h"
#include "ge/polyVertex2d.h"

class AcGeCompositeCurve3d : public AcGeCurve3d {
 public:
  AcGeCompositeCurve3d() = default;
  // Copies the curves; the caller keeps what it passed.
  explicit AcGeCompositeCurve3d(const AcGeCurve3dArray& curves);
  // Straight segments through the points (a 3D polyline).
  AcGeCompositeCurve3d(const AcGePoint3dArray& points, bool closed);
  // A polyline outline given in the coordinates of a plane (an entity's
  // object coordinates): segments and arcs in that plane.
  AcGeCompositeCurve3d(const AcGePolyVertex2dArray& vertices, bool closed, const AcGePlane& plane);

  AcGe::EntityId type() const override { return AcGe::kCompositeCrv3d; }
  AcGeCurve3d* copy() const override { return new AcGeCompositeCurve3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(0.0, chain_.count()); }
  AcGePoint3d evalPoint(double param) const override { return chain_.evalPoint<AcGePoint3d>(param); }
  AcGeVector3d firstDeriv(double param) const override { return chain_.deriv<AcGeVector3d>(param, 1); }
  AcGeVector3d secondDeriv(double param) const override { return chain_.deriv<AcGeVector3d>(param, 2); }
  std::vector<double> breakParams() const override { return chain_.breakParams(); }
  double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override { return chain_.paramOf(point, tol); }
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override {
    return chain_.length(fromParam, toParam, tol);
  }
  using AcGeCurve3d::length;
  double paramAtLength(double datumParam, double length, double tol = AcGeContext::gTol.equalPoint()) const override {
    return chain_.paramAtLength(datumParam, length, tol);
  }
  AcGeExtents3d boundBlock() const override;
  AcGeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  AcGeCurve2d* toCurve2d(const AcGePlane& plane) const override;

  void getCurveList(AcGeCurve3dArray& curves) const;
  int numCurves() const { return chain_.count(); }
  const AcGeCurve3d* curveAt(int i) const { return chain_.at(i); }
  double globalParam(int piece, double localParam) const { return chain_.globalParam(piece, localParam); }
  void localParam(double globalParam, int& piece, double& localParam) const { chain_.localParam(globalParam, piece, localParam); }

 private:
  AcGeCompositeChain<AcGeCurve3d> chain_;
};
