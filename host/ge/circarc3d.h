#pragma once
// A circular arc in space, in the plane through its centre normal to
// `normal`. The parameter is the angle from the reference vector,
// counter-clockwise about the normal: C(θ) = center + r·(cos θ · ref +
// sin θ · (normal × ref)). Angles are kept with 0 ≤ startAng < 2π and
// startAng < endAng ≤ startAng + 2π.
#include "ge/circarc2d.h"
#include "ge/curve3d.h"
#include "ge/plane.h"

class AcGeCircArc3d : public AcGeCurve3d {
 public:
  AcGeCircArc3d();  // the unit circle about the origin in the XY plane
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius, double startAngle,
                double endAngle);
  AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint);
  // A plane arc placed in space by the plane's coordinates; same parameters.
  AcGeCircArc3d(const AcGeCircArc2d& arc, const AcGePlane& plane);

  AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
  AcGeCurve3d* copy() const override { return new AcGeCircArc3d(*this); }
  void getInterval(AcGeInterval& range) const override { range.set(startAng_, endAng_); }
  AcGePoint3d evalPoint(double param) const override;
  AcGeVector3d firstDeriv(double param) const override;
  AcGeVector3d secondDeriv(double param) const override;
  double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  using AcGeCurve3d::length;
  double paramAtLength(double datumParam, double length, double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeExtents3d boundBlock() const override;
  // Keeps the arc circular: meant for rigid motions and uniform scaling.
  AcGeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  AcGeCurve2d* toCurve2d(const AcGePlane& plane) const override { return new AcGeCircArc2d(toArc2d(plane)); }

  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                     double startAngle, double endAngle);
  // Through three points; false (arc unchanged) when they are collinear.
  bool set(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint, const AcGeTol& tol = AcGeContext::gTol);

  AcGePoint3d center() const { return center_; }
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d refVec() const { return refVec_; }
  double radius() const { return radius_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  AcGePoint3d startPoint() const { return evalPoint(startAng_); }
  AcGePoint3d endPoint() const { return evalPoint(endAng_); }
  AcGePlane getPlane() const { return AcGePlane(center_, refVec_, normal_.crossProduct(refVec_)); }

  AcGeCircArc3d& setCenter(const AcGePoint3d& center) { center_ = center; return *this; }
  AcGeCircArc3d& setRadius(double radius) { radius_ = radius; return *this; }
  AcGeCircArc3d& setAngles(double startAngle, double endAngle);

  // The arc in the coordinates of a plane that holds it, with the same
  // parameters (clockwise there when the plane faces the other way).
  AcGeCircArc2d toArc2d(const AcGePlane& plane) const;
  // The angle of a point about the centre in [startAng, startAng + 2π).
  double angleParam(const AcGePoint3d& point) const;
  bool containsParam(double param, const AcGeTol& tol = AcGeContext::gTol) const { return inOwnPlane().containsParam(param, tol); }

 private:
  AcGeCircArc2d inOwnPlane() const;

  AcGePoint3d center_;
  AcGeVector3d normal_{0.0, 0.0, 1.0};
  AcGeVector3d refVec_{1.0, 0.0, 0.0};
  double radius_ = 1.0;
  double startAng_ = 0.0;
  double endAng_ = AcGe::kTwoPi;
};
