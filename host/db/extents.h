#pragma once
// AcDbExtents: an axis-aligned box in world coordinates. A new box is empty
// (minimum above maximum) until a point is added.
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "rx/errors.h"

class AcDbExtents {
 public:
  AcDbExtents();
  AcDbExtents(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint) : min_(minPoint), max_(maxPoint) {}

  const AcGePoint3d& minPoint() const { return min_; }
  const AcGePoint3d& maxPoint() const { return max_; }
  bool isEmpty() const { return min_.x > max_.x || min_.y > max_.y || min_.z > max_.z; }
  // Refuses a box whose minimum lies above its maximum in any coordinate.
  Acad::ErrorStatus set(const AcGePoint3d& minPoint, const AcGePoint3d& maxPoint);
  void addPoint(const AcGePoint3d& p);
  void addExt(const AcDbExtents& other);
  void expandBy(const AcGeVector3d& v);
  // The box of the transformed eight corners.
  void transformBy(const AcGeMatrix3d& m);
  bool contains(const AcGePoint3d& p, double tol = 0.0) const;

 private:
  AcGePoint3d min_;
  AcGePoint3d max_;
};
