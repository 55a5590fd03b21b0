#pragma once
// An unbounded line: point + t · vector for every t.
#include "ge/linear_ent2d.h"

class AcGeLine2d : public AcGeLinearEnt2d {
 public:
  AcGeLine2d() = default;
  AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& vector) : AcGeLinearEnt2d(point, vector) {}
  AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1) {}

  static const AcGeLine2d kXAxis;
  static const AcGeLine2d kYAxis;

  AcGe::EntityId type() const override { return AcGe::kLine2d; }
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kLine2d || AcGeLinearEnt2d::isKindOf(kind); }
  AcGeCurve2d* copy() const override { return new AcGeLine2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(); }

  AcGeLine2d& set(const AcGePoint2d& point, const AcGeVector2d& vector) { origin_ = point; vector_ = vector; return *this; }
  AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }
};
