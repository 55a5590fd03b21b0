#pragma once
// A line segment: start + t · (end − start), 0 ≤ t ≤ 1.
#include "ge/linear_ent2d.h"

class AcGeLineSeg2d : public AcGeLinearEnt2d {
 public:
  AcGeLineSeg2d() = default;
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : AcGeLinearEnt2d(start, end - start) {}
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGeVector2d& vector) : AcGeLinearEnt2d(start, vector) {}

  AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kLineSeg2d || AcGeLinearEnt2d::isKindOf(kind); }
  AcGeCurve2d* copy() const override { return new AcGeLineSeg2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(0.0, 1.0); }

  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end) { origin_ = start; vector_ = end - start; return *this; }
  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGeVector2d& vector) { origin_ = start; vector_ = vector; return *this; }
  AcGePoint2d startPoint() const { return origin_; }
  AcGePoint2d endPoint() const { return origin_ + vector_; }
  AcGePoint2d midPoint() const { return origin_ + vector_ * 0.5; }
  double length() const { return vector_.length(); }
  using AcGeLinearEnt2d::length;
  // The segment reversed in place.
  AcGeLineSeg2d& reverseParam() { return set(endPoint(), startPoint()); }
};
