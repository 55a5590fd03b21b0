#pragma once
// A chain of space curves joined end to end: polylines in space or in a
// plane of their own. Piece i takes the parameters [i, i + 1], mapped
// linearly onto its own interval, so vertex i of a polyline sits at i.
#include <memory>
#include <vector>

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
  AcGeCompositeCurve3d(const AcGeCompositeCurve3d& other);
  AcGeCompositeCurve3d& operator=(const AcGeCompositeCurve3d& other);

  AcGe::EntityId type() const override { return AcGe::kCompositeCrv3d; }
  AcGeCurve3d* copy() const override { return new AcGeCompositeCurve3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(0.0, static_cast<double>(pieces_.size())); }
  AcGePoint3d evalPoint(double param) const override;
  AcGeVector3d firstDeriv(double param) const override;
  AcGeVector3d secondDeriv(double param) const override;
  std::vector<double> breakParams() const override;
  double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  using AcGeCurve3d::length;
  double paramAtLength(double datumParam, double length, double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeExtents3d boundBlock() const override;
  AcGeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  AcGeCurve2d* toCurve2d(const AcGePlane& plane) const override;

  void getCurveList(AcGeCurve3dArray& curves) const;
  int numCurves() const { return static_cast<int>(pieces_.size()); }
  const AcGeCurve3d* curveAt(int i) const { return pieces_[static_cast<size_t>(i)].get(); }
  double globalParam(int piece, double localParam) const;
  void localParam(double globalParam, int& piece, double& localParam) const;

 private:
  std::vector<std::unique_ptr<AcGeCurve3d>> pieces_;
};
