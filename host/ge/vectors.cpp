#include <algorithm>
#include <cmath>

#include "ge/matrix3d.h"

const AcGeVector2d AcGeVector2d::kIdentity(0.0, 0.0);
const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);
const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);
const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);
const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

namespace {
double clampUnit(double c) { return std::clamp(c, -1.0, 1.0); }
}  // namespace

double AcGeVector2d::angle() const {
  double a = std::atan2(y, x);
  return a < 0.0 ? a + AcGe::kTwoPi : a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
  double d = length() * v.length();
  if (d == 0.0) return 0.0;
  return std::acos(clampUnit(dotProduct(v) / d));
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const { return AcGeVector2d(*this).normalize(tol); }

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
  double len = length();
  if (len > tol.equalVector()) *this /= len;
  return *this;
}

AcGeVector2d& AcGeVector2d::rotateBy(double a) {
  double c = std::cos(a), s = std::sin(a);
  return set(c * x - s * y, s * x + c * y);
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  AcGeVector2d a = normal(tol), b = v.normal(tol);
  return std::fabs(a.x * b.y - a.y * b.x) <= tol.equalVector() && !isZeroLength(tol) && !v.isZeroLength(tol);
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

AcGePoint2d& AcGePoint2d::rotateBy(double a, const AcGePoint2d& base) {
  AcGeVector2d d = (*this - base).rotateBy(a);
  return *this = base + d;
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& base) {
  return *this = base + (*this - base) * factor;
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
  double d = length() * v.length();
  if (d == 0.0) return 0.0;
  // atan2 of |a×b| and a·b keeps precision for nearly parallel vectors.
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const {
  double a = angleTo(v);
  if (crossProduct(v).dotProduct(reference) < 0.0) a = AcGe::kTwoPi - a;
  return a >= AcGe::kTwoPi ? 0.0 : a;
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const { return AcGeVector3d(*this).normalize(tol); }

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
  double len = length();
  if (len > tol.equalVector()) *this /= len;
  return *this;
}

AcGeVector3d AcGeVector3d::perpVector() const {
  // The arbitrary-axis rule: for a vector close to Z use the Y axis, else Z.
  const double limit = 1.0 / 64.0;
  AcGeVector3d n = normal();
  AcGeVector3d ax = (std::fabs(n.x) < limit && std::fabs(n.y) < limit) ? kYAxis.crossProduct(n) : kZAxis.crossProduct(n);
  return ax.normalize();
}

AcGeVector3d& AcGeVector3d::rotateBy(double a, const AcGeVector3d& axis) {
  return transformBy(AcGeMatrix3d::rotation(a, axis));
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
  const auto& e = m.entry;
  return set(e[0][0] * x + e[0][1] * y + e[0][2] * z,
             e[1][0] * x + e[1][1] * y + e[1][2] * z,
             e[2][0] * x + e[2][1] * y + e[2][2] * z);
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol)) return false;
  return normal(tol).crossProduct(v.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
  return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
  const auto& e = m.entry;
  double w = e[3][0] * x + e[3][1] * y + e[3][2] * z + e[3][3];
  if (w == 0.0) w = 1.0;
  return set((e[0][0] * x + e[0][1] * y + e[0][2] * z + e[0][3]) / w,
             (e[1][0] * x + e[1][1] * y + e[1][2] * z + e[1][3]) / w,
             (e[2][0] * x + e[2][1] * y + e[2][2] * z + e[2][3]) / w);
}

AcGePoint3d& AcGePoint3d::rotateBy(double a, const AcGeVector3d& axis, const AcGePoint3d& base) {
  return transformBy(AcGeMatrix3d::rotation(a, axis, base));
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& base) {
  return *this = base + (*this - base) * factor;
}
