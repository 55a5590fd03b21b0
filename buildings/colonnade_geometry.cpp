/*
 * Works out where a colonnade's grid lines run, where two lines cross, and which polyline draws a
 * column at a crossing. The functions share no state and do not call each other.
 */
#include "buildings/colonnade_geometry.h"

#include <cmath>

std::vector<double> GridPositions(double low, double high, double spacing) {
  std::vector<double> positions;
  // A zero spacing would keep the loop below from ending; the negated test also rejects NaN.
  if (!(spacing > 0)) return positions;
  // Each position is a product, not a running sum, so that rounding does not add up across the grid.
  for (int k = 1; low + k * spacing < high; ++k) positions.push_back(low + k * spacing);
  return positions;
}

bool SegmentCrossing(AcGePoint3d a1, AcGePoint3d a2, AcGePoint3d b1, AcGePoint3d b2, AcGePoint3d& at) {
  const double ax = a2.x - a1.x, ay = a2.y - a1.y, bx = b2.x - b1.x, by = b2.y - b1.y;
  const double denominator = ax * by - ay * bx;
  const double scale = std::hypot(ax, ay) * std::hypot(bx, by);
  // Dividing by both lengths leaves the sine of the angle, so the parallel test does not depend on
  // segment size.
  if (scale == 0 || std::fabs(denominator) < 1e-12 * scale) return false;
  const double cx = b1.x - a1.x, cy = b1.y - a1.y;
  // t and u are fractions along a and b: (0,0)-(4,0) against (1,-1)-(1,1) gives t = 0.25, u = 0.5.
  const double t = (cx * by - cy * bx) / denominator;
  const double u = (cx * ay - cy * ax) / denominator;
  constexpr double kEdge = 1e-9;
  if (t < -kEdge || t > 1 + kEdge || u < -kEdge || u > 1 + kEdge) return false;
  at = AcGePoint3d(a1.x + t * ax, a1.y + t * ay, a1.z + t * (a2.z - a1.z));
  return true;
}

void PlanColumn(AcGePoint3d crossing, int type, double angle, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) {
  points.removeAll();
  bulges.removeAll();
  auto along = [&](double length, double turn) {
    return AcGePoint3d(crossing.x + length * std::cos(angle + turn), crossing.y + length * std::sin(angle + turn),
                       crossing.z);
  };
  if (type == kRoundColumn) {
    points = AcArray<AcGePoint3d>{along(0.75, 0), along(-0.75, 0), along(0.75, 0)};
    bulges = AcArray<double>{1.0, 1.0, 0.0};
    return;
  }
  points = AcArray<AcGePoint3d>{along(1.75, M_PI / 2), along(1.75, -M_PI / 2)};
  bulges = AcArray<double>{0.0, 0.0};
}
