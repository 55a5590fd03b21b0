#pragma once
// A 4×4 affine transform acting on points and vectors (column vectors:
// p' = M · p).
#include "ge/point3d.h"

class AcGeMatrix3d {
 public:
  AcGeMatrix3d();  // identity

  static const AcGeMatrix3d kIdentity;

  double operator()(int row, int col) const { return entry[row][col]; }
  double& operator()(int row, int col) { return entry[row][col]; }
  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  AcGeMatrix3d& operator*=(const AcGeMatrix3d& m) { return *this = *this * m; }
  bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix3d& m) const { return !isEqualTo(m); }

  AcGeMatrix3d& setToIdentity();
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left) { return *this = left * *this; }
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right) { return *this = *this * right; }
  AcGeMatrix3d& setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b) { return *this = a * b; }
  AcGeMatrix3d inverse() const;
  AcGeMatrix3d& invert() { return *this = inverse(); }
  AcGeMatrix3d transpose() const;
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  // Whether the transform is even within the plane normal to `normal`: it
  // takes the plane's two axes to perpendicular vectors of one length,
  // whatever it does across the plane, so that a circle of the plane stays a
  // circle (a scale (2, 2, 1) is even in the XY plane, not in the XZ plane).
  bool isUniScaledOrthoIn(const AcGeVector3d& normal, const AcGeTol& tol = AcGeContext::gTol) const;
  // The factor by which the transform scales lengths within that plane where
  // it is even in it: the square root of the factor it scales the plane's
  // areas by.
  double scaleIn(const AcGeVector3d& normal) const;
  // The unit normal of the plane that the plane normal to `normal` goes to,
  // on the side the transform takes `normal` to; zero when the transform
  // flattens the plane.
  AcGeVector3d normalImage(const AcGeVector3d& normal) const;
  // The unit normal of the plane that the images of two axes of a frame,
  // `x` and `y`, span, along the cross product of those images: a frame
  // that the transform mirrors within its plane is turned over, so that
  // it keeps its turning sense seen from its new normal (as a text or a
  // block reference is turned over). Zero where the images are parallel,
  // as judged by their own lengths (however small the transform's scale).
  AcGeVector3d frameNormal(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeTol& tol = AcGeContext::gTol) const;
  double det() const;
  double scale() const;  // the largest axis scale

  AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
  AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToScaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToMirroring(const AcGePoint3d& linePoint1, const AcGePoint3d& linePoint2);  // mirror in the XY plane across a line
  AcGeMatrix3d& setToMirroring(const AcGePoint3d& point);
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis) const;
  AcGeMatrix3d& setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX, const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                   const AcGePoint3d& toOrigin, const AcGeVector3d& toX, const AcGeVector3d& toY, const AcGeVector3d& toZ);
  // The transform from the plane whose normal is `normal` (arbitrary-axis
  // convention) to world coordinates, and back.
  AcGeMatrix3d& setToPlaneToWorld(const AcGeVector3d& normal);
  AcGeMatrix3d& setToWorldToPlane(const AcGeVector3d& normal);
  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }

  static AcGeMatrix3d translation(const AcGeVector3d& v) { return AcGeMatrix3d().setToTranslation(v); }
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = AcGePoint3d::kOrigin) {
    return AcGeMatrix3d().setToRotation(angle, axis, center);
  }
  static AcGeMatrix3d scaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin) {
    return AcGeMatrix3d().setToScaling(factor, center);
  }
  static AcGeMatrix3d mirroring(const AcGePoint3d& p1, const AcGePoint3d& p2) { return AcGeMatrix3d().setToMirroring(p1, p2); }
  static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX, const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                    const AcGePoint3d& toOrigin, const AcGeVector3d& toX, const AcGeVector3d& toY, const AcGeVector3d& toZ) {
    return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromX, fromY, fromZ, toOrigin, toX, toY, toZ);
  }
  static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal) { return AcGeMatrix3d().setToPlaneToWorld(normal); }
  static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal) { return AcGeMatrix3d().setToWorldToPlane(normal); }

  double entry[4][4];
};

inline AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) { return AcGePoint3d(p).transformBy(m); }
inline AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) { return AcGeVector3d(v).transformBy(m); }
