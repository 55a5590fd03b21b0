#pragma once
// A circular arc of the plane. The parameter is the angle from the reference
// vector, measured in the arc's own sense (clockwise for a clockwise arc):
// C(θ) = center + r·(cos θ · ref + s · sin θ · ref⊥), s = −1 when clockwise.
// Angles are kept with 0 ≤ startAng < 2π and startAng < endAng ≤ startAng + 2π;
// endAng − startAng is the sweep.
#include "ge/curve2d.h"

class AcGeLine2d;
class AcGeLinearEnt2d;

class AcGeCircArc2d : public AcGeCurve2d {
 public:
  AcGeCircArc2d();  // the unit circle about the origin
  AcGeCircArc2d(const AcGePoint2d& center, double radius);
  AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
  // The arc a polyline draws from startPoint to endPoint: bulge = tan(sweep/4),
  // negative for a clockwise arc. With bulgeFlag false, `bulge` is instead the
  // signed height of the arc over its chord.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag = true);

  AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
  AcGeCurve2d* copy() const override { return new AcGeCircArc2d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(startAng_, endAng_); }
  AcGePoint2d evalPoint(double param) const override;
  AcGeVector2d firstDeriv(double param) const override;
  AcGeVector2d secondDeriv(double param) const override;
  double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  using AcGeCurve2d::length;
  double paramAtLength(double datumParam, double length, double tol = AcGeContext::gTol.equalPoint()) const override;
  bool area(double startParam, double endParam, double& value, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeExtents2d boundBlock() const override;

  AcGeCircArc2d& set(const AcGePoint2d& center, double radius);
  AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                     const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // Through three points; false (arc unchanged) when they are collinear or two coincide.
  bool set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint,
           const AcGeTol& tol = AcGeContext::gTol);
  // From chord and bulge; false (arc unchanged) for a zero bulge or equal points.
  bool set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag = true);

  AcGePoint2d center() const { return center_; }
  double radius() const { return radius_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  double sweep() const { return endAng_ - startAng_; }
  AcGeVector2d refVec() const { return refVec_; }
  bool isClockWise() const { return clockwise_; }
  AcGePoint2d startPoint() const { return evalPoint(startAng_); }
  AcGePoint2d endPoint() const { return evalPoint(endAng_); }
  AcGePoint2d midPoint() const { return evalPoint(0.5 * (startAng_ + endAng_)); }
  // tan(sweep / 4), negative for a clockwise arc.
  double bulge() const;

  AcGeCircArc2d& setCenter(const AcGePoint2d& center) { center_ = center; return *this; }
  AcGeCircArc2d& setRadius(double radius) { radius_ = radius; return *this; }
  AcGeCircArc2d& setAngles(double startAngle, double endAngle);
  AcGeCircArc2d& setRefVec(const AcGeVector2d& refVec);
  // Runs the other way over the same points (start and end swap).
  AcGeCircArc2d& reverseParam();

  // The angle of the point about the centre in the arc's terms, in
  // [startAng, startAng + 2π): values beyond endAng lie off the arc.
  double angleParam(const AcGePoint2d& point) const;
  // True when the angle (in the arc's terms) lies on the arc, the point
  // tolerance measured along the circle.
  bool containsParam(double param, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isInside(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  // The tangent line at a point of the arc; false when the point is off it.
  bool tangent(const AcGePoint2d& point, AcGeLine2d& line, const AcGeTol& tol = AcGeContext::gTol) const;

  // Points the arc shares with a line, ray or segment (both bounded to
  // their own intervals), in the order of the line's parameter.
  bool intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // Points shared with another arc, in the order of this arc's parameter.
  bool intersectWith(const AcGeCircArc2d& arc, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  double sense() const { return clockwise_ ? -1.0 : 1.0; }

  AcGePoint2d center_;
  double radius_ = 1.0;
  AcGeVector2d refVec_{1.0, 0.0};
  double startAng_ = 0.0;
  double endAng_ = AcGe::kTwoPi;
  bool clockwise_ = false;
};
