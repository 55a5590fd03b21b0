#include "ge/plane.h"

#include <cmath>

#include "ge/line3d.h"

const AcGePlane AcGePlane::kXYPlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);

AcGePlane::AcGePlane() = default;

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) { set(origin, uAxis, vAxis); }

AcGePlane::AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
  set(p1, (p2 - p1).crossProduct(p3 - p1));
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
  origin_ = origin;
  normal_ = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  u_ = normal_.perpVector();
  v_ = normal_.crossProduct(u_).normal();
  return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
  origin_ = origin;
  u_ = uAxis.normal();
  normal_ = uAxis.crossProduct(vAxis).normal();
  v_ = normal_.crossProduct(u_).normal();
  return *this;
}

bool AcGePlane::fitPoints(const AcGePoint3dArray& points, AcGePlane& plane, const AcGeTol& tol) {
  int n = points.length();
  if (n == 0) return false;
  AcGeVector3d sum;
  for (int i = 0; i < n; ++i) sum += points[i].asVector();
  AcGePoint3d c = AcGePoint3d::kOrigin + sum / n;
  // Farthest point from the centroid, then the one farthest from that line.
  int a = 0;
  for (int i = 1; i < n; ++i)
    if (points[i].distanceTo(c) > points[a].distanceTo(c)) a = i;
  AcGeVector3d ca = points[a] - c;
  double size = ca.length();
  double slack = tol.equalPoint() + 1e-12 * (size + c.asVector().length());
  if (size <= slack) return false;
  AcGeVector3d dir = ca / size;
  int b = -1;
  double best = slack;
  for (int i = 0; i < n; ++i) {
    double d = (points[i] - c).crossProduct(dir).length();
    if (d > best) {
      best = d;
      b = i;
    }
  }
  if (b < 0) {
    // Collinear: any plane through the line holds it; the one nearest the xy
    // plane is where the line is drawn (a line along z takes the
    // arbitrary-axis plane).
    const AcGeVector3d up = AcGeVector3d::kZAxis - dir * dir.z;
    plane.set(c, up.length() > 1e-9 ? up.normal() : dir.perpVector());
    return true;
  }
  AcGeVector3d normal = ca.crossProduct(points[b] - c);
  // Seen from above, so that left and right in the plane are left and right on the drawing.
  if (normal.z < 0.0) normal = -normal;
  AcGePlane fit(c, normal);
  for (int i = 0; i < n; ++i)
    if (fit.distanceTo(points[i]) > slack) return false;
  plane = fit;
  return true;
}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis, AcGeVector3d& vAxis) const {
  origin = origin_;
  uAxis = u_;
  vAxis = v_;
}

AcGeMatrix3d AcGePlane::planeToWorld() const { return AcGeMatrix3d().setCoordSystem(origin_, u_, v_, normal_); }

AcGePoint2d AcGePlane::paramOf(const AcGePoint3d& point) const {
  AcGeVector3d d = point - origin_;
  return {d.dotProduct(u_), d.dotProduct(v_)};
}

AcGePoint3d AcGePlane::projectPoint(const AcGePoint3d& point, const AcGeVector3d& direction) const {
  double den = direction.dotProduct(normal_);
  if (std::fabs(den) <= AcGeContext::gTol.equalVector() * direction.length()) return point;
  return point - direction * (signedDistanceTo(point) / den);
}

bool AcGePlane::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol) const {
  AcGeVector3d v = line.firstDeriv(0.0);
  double den = v.dotProduct(normal_);
  if (v.isZeroLength(tol) || std::fabs(den) <= tol.equalVector() * v.length()) return false;
  double t = -signedDistanceTo(line.pointOnLine()) / den;
  if (!line.containsParam(t, tol)) return false;
  point = line.evalPoint(t);
  return true;
}

bool AcGePlane::intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol) const {
  AcGeVector3d dir = normal_.crossProduct(other.normal_);
  if (dir.isZeroLength(tol)) return false;
  // The point of both planes nearest the origin of this one.
  double d1 = normal_.dotProduct(origin_.asVector()), d2 = other.normal_.dotProduct(other.origin_.asVector());
  AcGeVector3d p = (other.normal_ * d1 - normal_ * d2).crossProduct(dir) / dir.lengthSqrd();
  line.set(AcGePoint3d::kOrigin + p, dir.normal());
  return true;
}
