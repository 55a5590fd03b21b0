#pragma once
// An axis-aligned box in space; empty until a point is added. The drawing
// database wraps it for entity extents.
#include "ge/matrix3d.h"

class AcGeExtents3d {
 public:
  AcGeExtents3d() = default;
  AcGeExtents3d(const AcGePoint3d& a, const AcGePoint3d& b) { addPoint(a); addPoint(b); }

  bool isValid() const { return valid_; }
  const AcGePoint3d& minPoint() const { return min_; }
  const AcGePoint3d& maxPoint() const { return max_; }
  AcGePoint3d center() const { return min_ + (max_ - min_) * 0.5; }

  AcGeExtents3d& addPoint(const AcGePoint3d& p);
  AcGeExtents3d& addExt(const AcGeExtents3d& e);
  AcGeExtents3d& expandBy(double d);
  // The box of the eight transformed corners.
  AcGeExtents3d& transformBy(const AcGeMatrix3d& m);
  bool contains(const AcGePoint3d& p, double tol = AcGeContext::gTol.equalPoint()) const;
  bool intersects(const AcGeExtents3d& e, double tol = AcGeContext::gTol.equalPoint()) const;

 private:
  AcGePoint3d min_;
  AcGePoint3d max_;
  bool valid_ = false;
};
