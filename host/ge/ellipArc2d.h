#pragma once
// An elliptical arc of the plane. The parameter is the parametric angle:
// C(t) = center + a·cos t · U + b·sin t · V, with U the unit major axis, V
// the unit minor axis (±U⊥; −U⊥ makes the ellipse run clockwise), a and b
// the radii. Angles are kept with 0 ≤ startAng < 2π and
// startAng < endAng ≤ startAng + 2π.
#include "ge/curve2d.h"

class AcGeCircArc2d;
class AcGeLinearEnt2d;

class AcGeEllipArc2d : public AcGeCurve2d {
 public:
  AcGeEllipArc2d();  // the unit circle about the origin
  AcGeEllipArc2d(const AcGePoint2d& center, const AcGeVector2d& majorAxis, const AcGeVector2d& minorAxis, double majorRadius,
                 double minorRadius);
  AcGeEllipArc2d(const AcGePoint2d& center, const AcGeVector2d& majorAxis, const AcGeVector2d& minorAxis, double majorRadius,
                 double minorRadius, double startAngle, double endAngle);
  // The circular arc as the ellipse of two equal radii, its major axis the
  // arc's reference vector; same parameters and sense.
  explicit AcGeEllipArc2d(const AcGeCircArc2d& arc);

  AcGe::EntityId type() const override { return AcGe::kEllipArc2d; }
  AcGeCurve2d* copy() const override { return new AcGeEllipArc2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(startAng_, endAng_); }
  AcGePoint2d evalPoint(double param) const override;
  AcGeVector2d firstDeriv(double param) const override;
  AcGeVector2d secondDeriv(double param) const override;
  std::vector<double> breakParams() const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  bool area(double startParam, double endParam, double& value, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeExtents2d boundBlock() const override;

  AcGeEllipArc2d& set(const AcGePoint2d& center, const AcGeVector2d& majorAxis, const AcGeVector2d& minorAxis, double majorRadius,
                      double minorRadius, double startAngle = 0.0, double endAngle = AcGe::kTwoPi);
  AcGeEllipArc2d& setAngles(double startAngle, double endAngle);

  AcGePoint2d center() const { return center_; }
  AcGeVector2d majorAxis() const { return major_; }
  AcGeVector2d minorAxis() const { return minor_; }
  double majorRadius() const { return a_; }
  double minorRadius() const { return b_; }
  double radiusRatio() const { return a_ > 0.0 ? b_ / a_ : 0.0; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  bool isClockWise() const;
  bool isCircular(const AcGeTol& tol = AcGeContext::gTol) const { return std::fabs(a_ - b_) <= tol.equalPoint(); }
  AcGePoint2d startPoint() const { return evalPoint(startAng_); }
  AcGePoint2d endPoint() const { return evalPoint(endAng_); }

  // The parametric angle of a point (exact for points on the ellipse), in
  // [startAng, startAng + 2π).
  double angleParam(const AcGePoint2d& point) const;
  bool containsParam(double param, const AcGeTol& tol = AcGeContext::gTol) const;
  // (u/a)² + (v/b)² − 1 in the ellipse's axes: zero on it, negative inside.
  double implicitValue(const AcGePoint2d& point) const;
  // Parameters t of the line (o + t·vector, unbounded) where it meets the
  // full ellipse, ascending; a touching line gives one.
  int lineParams(const AcGePoint2d& origin, const AcGeVector2d& vector, double t[2], const AcGeTol& tol = AcGeContext::gTol) const;
  // Points shared with a line, ray or segment, bounded to both intervals,
  // in the order of the line's parameter.
  bool intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGeVector2d local(const AcGePoint2d& p) const { return {(p - center_).dotProduct(major_), (p - center_).dotProduct(minor_)}; }

  AcGePoint2d center_;
  AcGeVector2d major_{1.0, 0.0};
  AcGeVector2d minor_{0.0, 1.0};
  double a_ = 1.0;
  double b_ = 1.0;
  double startAng_ = 0.0;
  double endAng_ = AcGe::kTwoPi;
};
