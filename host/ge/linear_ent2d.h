#pragma once
// The straight curves of the plane: C(t) = origin + t · vector. A line takes
// every t, a ray t ≥ 0, a segment 0 ≤ t ≤ 1 (vector = end − start).
#include "ge/curve2d.h"

class AcGeLine2d;

class AcGeLinearEnt2d : public AcGeCurve2d {
 public:
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kLinearEnt2d || AcGeCurve2d::isKindOf(kind); }

  AcGePoint2d evalPoint(double param) const override { return origin_ + vector_ * param; }
  AcGeVector2d firstDeriv(double) const override { return vector_; }
  AcGeVector2d secondDeriv(double) const override { return {}; }
  double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  double paramAtLength(double datumParam, double length, double tol = AcGeContext::gTol.equalPoint()) const override;
  bool area(double startParam, double endParam, double& value, const AcGeTol& tol = AcGeContext::gTol) const override;
  void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                       AcGeDoubleArray& params) const override;
  AcGeExtents2d boundBlock() const override;

  AcGePoint2d pointOnLine() const { return origin_; }
  // The unit direction.
  AcGeVector2d direction() const { return vector_.normal(); }
  // The unbounded line that carries this entity (same parameters).
  AcGeLine2d carrier() const;
  // Parameter of the foot of the perpendicular on the unbounded line.
  double projectedParam(const AcGePoint2d& point) const;
  bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  // The one point both entities hold (within their intervals, by the
  // tolerance or the rounding of their coordinates, whichever is coarser);
  // false when they are parallel or miss each other.
  bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  // True when the parameter lies within the interval, with the point
  // tolerance measured along the entity.
  bool containsParam(double param, const AcGeTol& tol = AcGeContext::gTol) const;

 protected:
  AcGeLinearEnt2d() = default;
  AcGeLinearEnt2d(const AcGePoint2d& origin, const AcGeVector2d& vector) : origin_(origin), vector_(vector) {}

  AcGePoint2d origin_;
  AcGeVector2d vector_{1.0, 0.0};
};
