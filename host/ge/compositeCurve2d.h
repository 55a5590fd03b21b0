#pragma once
// A chain of plane curves joined end to end (a hatch loop of edges). Piece i
// takes the parameters [i, i + 1], mapped linearly onto its own interval.
#include <memory>
#include <vector>

#include "ge/curve2d.h"
#include "ge/polyVertex2d.h"

class AcGeCompositeCurve2d : public AcGeCurve2d {
 public:
  AcGeCompositeCurve2d() = default;
  // Copies the curves; the caller keeps what it passed.
  explicit AcGeCompositeCurve2d(const AcGeCurve2dArray& curves);
  // The segments of a polyline outline (with its closing segment when
  // closed): vertex i sits at parameter i, as on the drawing's polylines.
  AcGeCompositeCurve2d(const AcGePolyVertex2dArray& vertices, bool closed);
  AcGeCompositeCurve2d(const AcGeCompositeCurve2d& other);
  AcGeCompositeCurve2d& operator=(const AcGeCompositeCurve2d& other);

  AcGe::EntityId type() const override { return AcGe::kCompositeCrv2d; }
  AcGeCurve2d* copy() const override { return new AcGeCompositeCurve2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(0.0, static_cast<double>(pieces_.size())); }
  AcGePoint2d evalPoint(double param) const override;
  AcGeVector2d firstDeriv(double param) const override;
  AcGeVector2d secondDeriv(double param) const override;
  std::vector<double> breakParams() const override;
  double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  using AcGeCurve2d::length;
  bool area(double startParam, double endParam, double& value, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeExtents2d boundBlock() const override;

  AcGeCompositeCurve2d& setCurveList(const AcGeCurve2dArray& curves);
  // The pieces, still owned by the composite.
  void getCurveList(AcGeCurve2dArray& curves) const;
  int numCurves() const { return static_cast<int>(pieces_.size()); }
  const AcGeCurve2d* curveAt(int i) const { return pieces_[static_cast<size_t>(i)].get(); }
  // Parameter conversions between the composite and piece i.
  double globalParam(int piece, double localParam) const;
  void localParam(double globalParam, int& piece, double& localParam) const;

 private:
  std::vector<std::unique_ptr<AcGeCurve2d>> pieces_;
};
