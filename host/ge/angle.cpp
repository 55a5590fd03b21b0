#include "ge/angle.h"

#include <cmath>

namespace AcGeAngle {

double normalize(double angle) {
  double a = std::fmod(angle, AcGe::kTwoPi);
  if (a < 0.0) a += AcGe::kTwoPi;
  return a >= AcGe::kTwoPi ? 0.0 : a;
}

double of(const AcGePoint2d& from, const AcGePoint2d& to) { return normalize(std::atan2(to.y - from.y, to.x - from.x)); }

double of(const AcGePoint3d& from, const AcGePoint3d& to) { return of(from.convert2d(), to.convert2d()); }

AcGePoint3d polar(const AcGePoint3d& base, double angle, double distance) {
  return {base.x + distance * std::cos(angle), base.y + distance * std::sin(angle), base.z};
}

}  // namespace AcGeAngle
