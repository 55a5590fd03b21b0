#include "ge/curve2d.h"

#include <cmath>

#include "ge/curve_numeric.h"

bool AcGeCurve2d::isKindOf(AcGe::EntityId kind) const {
  return kind == type() || kind == AcGe::kCurve2d || kind == AcGe::kEntity2d;
}

AcGeVector2d AcGeCurve2d::secondDeriv(double param) const {
  double h = 1e-6 * (1.0 + std::fabs(param));
  return (firstDeriv(param + h) - firstDeriv(param - h)) / (2.0 * h);
}

std::vector<double> AcGeCurve2d::searchGrid(double a, double b) const {
  return AcGeNumeric::spanGrid(breakParams(), a, b, 32);
}

double AcGeCurve2d::paramOf(const AcGePoint2d& point, const AcGeTol&) const {
  AcGeInterval r = interval();
  return AcGeNumeric::closestParam(*this, point, searchGrid(r.lowerBound(), r.upperBound()));
}

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGePoint2d& point, const AcGeTol& tol) const {
  return evalPoint(paramOf(point, tol));
}

double AcGeCurve2d::distanceTo(const AcGePoint2d& point, const AcGeTol& tol) const {
  return point.distanceTo(closestPointTo(point, tol));
}

bool AcGeCurve2d::isOn(const AcGePoint2d& point, const AcGeTol& tol) const {
  return distanceTo(point, tol) <= tol.equalPoint();
}

bool AcGeCurve2d::isOn(const AcGePoint2d& point, double& param, const AcGeTol& tol) const {
  double t = paramOf(point, tol);
  if (evalPoint(t).distanceTo(point) > tol.equalPoint()) return false;
  param = t;
  return true;
}

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& point) const {
  AcGeInterval r = interval();
  if (!r.isBoundedBelow()) return false;
  point = evalPoint(r.lowerBound());
  return true;
}

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& point) const {
  AcGeInterval r = interval();
  if (!r.isBoundedAbove()) return false;
  point = evalPoint(r.upperBound());
  return true;
}

bool AcGeCurve2d::isClosed(const AcGeTol& tol) const {
  AcGePoint2d s, e;
  return hasStartPoint(s) && hasEndPoint(e) && s.isEqualTo(e, tol);
}

double AcGeCurve2d::length(double fromParam, double toParam, double tol) const {
  return AcGeNumeric::lengthBetween(*this, fromParam, toParam, tol);
}

double AcGeCurve2d::length() const {
  AcGeInterval r = interval();
  if (!r.isBounded()) return INFINITY;
  return length(r.lowerBound(), r.upperBound());
}

double AcGeCurve2d::paramAtLength(double datumParam, double len, double tol) const {
  return AcGeNumeric::paramAtLength(*this, datumParam, len, tol);
}

bool AcGeCurve2d::area(double startParam, double endParam, double& value, const AcGeTol& tol) const {
  if (!std::isfinite(startParam) || !std::isfinite(endParam)) return false;
  // Green's theorem about the start point; the closing chord through the
  // start point adds nothing about it.
  AcGePoint2d o = evalPoint(startParam);
  auto integrand = [&](double t) {
    AcGeVector2d r = evalPoint(t) - o, d = firstDeriv(t);
    return 0.5 * (r.x * d.y - r.y * d.x);
  };
  double a = std::fmin(startParam, endParam), b = std::fmax(startParam, endParam);
  std::vector<double> grid = AcGeNumeric::spanGrid(breakParams(), a, b, 4);
  double sum = 0.0;
  for (size_t i = 1; i < grid.size(); ++i) sum += AcGeNumeric::integrate(integrand, grid[i - 1], grid[i], tol.equalPoint() * 1e-2);
  value = startParam <= endParam ? sum : -sum;
  return true;
}

void AcGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint2dArray& points,
                                  AcGeDoubleArray& params) const {
  AcGeNumeric::samplePoints(*this, fromParam, toParam, approxEps, points, params);
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray& points) const {
  points.removeAll();
  AcGeInterval r = interval();
  if (numSample < 2 || !r.isBounded()) return;
  for (int i = 0; i < numSample; ++i) points.append(evalPoint(r.lowerBound() + r.length() * i / (numSample - 1)));
}

AcGeExtents2d AcGeCurve2d::boundBlock() const {
  AcGeInterval r = interval();
  AcGeExtents2d box;
  if (!r.isBounded()) return box;
  AcGePoint2dArray pts;
  AcGeDoubleArray ts;
  // Samples to a fine chordal deviation bound the curve within that deviation.
  double eps = AcGeNumeric::boundingDeviation(*this, r.lowerBound(), r.upperBound());
  getSamplePoints(r.lowerBound(), r.upperBound(), eps, pts, ts);
  for (int i = 0; i < pts.length(); ++i) box.addPoint(pts[i]);
  return box;
}
