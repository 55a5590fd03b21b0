#pragma once
// An unbounded line in space: point + t · vector for every t.
#include "ge/linear_ent3d.h"

class AcGeLine3d : public AcGeLinearEnt3d {
 public:
  AcGeLine3d() = default;
  AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& vector) : AcGeLinearEnt3d(point, vector) {}
  AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}

  AcGe::EntityId type() const override { return AcGe::kLine3d; }
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kLine3d || AcGeLinearEnt3d::isKindOf(kind); }
  AcGeCurve3d* copy() const override { return new AcGeLine3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(); }

  AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& vector) { origin_ = point; vector_ = vector; return *this; }
  AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }
};
