#pragma once
// An axis-aligned box in the plane; empty until a point is added.
#include <algorithm>

#include "ge/point2d.h"

class AcGeExtents2d {
 public:
  AcGeExtents2d() = default;
  AcGeExtents2d(const AcGePoint2d& a, const AcGePoint2d& b) { addPoint(a); addPoint(b); }

  bool isValid() const { return valid_; }
  const AcGePoint2d& minPoint() const { return min_; }
  const AcGePoint2d& maxPoint() const { return max_; }
  AcGePoint2d center() const { return {0.5 * (min_.x + max_.x), 0.5 * (min_.y + max_.y)}; }

  AcGeExtents2d& addPoint(const AcGePoint2d& p) {
    if (!valid_) {
      min_ = max_ = p;
      valid_ = true;
      return *this;
    }
    min_.set(std::min(min_.x, p.x), std::min(min_.y, p.y));
    max_.set(std::max(max_.x, p.x), std::max(max_.y, p.y));
    return *this;
  }
  AcGeExtents2d& addExt(const AcGeExtents2d& e) {
    if (e.valid_) addPoint(e.min_).addPoint(e.max_);
    return *this;
  }
  // Grows the box by d on every side.
  AcGeExtents2d& expandBy(double d) {
    if (valid_) {
      min_ -= AcGeVector2d(d, d);
      max_ += AcGeVector2d(d, d);
    }
    return *this;
  }
  bool contains(const AcGePoint2d& p, double tol = AcGeContext::gTol.equalPoint()) const {
    return valid_ && p.x >= min_.x - tol && p.x <= max_.x + tol && p.y >= min_.y - tol && p.y <= max_.y + tol;
  }
  bool intersects(const AcGeExtents2d& e, double tol = AcGeContext::gTol.equalPoint()) const {
    return valid_ && e.valid_ && min_.x <= e.max_.x + tol && e.min_.x <= max_.x + tol && min_.y <= e.max_.y + tol && e.min_.y <= max_.y + tol;
  }

 private:
  AcGePoint2d min_;
  AcGePoint2d max_;
  bool valid_ = false;
};
