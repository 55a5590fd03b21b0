#include "ge/linear_ent2d.h"

#include <algorithm>
#include <cmath>

#include "ge/curve_numeric.h"
#include "ge/line2d.h"

const AcGeLine2d AcGeLine2d::kXAxis(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis);
const AcGeLine2d AcGeLine2d::kYAxis(AcGePoint2d::kOrigin, AcGeVector2d::kYAxis);

double AcGeLinearEnt2d::projectedParam(const AcGePoint2d& point) const {
  double len2 = vector_.lengthSqrd();
  return len2 == 0.0 ? 0.0 : (point - origin_).dotProduct(vector_) / len2;
}

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& point, const AcGeTol&) const {
  AcGeInterval r = interval();
  return std::clamp(projectedParam(point), r.lowerBound(), r.upperBound());
}

bool AcGeLinearEnt2d::containsParam(double param, const AcGeTol& tol) const {
  double slack = tol.equalPoint() / std::max(vector_.length(), 1e-300);
  AcGeInterval r = interval();
  return param >= r.lowerBound() - slack && param <= r.upperBound() + slack;
}

double AcGeLinearEnt2d::length(double fromParam, double toParam, double) const {
  return std::fabs(toParam - fromParam) * vector_.length();
}

double AcGeLinearEnt2d::paramAtLength(double datumParam, double len, double) const {
  return datumParam + len / vector_.length();
}

bool AcGeLinearEnt2d::area(double startParam, double endParam, double& value, const AcGeTol&) const {
  if (!std::isfinite(startParam) || !std::isfinite(endParam)) return false;
  value = 0.0;
  return true;
}

void AcGeLinearEnt2d::getSamplePoints(double fromParam, double toParam, double, AcGePoint2dArray& points,
                                      AcGeDoubleArray& params) const {
  points.removeAll();
  params.removeAll();
  for (double t : {fromParam, toParam}) {
    params.append(t);
    points.append(evalPoint(t));
  }
}

AcGeExtents2d AcGeLinearEnt2d::boundBlock() const {
  AcGeInterval r = interval();
  AcGeExtents2d box;
  if (r.isBounded()) box.addPoint(evalPoint(r.lowerBound())).addPoint(evalPoint(r.upperBound()));
  return box;
}

AcGeLine2d AcGeLinearEnt2d::carrier() const { return AcGeLine2d(origin_, vector_); }

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return vector_.isParallelTo(other.vector_, tol);
}

bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  return vector_.isPerpendicularTo(other.vector_, tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
  if (!isParallelTo(other, tol)) return false;
  AcGePoint2d foot = origin_ + vector_ * projectedParam(other.origin_);
  return foot.isEqualTo(other.origin_, tol);
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point, const AcGeTol& tol) const {
  // origin + t·v = o2 + s·w, solved by Cramer's rule.
  const AcGeVector2d& v = vector_;
  const AcGeVector2d& w = other.vector_;
  double den = v.x * w.y - v.y * w.x;
  if (isParallelTo(other, tol) || den == 0.0) return false;
  AcGeVector2d d = other.origin_ - origin_;
  double t = (d.x * w.y - d.y * w.x) / den;
  double s = (d.x * v.y - d.y * v.x) / den;
  const AcGeTol near = AcGeNumeric::meetingTolerance(*this, other, tol);
  if (!containsParam(t, near) || !other.containsParam(s, near)) return false;
  point = evalPoint(t);
  return true;
}
