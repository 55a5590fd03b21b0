#pragma once
// A ray in space: start + t · vector, t ≥ 0.
#include "ge/linear_ent3d.h"

class AcGeRay3d : public AcGeLinearEnt3d {
 public:
  AcGeRay3d() = default;
  AcGeRay3d(const AcGePoint3d& start, const AcGeVector3d& vector) : AcGeLinearEnt3d(start, vector) {}
  AcGeRay3d(const AcGePoint3d& start, const AcGePoint3d& through) : AcGeLinearEnt3d(start, through - start) {}

  AcGe::EntityId type() const override { return AcGe::kRay3d; }
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kRay3d || AcGeLinearEnt3d::isKindOf(kind); }
  AcGeCurve3d* copy() const override { return new AcGeRay3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(true, 0.0); }

  AcGeRay3d& set(const AcGePoint3d& start, const AcGeVector3d& vector) { origin_ = start; vector_ = vector; return *this; }
};
