#pragma once
// A reference's scale set to one size while its mirrors stay: a reference mirrored in X (-1, 1, 1) takes the size 2
// as (-2, 2, 2), not (2, 2, 2), which would undo the mirror, nor (-2, -2, -2), which in plan turns it half round.
#include "ge/scale3d.h"

// The size s along each axis, with the sign of the reference's own factor there (a negative s turns every sign).
inline AcGeScale3d ScaleKeepingMirrors(const AcGeScale3d& factors, double s) {
  const auto signOf = [](double factor) { return factor < 0 ? -1.0 : 1.0; };
  return AcGeScale3d(s * signOf(factors.sx), s * signOf(factors.sy), s * signOf(factors.sz));
}
