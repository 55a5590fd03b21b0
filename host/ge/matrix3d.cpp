#include "ge/matrix3d.h"

#include <algorithm>
#include <cmath>

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d::AcGeMatrix3d() { setToIdentity(); }

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  AcGeMatrix3d out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double s = 0.0;
      for (int k = 0; k < 4; ++k) s += entry[r][k] * m.entry[k][c];
      out.entry[r][c] = s;
    }
  return out;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const {
  AcGeMatrix3d out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.entry[r][c] = entry[c][r];
  return out;
}

double AcGeMatrix3d::det() const {
  // Determinant by Gaussian elimination with partial pivoting.
  double a[4][4];
  std::copy(&entry[0][0], &entry[0][0] + 16, &a[0][0]);
  double d = 1.0;
  for (int c = 0; c < 4; ++c) {
    int p = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    if (a[p][c] == 0.0) return 0.0;
    if (p != c) {
      std::swap(a[p], a[c]);
      d = -d;
    }
    d *= a[c][c];
    for (int r = c + 1; r < 4; ++r) {
      double f = a[r][c] / a[c][c];
      for (int k = c; k < 4; ++k) a[r][k] -= f * a[c][k];
    }
  }
  return d;
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const { return std::fabs(det()) <= tol.equalVector(); }

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  // Gauss-Jordan elimination; a singular matrix gives the identity back.
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      a[r][c] = entry[r][c];
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  for (int c = 0; c < 4; ++c) {
    int p = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    if (a[p][c] == 0.0) return AcGeMatrix3d();
    if (p != c) std::swap(a[p], a[c]);
    double inv = 1.0 / a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == c || a[r][c] == 0.0) continue;
      double f = a[r][c];
      for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
    }
  }
  AcGeMatrix3d out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.entry[r][c] = a[r][c + 4];
  return out;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (std::fabs(entry[r][c] - m.entry[r][c]) > tol.equalVector()) return false;
  return true;
}

// Each judgement is relative to the transform's own scale, so that a
// transform scaling by 0.000001 is judged as one scaling by 1 is.
bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
  AcGeVector3d cols[3];
  for (int c = 0; c < 3; ++c) cols[c] = {entry[0][c], entry[1][c], entry[2][c]};
  const double s = cols[0].length();
  if (s == 0.0) return false;
  for (int c = 0; c < 3; ++c)
    if (std::fabs(cols[c].length() - s) > tol.equalVector() * s) return false;
  return std::fabs(cols[0].dotProduct(cols[1])) <= tol.equalVector() * s * s &&
         std::fabs(cols[1].dotProduct(cols[2])) <= tol.equalVector() * s * s &&
         std::fabs(cols[0].dotProduct(cols[2])) <= tol.equalVector() * s * s;
}

namespace {
// The images of two perpendicular unit vectors of the plane normal to
// `normal` (u × v along it).
void planeAxesImages(const AcGeMatrix3d& m, const AcGeVector3d& normal, AcGeVector3d& u, AcGeVector3d& v) {
  AcGeVector3d z = normal.normal();
  u = z.perpVector();
  v = z.crossProduct(u).normal();
  u.transformBy(m);
  v.transformBy(m);
}
}  // namespace

bool AcGeMatrix3d::isUniScaledOrthoIn(const AcGeVector3d& normal, const AcGeTol& tol) const {
  AcGeVector3d u, v;
  planeAxesImages(*this, normal, u, v);
  const double s = u.length();
  if (s == 0.0) return false;
  return std::fabs(v.length() - s) <= tol.equalVector() * s && std::fabs(u.dotProduct(v)) <= tol.equalVector() * s * s;
}

double AcGeMatrix3d::scaleIn(const AcGeVector3d& normal) const {
  AcGeVector3d u, v;
  planeAxesImages(*this, normal, u, v);
  return std::sqrt(u.crossProduct(v).length());
}

// The images of the plane's axes span the plane it goes to; their cross
// product is its normal, turned over where the transform mirrors (there the
// image of the normal lies on the other side of it). Where the image of the
// normal is normal to that plane, as under a similarity or a scale along the
// normal, it is the answer as it stands, so that the normals of entities
// moved, turned and scaled come out as they always have.
AcGeVector3d AcGeMatrix3d::normalImage(const AcGeVector3d& normal) const {
  AcGeVector3d u, v;
  planeAxesImages(*this, normal, u, v);
  const AcGeVector3d n = u.crossProduct(v);
  const double length = n.length();
  if (!(length > 0.0)) return AcGeVector3d(0.0, 0.0, 0.0);
  const AcGeVector3d image = *this * normal;
  const double reach = image.length();
  if (reach > 0.0 && image.crossProduct(n).length() <= 1e-12 * reach * length) return image / reach;
  return n / (det() < 0.0 ? -length : length);
}

