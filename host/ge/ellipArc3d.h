#pragma once
// An elliptical arc in space: C(t) = center + a·cos t · U + b·sin t · V with
// U, V the unit major and minor axes (V = normal × U) and t the parametric
// angle. Angles are kept with 0 ≤ startAng < 2π and
// startAng < endAng ≤ startAng + 2π.
#include "ge/circarc3d.h"
#include "ge/curve3d.h"
#include "ge/ellipArc2d.h"
#include "ge/plane.h"

class AcGeEllipArc3d : public AcGeCurve3d {
 public:
  AcGeEllipArc3d();  // the unit circle about the origin in the XY plane
  AcGeEllipArc3d(const AcGePoint3d& center, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis, double majorRadius,
                 double minorRadius, double startAngle = 0.0, double endAngle = AcGe::kTwoPi);
  // A plane ellipse placed in space by the plane's coordinates; same parameters.
  AcGeEllipArc3d(const AcGeEllipArc2d& ellipse, const AcGePlane& plane);
  // The circular arc as the ellipse of two equal radii, its major axis the
  // arc's reference vector; same parameters.
  explicit AcGeEllipArc3d(const AcGeCircArc3d& arc);

  AcGe::EntityId type() const override { return AcGe::kEllipArc3d; }
  AcGeCurve3d* copy() const override { return new AcGeEllipArc3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(startAng_, endAng_); }
  AcGePoint3d evalPoint(double param) const override;
  AcGeVector3d firstDeriv(double param) const override;
  AcGeVector3d secondDeriv(double param) const override;
  std::vector<double> breakParams() const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeExtents3d boundBlock() const override;
  // The ellipse the transform makes of it, whatever the transform (short of
  // one that flattens it): its axes found anew, an arc's parameters counted
  // from them, so that each point goes where the transform takes it.
  AcGeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  AcGeCurve2d* toCurve2d(const AcGePlane& plane) const override { return new AcGeEllipArc2d(toEllipArc2d(plane)); }

  AcGeEllipArc3d& set(const AcGePoint3d& center, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis, double majorRadius,
                      double minorRadius, double startAngle = 0.0, double endAngle = AcGe::kTwoPi);
  AcGeEllipArc3d& setAngles(double startAngle, double endAngle);

  AcGePoint3d center() const { return center_; }
  AcGeVector3d majorAxis() const { return major_; }
  AcGeVector3d minorAxis() const { return minor_; }
  AcGeVector3d normal() const { return major_.crossProduct(minor_); }
  double majorRadius() const { return a_; }
  double minorRadius() const { return b_; }
  double radiusRatio() const { return a_ > 0.0 ? b_ / a_ : 0.0; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  AcGePoint3d startPoint() const { return evalPoint(startAng_); }
  AcGePoint3d endPoint() const { return evalPoint(endAng_); }
  AcGePlane getPlane() const { return AcGePlane(center_, major_, minor_); }
  // The parametric angle of a point (projected into the plane).
  double angleParam(const AcGePoint3d& point) const;
  AcGeEllipArc2d toEllipArc2d(const AcGePlane& plane) const;

 private:
  AcGePoint3d center_;
  AcGeVector3d major_{1.0, 0.0, 0.0};
  AcGeVector3d minor_{0.0, 1.0, 0.0};
  double a_ = 1.0;
  double b_ = 1.0;
  double startAng_ = 0.0;
  double endAng_ = AcGe::kTwoPi;
};
