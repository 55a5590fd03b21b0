#pragma once
// The straight curves of space: C(t) = origin + t · vector. A line takes
// every t, a ray t ≥ 0, a segment 0 ≤ t ≤ 1 (vector = end − start).
#include "ge/curve3d.h"

class AcGeLine3d;

class AcGeLinearEnt3d : public AcGeCurve3d {
 public:
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kLinearEnt3d || AcGeCurve3d::isKindOf(kind); }

  AcGePoint3d evalPoint(double param) const override { return origin_ + vector_ * param; }
  AcGeVector3d firstDeriv(double) const override { return vector_; }
  AcGeVector3d secondDeriv(double) const override { return {}; }
  double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, double tol = AcGeContext::gTol.equalPoint()) const override;
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                       AcGeDoubleArray& params) const override;
  using AcGeCurve3d::getSamplePoints;
  AcGeExtents3d boundBlock() const override;
  AcGeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  AcGeCurve2d* toCurve2d(const AcGePlane& plane) const override;

  AcGePoint3d pointOnLine() const { return origin_; }
  AcGeVector3d direction() const { return vector_.normal(); }
  AcGeLine3d carrier() const;
  double projectedParam(const AcGePoint3d& point) const;
  bool containsParam(double param, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  // The one point both hold (they must meet within the tolerance, or the
  // rounding of their coordinates where that is coarser, inside both
  // intervals); false when parallel, skew or apart.
  bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  // Parameters of the mutually nearest points of the two unbounded lines;
  // false when parallel.
  bool closestParams(const AcGeLinearEnt3d& other, double& t, double& s, const AcGeTol& tol = AcGeContext::gTol) const;

 protected:
  AcGeLinearEnt3d() = default;
  AcGeLinearEnt3d(const AcGePoint3d& origin, const AcGeVector3d& vector) : origin_(origin), vector_(vector) {}

  AcGePoint3d origin_;
  AcGeVector3d vector_{1.0, 0.0, 0.0};
};