AcGeVector3d AcGeMatrix3d::frameNormal(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeTol& tol) const {
  const AcGeVector3d u = *this * x, v = *this * y;
  const double lu = u.length(), lv = v.length();
  if (!(lu > 0.0) || !(lv > 0.0)) return AcGeVector3d(0.0, 0.0, 0.0);
  // The sine of the angle between the images.
  const AcGeVector3d n = (u / lu).crossProduct(v / lv);
  const double sine = n.length();
  if (!(sine > tol.equalVector())) return AcGeVector3d(0.0, 0.0, 0.0);
  return n / sine;
}

double AcGeMatrix3d::scale() const {
  double s = 0.0;
  for (int c = 0; c < 3; ++c) s = std::max(s, AcGeVector3d(entry[0][c], entry[1][c], entry[2][c]).length());
  return s;
}

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axisIn, const AcGePoint3d& center) {
  AcGeVector3d u = axisIn.normal();
  double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  setToIdentity();
  entry[0][0] = t * u.x * u.x + c;
  entry[0][1] = t * u.x * u.y - s * u.z;
  entry[0][2] = t * u.x * u.z + s * u.y;
  entry[1][0] = t * u.x * u.y + s * u.z;
  entry[1][1] = t * u.y * u.y + c;
  entry[1][2] = t * u.y * u.z - s * u.x;
  entry[2][0] = t * u.x * u.z - s * u.y;
  entry[2][1] = t * u.y * u.z + s * u.x;
  entry[2][2] = t * u.z * u.z + c;
  // Keep the centre fixed: p' = R(p - c) + c.
  AcGeVector3d cv = center.asVector();
  AcGeVector3d rc = AcGeVector3d(cv).transformBy(*this);
  entry[0][3] = cv.x - rc.x;
  entry[1][3] = cv.y - rc.y;
  entry[2][3] = cv.z - rc.z;
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d& center) {
  setToIdentity();
  for (int i = 0; i < 3; ++i) {
    entry[i][i] = factor;
    entry[i][3] = center[i] * (1.0 - factor);
  }
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  // Reflection across the vertical plane through the line p1-p2.
  AcGeVector3d d = (p2 - p1);
  d.z = 0.0;
  d.normalize();
  AcGeVector3d n(-d.y, d.x, 0.0);
  setToIdentity();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) entry[r][c] = (r == c ? 1.0 : 0.0) - 2.0 * n[r] * n[c];
  double k = 2.0 * n.dotProduct(p1.asVector());
  for (int r = 0; r < 3; ++r) entry[r][3] = k * n[r];
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& p) {
  setToIdentity();
  for (int i = 0; i < 3; ++i) {
    entry[i][i] = -1.0;
    entry[i][3] = 2.0 * p[i];
  }
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
  setToIdentity();
  for (int r = 0; r < 3; ++r) {
    entry[r][0] = x[r];
    entry[r][1] = y[r];
    entry[r][2] = z[r];
    entry[r][3] = o[r];
  }
  return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& o, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const {
  for (int r = 0; r < 3; ++r) {
    x[r] = entry[r][0];
    y[r] = entry[r][1];
    z[r] = entry[r][2];
    o[r] = entry[r][3];
  }
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fo, const AcGeVector3d& fx, const AcGeVector3d& fy, const AcGeVector3d& fz,
                                               const AcGePoint3d& to, const AcGeVector3d& tx, const AcGeVector3d& ty, const AcGeVector3d& tz) {
  AcGeMatrix3d from, dest;
  from.setCoordSystem(fo, fx, fy, fz);
  dest.setCoordSystem(to, tx, ty, tz);
  return *this = dest * from.inverse();
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
  AcGeVector3d z = normal.normal();
  AcGeVector3d x = z.perpVector();
  AcGeVector3d y = z.crossProduct(x).normal();
  return setCoordSystem(AcGePoint3d::kOrigin, x, y, z);
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) {
  setToPlaneToWorld(normal);
  return *this = inverse();
}
