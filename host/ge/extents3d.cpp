#include "ge/extents3d.h"

#include <algorithm>

AcGeExtents3d& AcGeExtents3d::addPoint(const AcGePoint3d& p) {
  if (!valid_) {
    min_ = max_ = p;
    valid_ = true;
    return *this;
  }
  for (int i = 0; i < 3; ++i) {
    min_[i] = std::min(min_[i], p[i]);
    max_[i] = std::max(max_[i], p[i]);
  }
  return *this;
}

AcGeExtents3d& AcGeExtents3d::addExt(const AcGeExtents3d& e) {
  if (e.valid_) addPoint(e.min_).addPoint(e.max_);
  return *this;
}

AcGeExtents3d& AcGeExtents3d::expandBy(double d) {
  if (!valid_) return *this;
  min_ -= AcGeVector3d(d, d, d);
  max_ += AcGeVector3d(d, d, d);
  return *this;
}

AcGeExtents3d& AcGeExtents3d::transformBy(const AcGeMatrix3d& m) {
  if (!valid_) return *this;
  AcGeExtents3d out;
  for (int corner = 0; corner < 8; ++corner) {
    AcGePoint3d p((corner & 1) ? max_.x : min_.x, (corner & 2) ? max_.y : min_.y, (corner & 4) ? max_.z : min_.z);
    out.addPoint(m * p);
  }
  return *this = out;
}

bool AcGeExtents3d::contains(const AcGePoint3d& p, double tol) const {
  if (!valid_) return false;
  for (int i = 0; i < 3; ++i)
    if (p[i] < min_[i] - tol || p[i] > max_[i] + tol) return false;
  return true;
}

bool AcGeExtents3d::intersects(const AcGeExtents3d& e, double tol) const {
  if (!valid_ || !e.valid_) return false;
  for (int i = 0; i < 3; ++i)
    if (min_[i] > e.max_[i] + tol || e.min_[i] > max_[i] + tol) return false;
  return true;
}
