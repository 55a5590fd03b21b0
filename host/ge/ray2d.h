#pragma once
// A ray: start + t · vector, t ≥ 0.
#include "ge/linear_ent2d.h"

class AcGeRay2d : public AcGeLinearEnt2d {
 public:
  AcGeRay2d() = default;
  AcGeRay2d(const AcGePoint2d& start, const AcGeVector2d& vector) : AcGeLinearEnt2d(start, vector) {}
  AcGeRay2d(const AcGePoint2d& start, const AcGePoint2d& through) : AcGeLinearEnt2d(start, through - start) {}

  AcGe::EntityId type() const override { return AcGe::kRay2d; }
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kRay2d || AcGeLinearEnt2d::isKindOf(kind); }
  AcGeCurve2d* copy() const override { return new AcGeRay2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(true, 0.0); }

  AcGeRay2d& set(const AcGePoint2d& start, const AcGeVector2d& vector) { origin_ = start; vector_ = vector; return *this; }
  AcGeRay2d& set(const AcGePoint2d& start, const AcGePoint2d& through) { return set(start, through - start); }
};
