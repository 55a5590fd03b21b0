#include "ge/carrier_intersect.h"

#include <algorithm>
#include <cmath>

namespace AcGeCarrier {

bool lineLine(const AcGePoint2d& o1, const AcGeVector2d& v1, const AcGePoint2d& o2, const AcGeVector2d& v2, double& t, double& s,
              const AcGeTol& tol) {
  double den = v1.x * v2.y - v1.y * v2.x;
  if (den == 0.0 || v1.isParallelTo(v2, tol) || v1.isZeroLength(tol) || v2.isZeroLength(tol)) return false;
  AcGeVector2d d = o2 - o1;
  t = (d.x * v2.y - d.y * v2.x) / den;
  s = (d.x * v1.y - d.y * v1.x) / den;
  return true;
}

int lineCircle(const AcGePoint2d& o, const AcGeVector2d& v, const AcGePoint2d& center, double radius, double t[2], const AcGeTol& tol) {
  double len2 = v.lengthSqrd();
  if (len2 == 0.0) return 0;
  double len = std::sqrt(len2);
  double tFoot = (center - o).dotProduct(v) / len2;
  AcGePoint2d foot = o + v * tFoot;
  double h = foot.distanceTo(center);
  if (std::fabs(h - radius) <= tol.equalPoint()) {
    t[0] = tFoot;
    return 1;
  }
  if (h > radius) return 0;
  double half = std::sqrt((radius - h) * (radius + h)) / len;
  t[0] = tFoot - half;
  t[1] = tFoot + half;
  return 2;
}

int circleCircle(const AcGePoint2d& c1, double r1, const AcGePoint2d& c2, double r2, AcGePoint2d p[2], const AcGeTol& tol) {
  AcGeVector2d u = c2 - c1;
  double d = u.length();
  if (d <= tol.equalPoint()) return 0;
  u /= d;
  bool touchOutside = std::fabs(d - (r1 + r2)) <= tol.equalPoint();
  bool touchInside = std::fabs(d - std::fabs(r1 - r2)) <= tol.equalPoint();
  if (!touchOutside && !touchInside && (d > r1 + r2 || d < std::fabs(r1 - r2))) return 0;
  // a: distance from c1 along u to the common chord.
  double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  if (touchOutside || touchInside) {
    p[0] = c1 + u * std::clamp(a, -r1, r1);
    return 1;
  }
  double h = std::sqrt(std::max(r1 * r1 - a * a, 0.0));
  AcGePoint2d m = c1 + u * a;
  p[0] = m + u.perpVector() * h;
  p[1] = m - u.perpVector() * h;
  return 2;
}

}  // namespace AcGeCarrier
