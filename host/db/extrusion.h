#pragma once
// An entity's extrusion: the normal of its plane and its thickness along that
// normal. Nearly every entity of a plan lies in the world's plane without
// thickness, so the pair is kept apart, and only when it is another.
#include <memory>

#include "ge/matrix3d.h"
#include "ge/vector3d.h"

class AcDbDxfFiler;

class AcDbExtrusion {
 public:
  AcDbExtrusion() = default;
  AcDbExtrusion(const AcDbExtrusion& other) { *this = other; }
  AcDbExtrusion& operator=(const AcDbExtrusion& other) {
    if (this != &other) set(other.normal(), other.thickness());
    return *this;
  }

  const AcGeVector3d& normal() const { return kept_ ? kept_->normal : AcGeVector3d::kZAxis; }
  double thickness() const { return kept_ ? kept_->thickness : 0.0; }
  void set(const AcGeVector3d& normal, double thickness);
  void setNormal(const AcGeVector3d& normal) { set(normal, thickness()); }
  void setThickness(double thickness) { set(normal(), thickness); }
  // The normal of the plane the transform takes the entity's plane to, and
  // the thickness scaled as the transform stretches it along the normal.
  // False, with nothing changed, when the transform flattens the plane.
  bool transformBy(const AcGeMatrix3d& xform);
  // The thickness (group 39) and the normal (group 210), each where its
  // class files it.
  void fileThickness(AcDbDxfFiler& f);
  void fileNormal(AcDbDxfFiler& f);

 private:
  struct Kept {
    AcGeVector3d normal;
    double thickness;
  };
  std::unique_ptr<Kept> kept_;
};
