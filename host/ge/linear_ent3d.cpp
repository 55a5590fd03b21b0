#include "ge/linear_ent3d.h"

#include <algorithm>
#include <cmath>

#include "ge/curve_numeric.h"
#include "ge/line2d.h"
#include "ge/line3d.h"
#include "ge/lineseg2d.h"
#include "ge/ray2d.h"
#include "ge/plane.h"

double AcGeLinearEnt3d::projectedParam(const AcGePoint3d& point) const {
  double len2 = vector_.lengthSqrd();
  return len2 == 0.0 ? 0.0 : (point - origin_).dotProduct(vector_) / len2;
}

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& point, const AcGeTol&) const {
  AcGeInterval r = interval();
  return std::clamp(projectedParam(point), r.lowerBound(), r.upperBound());
}

bool AcGeLinearEnt3d::containsParam(double param, const AcGeTol& tol) const {
  double slack = tol.equalPoint() / std::max(vector_.length(), 1e-300);
  AcGeInterval r = interval();
  return param >= r.lowerBound() - slack && param <= r.upperBound() + slack;
}

bool AcGeLinearEnt3d::isPlanar(AcGePlane& plane, const AcGeTol&) const {
  plane.set(origin_, vector_.perpVector());
  return true;
}

double AcGeLinearEnt3d::length(double fromParam, double toParam, double) const {
  return std::fabs(toParam - fromParam) * vector_.length();
}

double AcGeLinearEnt3d::paramAtLength(double datumParam, double len, double) const { return datumParam + len / vector_.length(); }

void AcGeLinearEnt3d::getSamplePoints(double fromParam, double toParam, double, AcGePoint3dArray& points, AcGeDoubleArray& params) const {
  points.removeAll();
  params.removeAll();
  for (double t : {fromParam, toParam}) {
    params.append(t);
    points.append(evalPoint(t));
  }
}

AcGeExtents3d AcGeLinearEnt3d::boundBlock() const {
  AcGeInterval r = interval();
  AcGeExtents3d box;
  if (r.isBounded()) box.addPoint(evalPoint(r.lowerBound())).addPoint(evalPoint(r.upperBound()));
  return box;
}

AcGeCurve3d& AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& m) {
  AcGePoint3d end = m * (origin_ + vector_);
  origin_ = m * origin_;
  vector_ = end - origin_;
  return *this;
}

AcGeLine3d AcGeLinearEnt3d::carrier() const { return AcGeLine3d(origin_, vector_); }

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return vector_.isParallelTo(other.vector_, tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  return vector_.isPerpendicularTo(other.vector_, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
  if (!isParallelTo(other, tol)) return false;
  return (origin_ + vector_ * projectedParam(other.origin_)).isEqualTo(other.origin_, tol);
}

bool AcGeLinearEnt3d::closestParams(const AcGeLinearEnt3d& other, double& t, double& s, const AcGeTol& tol) const {
  // Minimise |o1 + t·v − o2 − s·w|²: the normal equations of t and s.
  const AcGeVector3d& v = vector_;
  const AcGeVector3d& w = other.vector_;
  if (isParallelTo(other, tol) || v.isZeroLength(tol) || w.isZeroLength(tol)) return false;
  AcGeVector3d d = origin_ - other.origin_;
  double a = v.dotProduct(v), b = v.dotProduct(w), c = w.dotProduct(w), e = v.dotProduct(d), f = w.dotProduct(d);
  double den = a * c - b * b;
  if (den == 0.0) return false;
  t = (b * f - c * e) / den;
  s = (a * f - b * e) / den;
  return true;
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point, const AcGeTol& tol) const {
  double t, s;
  if (!closestParams(other, t, s, tol)) return false;
  AcGePoint3d p = evalPoint(t), q = other.evalPoint(s);
  const AcGeTol near = AcGeNumeric::meetingTolerance(*this, other, tol);
  if (!p.isEqualTo(q, near) || !containsParam(t, near) || !other.containsParam(s, near)) return false;
  point = p;
  return true;
}

AcGeCurve2d* AcGeLinearEnt3d::toCurve2d(const AcGePlane& plane) const {
  AcGePoint2d o = plane.paramOf(origin_);
  AcGeVector2d v = plane.paramOf(vector_);
  if (type() == AcGe::kLineSeg3d) return new AcGeLineSeg2d(o, v);
  if (type() == AcGe::kRay3d) return new AcGeRay2d(o, v);
  return new AcGeLine2d(o, v);
}
