#pragma once
// Scale factors along X, Y and Z (block references, hatch patterns).
#include <cmath>

#include "ge/matrix3d.h"

class AcGeScale3d {
 public:
  constexpr AcGeScale3d() = default;
  constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  constexpr AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

  static const AcGeScale3d kIdentity;

  AcGeScale3d operator*(const AcGeScale3d& s) const { return {sx * s.sx, sy * s.sy, sz * s.sz}; }
  AcGeScale3d operator*(double f) const { return {sx * f, sy * f, sz * f}; }
  AcGeScale3d& operator*=(const AcGeScale3d& s) { return *this = *this * s; }
  AcGeScale3d& operator*=(double f) { return *this = *this * f; }
  bool operator==(const AcGeScale3d& s) const { return isEqualTo(s); }
  bool operator!=(const AcGeScale3d& s) const { return !isEqualTo(s); }
  double operator[](int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
  double& operator[](int i) { return i == 0 ? sx : (i == 1 ? sy : sz); }

  AcGeScale3d& set(double x, double y, double z) { sx = x; sy = y; sz = z; return *this; }
  AcGeScale3d inverse() const { return {1.0 / sx, 1.0 / sy, 1.0 / sz}; }
  bool isProportional(const AcGeTol& tol = AcGeContext::gTol) const {
    return std::fabs(sx - sy) <= tol.equalVector() && std::fabs(sy - sz) <= tol.equalVector();
  }
  bool isEqualTo(const AcGeScale3d& s, const AcGeTol& tol = AcGeContext::gTol) const {
    return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector() && std::fabs(sz - s.sz) <= tol.equalVector();
  }
  // The scaling about the origin.
  AcGeMatrix3d getMatrix() const {
    AcGeMatrix3d m;
    m(0, 0) = sx;
    m(1, 1) = sy;
    m(2, 2) = sz;
    return m;
  }
  AcGeMatrix3d& getMatrix(AcGeMatrix3d& m) const { return m = getMatrix(); }

  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};

inline const AcGeScale3d AcGeScale3d::kIdentity{1.0, 1.0, 1.0};
