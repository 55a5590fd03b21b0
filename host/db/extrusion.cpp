#include "db/extrusion.h"

#include <cmath>

#include "db/dxffiler.h"

namespace {

// The world's z axis and no thickness, as they are (a -0 is kept as given).
bool isPlain(const AcGeVector3d& normal, double thickness) {
  return normal.x == 0.0 && !std::signbit(normal.x) && normal.y == 0.0 && !std::signbit(normal.y) && normal.z == 1.0 &&
         thickness == 0.0 && !std::signbit(thickness);
}

}  // namespace

void AcDbExtrusion::set(const AcGeVector3d& normal, double thickness) {
  if (isPlain(normal, thickness)) {
    kept_.reset();
    return;
  }
  if (!kept_) kept_ = std::make_unique<Kept>();
  *kept_ = {normal, thickness};
}

bool AcDbExtrusion::transformBy(const AcGeMatrix3d& xform) {
  const AcGeVector3d image = xform.normalImage(normal());
  if (image.isZeroLength()) return false;
  set(image, thickness() * (xform * normal()).dotProduct(image));
  return true;
}

void AcDbExtrusion::fileThickness(AcDbDxfFiler& f) {
  double value = thickness();
  f.real(39, value, 0.0);
  if (f.isReading()) setThickness(value);
}

void AcDbExtrusion::fileNormal(AcDbDxfFiler& f) {
  AcGeVector3d value = normal();
  f.vector(210, value, AcGeVector3d::kZAxis);
  if (f.isReading()) setNormal(value);
}
