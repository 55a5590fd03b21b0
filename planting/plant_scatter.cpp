/*
 * Does the arithmetic of scattered planting: the passes a region gets for its size and density,
 * the candidates on each ring of a pass, and the tests for touching outlines. Nothing here keeps
 * state or draws random numbers. Pass counts go through korvelPieceCount, and a count it does not
 * give becomes 0 passes.
 */
#include "planting/plant_scatter.h"

#include <algorithm>
#include <cmath>

#include "ed/piece_count.h"

AcGePoint3d PolarOffsetPoint(AcGePoint3d base, double distance, double angle) {
  return AcGePoint3d(base.x + distance * std::cos(angle), base.y + distance * std::sin(angle), 0.0);
}

int PlantPassCount(double radius, double sizeDivisor, double factor) {
  if (!(sizeDivisor > 0) || !std::isfinite(radius) || !std::isfinite(factor)) return 0;
  // Radius 20, divisor 5 and factor 0.5 give 2.5, hence 2 passes.
  return korvelPieceCount((radius / sizeDivisor + 1) * factor).value_or(0);
}

double BambooDensityFactor(int density) { return std::max(density / 100.0, 0.1); }

// The division is between integers: 149 gives 2, and 30 gives 0, which the clamp raises to 1.
double FlowerDensityFactor(int density) { return std::clamp(density / 50, 1, 10); }

// Densities of 10 and above all give 1.0; only 1 to 9 thin the lawn.
double LawnDensityFactor(int density) { return std::clamp(density, 1, 10) / 10.0; }

int LawnPassCount(double radius, bool millimetre, double factor) {
  if (!std::isfinite(radius) || !std::isfinite(factor)) return 0;
  const double rm = millimetre ? radius / 1000 : radius;
  // A radius of 250 m gives 3.5, which a factor of 0.5 turns into 1.75 and so 1 pass.
  const double g = rm < 10     ? rm + 1
                   : rm < 100  ? rm / 10 + 1
                   : rm < 1000 ? rm / 100 + 1
                   : rm < 3000 ? rm / 30 + 1
                               : rm / 50 + 1;
  return korvelPieceCount(factor * g).value_or(0);
}

std::vector<int> PlantRingCounts(double radius, double reach) {
  std::vector<int> counts;
  if (!(radius > 0) || !std::isfinite(radius)) return counts;
  int k = 0;
  // Ring i lies at R/50 + iR/10; counted by index so that rounding cannot add or drop a ring.
  for (int i = 0; radius / 50 + i * radius / 10 < reach * radius; ++i) {
    const double r = radius / 50 + i * radius / 10;
    // For radius 10 the rings at 0.2, 1.2, 2.2 and 3.2 get one candidate each; from 4.2 on they
    // get 4, 7, 10 and so on.
    k = r < radius / 3 ? 1 : k + 3;
    counts.push_back(k);
  }
  return counts;
}

bool CircleOutlinesMeet(AcGePoint2d c1, double r1, AcGePoint2d c2, double r2) {
  const double d = c1.distanceTo(c2);
  // Touching counts as meeting: radii 5 and 2 meet at centre distances from 3 to 7.
  return d <= r1 + r2 && d >= std::fabs(r1 - r2);
}

bool CircleMeetsSegment(AcGePoint2d centre, double r, AcGePoint2d a, AcGePoint2d b) {
  const double far = std::max(centre.distanceTo(a), centre.distanceTo(b));
  // If even the farther end is inside the circle, the whole segment is, and the outline is not
  // reached.
  if (far < r) return false;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // A segment of zero length takes t = 0, which avoids dividing by zero and tests its single
  // point.
  double t = len2 > 0 ? ((centre.x - a.x) * dx + (centre.y - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const AcGePoint2d nearest(a.x + t * dx, a.y + t * dy);
  return centre.distanceTo(nearest) <= r;
}
