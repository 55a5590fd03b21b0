#pragma once
// The base of the plane curves. A curve is a map from its parameter interval
// to the plane; the generic operations here (closest point, length, area,
// sampling) work numerically through evalPoint and the derivatives, and the
// line and arc classes answer them in closed form.
#include <vector>

#include "ge/arrays.h"
#include "ge/entity_id.h"
#include "ge/extents2d.h"
#include "ge/interval.h"

class AcGeCurve2d {
 public:
  virtual ~AcGeCurve2d() = default;

  virtual AcGe::EntityId type() const = 0;
  // True for the curve's own kind and every kind it specialises
  // (a line segment is also a linear entity, a curve and an entity).
  virtual bool isKindOf(AcGe::EntityId kind) const;
  virtual AcGeCurve2d* copy() const = 0;

  virtual void getInterval(AcGeInterval& range) const = 0;
  AcGeInterval interval() const {
    AcGeInterval r;
    getInterval(r);
    return r;
  }
  virtual AcGePoint2d evalPoint(double param) const = 0;
  virtual AcGeVector2d firstDeriv(double param) const = 0;
  // Central difference of the first derivative unless a kind knows better.
  virtual AcGeVector2d secondDeriv(double param) const;
  // Parameters where the curve may turn sharply (knots, piece ends); the
  // numerical methods sample each span on its own.
  virtual std::vector<double> breakParams() const { return {}; }

  // The parameter of the curve point nearest the point (for a point on the
  // curve, its own parameter).
  virtual double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  virtual AcGePoint2d closestPointTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint2d& point, double& param, const AcGeTol& tol = AcGeContext::gTol) const;

  bool hasStartPoint(AcGePoint2d& point) const;
  bool hasEndPoint(AcGePoint2d& point) const;
  // Bounded curves only: the points at the ends of the interval.
  AcGePoint2d startPoint() const { return evalPoint(interval().lowerBound()); }
  AcGePoint2d endPoint() const { return evalPoint(interval().upperBound()); }
  virtual bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;

  // Length along the curve between two parameters (either order).
  virtual double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const;
  double length() const;
  // The parameter reached after walking `length` from `datumParam` (backwards
  // for a negative length).
  virtual double paramAtLength(double datumParam, double length, double tol = AcGeContext::gTol.equalPoint()) const;

  // The signed area enclosed by the curve from startParam to endParam and
  // the chord closing it back: positive when that outline runs
  // counter-clockwise. False for an unbounded stretch.
  virtual bool area(double startParam, double endParam, double& value, const AcGeTol& tol = AcGeContext::gTol) const;

  // Points whose chords stay within approxEps of the curve, from fromParam to
  // toParam, with their parameters.
  virtual void getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                               AcGeDoubleArray& params) const;
  // numSample points at equal parameter steps over the whole curve.
  void getSamplePoints(int numSample, AcGePoint2dArray& points) const;

  virtual AcGeExtents2d boundBlock() const;

 protected:
  // Parameters covering [a, b] densely enough for the numerical searches.
  std::vector<double> searchGrid(double a, double b) const;
};

using AcGeCurve2dArray = AcArray<AcGeCurve2d*>;
