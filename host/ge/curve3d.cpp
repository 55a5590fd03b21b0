#include "ge/curve3d.h"

#include <cmath>

#include "ge/curve_numeric.h"
#include "ge/plane.h"

bool AcGeCurve3d::isKindOf(AcGe::EntityId kind) const {
  return kind == type() || kind == AcGe::kCurve3d || kind == AcGe::kEntity3d;
}

AcGeVector3d AcGeCurve3d::secondDeriv(double param) const {
  double h = 1e-6 * (1.0 + std::fabs(param));
  return (firstDeriv(param + h) - firstDeriv(param - h)) / (2.0 * h);
}

std::vector<double> AcGeCurve3d::searchGrid(double a, double b) const { return AcGeNumeric::spanGrid(breakParams(), a, b, 32); }

double AcGeCurve3d::paramOf(const AcGePoint3d& point, const AcGeTol&) const {
  AcGeInterval r = interval();
  return AcGeNumeric::closestParam(*this, point, searchGrid(r.lowerBound(), r.upperBound()));
}

AcGePoint3d AcGeCurve3d::closestPointTo(const AcGePoint3d& point, const AcGeTol& tol) const { return evalPoint(paramOf(point, tol)); }

double AcGeCurve3d::distanceTo(const AcGePoint3d& point, const AcGeTol& tol) const { return point.distanceTo(closestPointTo(point, tol)); }

bool AcGeCurve3d::isOn(const AcGePoint3d& point, const AcGeTol& tol) const { return distanceTo(point, tol) <= tol.equalPoint(); }

bool AcGeCurve3d::isOn(const AcGePoint3d& point, double& param, const AcGeTol& tol) const {
  double t = paramOf(point, tol);
  if (evalPoint(t).distanceTo(point) > tol.equalPoint()) return false;
  param = t;
  return true;
}

bool AcGeCurve3d::hasStartPoint(AcGePoint3d& point) const {
  AcGeInterval r = interval();
  if (!r.isBoundedBelow()) return false;
  point = evalPoint(r.lowerBound());
  return true;
}

bool AcGeCurve3d::hasEndPoint(AcGePoint3d& point) const {
  AcGeInterval r = interval();
  if (!r.isBoundedAbove()) return false;
  point = evalPoint(r.upperBound());
  return true;
}

bool AcGeCurve3d::isClosed(const AcGeTol& tol) const {
  AcGePoint3d s, e;
  return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

bool AcGeCurve3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const {
  AcGeInterval r = interval();
  if (!r.isBounded()) return false;
  AcGePoint3dArray pts;
  getSamplePoints(r.lowerBound(), r.upperBound(), 1e-3 * (1.0 + length()), pts);
  return AcGePlane::fitPoints(pts, plane, tol);
}

double AcGeCurve3d::length(double fromParam, double toParam, double tol) const {
  return AcGeNumeric::lengthBetween(*this, fromParam, toParam, tol);
}

double AcGeCurve3d::length() const {
  AcGeInterval r = interval();
  if (!r.isBounded()) return INFINITY;
  return length(r.lowerBound(), r.upperBound());
}

double AcGeCurve3d::paramAtLength(double datumParam, double len, double tol) const {
  return AcGeNumeric::paramAtLength(*this, datumParam, len, tol);
}

void AcGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                                  AcGeDoubleArray& params) const {
  AcGeNumeric::samplePoints(*this, fromParam, toParam, approxEps, points, params);
}

void AcGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points) const {
  AcGeDoubleArray params;
  getSamplePoints(fromParam, toParam, approxEps, points, params);
}

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray& points) const {
  points.removeAll();
  AcGeInterval r = interval();
  if (numSample < 2 || !r.isBounded()) return;
  for (int i = 0; i < numSample; ++i) points.append(evalPoint(r.lowerBound() + r.length() * i / (numSample - 1)));
}

AcGeExtents3d AcGeCurve3d::boundBlock() const {
  AcGeInterval r = interval();
  AcGeExtents3d box;
  if (!r.isBounded()) return box;
  AcGePoint3dArray pts;
  // Samples to a fine chordal deviation bound the curve within that deviation.
  double eps = AcGeNumeric::boundingDeviation(*this, r.lowerBound(), r.upperBound());
  getSamplePoints(r.lowerBound(), r.upperBound(), eps, pts);
  for (int i = 0; i < pts.length(); ++i) box.addPoint(pts[i]);
  return box;
}
