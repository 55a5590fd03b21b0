#pragma once
// A plane through an origin with a unit normal and in-plane axes u, v
// (u × v = normal). Plane coordinates (2D points) are measured along u and v
// from the origin; with only a normal given, u follows the arbitrary-axis rule,
// so the plane's coordinates are an entity's object coordinates.
#include "ge/arrays.h"
#include "ge/matrix3d.h"

class AcGeLinearEnt3d;
class AcGeLine3d;

class AcGePlane {
 public:
  AcGePlane();  // the world XY plane
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  // The plane of the least-squares fit through the points, its normal never
  // pointing down; points on one line take the plane through it nearest the
  // xy plane. False when they stray from it by more than the tolerance or
  // are all one point.
  static bool fitPoints(const AcGePoint3dArray& points, AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol);

  AcGePoint3d pointOnPlane() const { return origin_; }
  AcGeVector3d normal() const { return normal_; }
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis, AcGeVector3d& vAxis) const;
  // Plane coordinates to world, and back (a 2D point is (u, v)).
  AcGeMatrix3d planeToWorld() const;
  AcGeMatrix3d worldToPlane() const { return planeToWorld().inverse(); }
  AcGePoint3d evalPoint(const AcGePoint2d& uv) const { return origin_ + u_ * uv.x + v_ * uv.y; }
  AcGePoint2d paramOf(const AcGePoint3d& point) const;
  AcGeVector2d paramOf(const AcGeVector3d& vector) const { return {vector.dotProduct(u_), vector.dotProduct(v_)}; }
  AcGeVector3d evalVector(const AcGeVector2d& uv) const { return u_ * uv.x + v_ * uv.y; }

  double signedDistanceTo(const AcGePoint3d& point) const { return (point - origin_).dotProduct(normal_); }
  double distanceTo(const AcGePoint3d& point) const { return std::fabs(signedDistanceTo(point)); }
  AcGePoint3d closestPointTo(const AcGePoint3d& point) const { return point - normal_ * signedDistanceTo(point); }
  // Along a direction onto the plane; the point itself when the direction
  // lies in the plane.
  AcGePoint3d projectPoint(const AcGePoint3d& point, const AcGeVector3d& direction) const;
  bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const { return distanceTo(point) <= tol.equalPoint(); }
  bool isParallelTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const {
    return normal_.isParallelTo(other.normal_, tol);
  }
  bool isCoplanarTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const {
    return isParallelTo(other, tol) && isOn(other.origin_, tol);
  }

  // Where a line, ray or segment crosses the plane (within its interval);
  // false when parallel to it or missing it.
  bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
  // The line two planes share; false when parallel.
  bool intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGePoint3d origin_;
  AcGeVector3d normal_{0.0, 0.0, 1.0};
  AcGeVector3d u_{1.0, 0.0, 0.0};
  AcGeVector3d v_{0.0, 1.0, 0.0};
};
