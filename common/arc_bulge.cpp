#include "common/arc_bulge.h"

#include <cmath>

namespace {

// The half chord and the centre's distance from the chord's midpoint; false when no arc of radius r joins
// the points.
bool HalfChordAndApothem(const AcGePoint3d& p, const AcGePoint3d& q, double r, double& half, double& apothem) {
  half = std::hypot(q.x - p.x, q.y - p.y) / 2;
  if (half <= 0.0 || half > r) return false;
  apothem = std::sqrt(r * r - half * half);
  return true;
}

}  // namespace

double MinorArcBulge(AcGePoint3d p, AcGePoint3d q, double r) {
  double half = 0, apothem = 0;
  return HalfChordAndApothem(p, q, r, half, apothem) ? (r - apothem) / half : 0.0;
}

double MajorArcBulge(AcGePoint3d p, AcGePoint3d q, double r) {
  double half = 0, apothem = 0;
  return HalfChordAndApothem(p, q, r, half, apothem) ? (r + apothem) / half : 0.0;
}
