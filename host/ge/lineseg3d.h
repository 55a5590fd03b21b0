#pragma once
// A line segment in space: start + t · (end − start), 0 ≤ t ≤ 1.
#include "ge/linear_ent3d.h"

class AcGeLineSeg3d : public AcGeLinearEnt3d {
 public:
  AcGeLineSeg3d() = default;
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : AcGeLinearEnt3d(start, end - start) {}
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGeVector3d& vector) : AcGeLinearEnt3d(start, vector) {}

  AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
  bool isKindOf(AcGe::EntityId kind) const override { return kind == AcGe::kLineSeg3d || AcGeLinearEnt3d::isKindOf(kind); }
  AcGeCurve3d* copy() const override { return new AcGeLineSeg3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(0.0, 1.0); }

  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end) { origin_ = start; vector_ = end - start; return *this; }
  AcGePoint3d startPoint() const { return origin_; }
  AcGePoint3d endPoint() const { return origin_ + vector_; }
  AcGePoint3d midPoint() const { return origin_ + vector_ * 0.5; }
  double length() const { return vector_.length(); }
  using AcGeLinearEnt3d::length;
  AcGeLineSeg3d& reverseParam() { return set(endPoint(), startPoint()); }
};
