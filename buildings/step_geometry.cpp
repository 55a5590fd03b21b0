/*
 * Settles the number of treads first, pulls the end of the centre line back to match, and derives
 * the side lines, tread edges and arrow from that shortened line.
 */
#include "buildings/step_geometry.h"

#include <cmath>

#include "ed/piece_count.h"
#include "ge/vector3d.h"

std::optional<StepFlight> PlanStepFlight(AcGePoint3d start, AcGePoint3d end, double width, double depth) {
  if (depth < 1e-6) depth = 2.0;
  const std::optional<int> treads = korvelPieceCount(start.distanceTo(end) / depth);
  if (!treads) return std::nullopt;
  const int n = *treads;
  AcGeVector3d d(end.x - start.x, end.y - start.y, 0.0);
  if (n < 1 || d.length() < 1e-12) return std::nullopt;
  d.normalize();
  // With length 9 and depth 2, n is 4 and the end moves back to 8 from the start.
  end = AcGePoint3d(start.x + d.x * n * depth, start.y + d.y * n * depth, end.z);
  const AcGeVector3d across(-d.y, d.x, 0.0);
  const AcGeVector3d v = across * (width / 2);
  StepFlight flight;
  flight.left = {start + v, end + v};
  flight.right = {start - v, end - v};
  // The bound is inclusive because n treads have n + 1 edges.
  for (int i = 0; i <= n; ++i) {
    const AcGePoint3d t = start + d * (i * depth);
    flight.treads.emplace_back(t + v, t - v);
  }
  const AcGePoint3d middle((start.x + end.x) / 2, (start.y + end.y) / 2, (start.z + end.z) / 2);
  const AcGePoint3d tip = middle + d * (3.5 * depth);
  const AcGePoint3d barb = middle + d * (1.5 * depth);
  // The arrow spans 7 depths whatever n is, so on a short flight it reaches past both ends.
  flight.arrow = {middle - d * (3.5 * depth), tip, barb + across * (depth / 2), barb - across * (depth / 2), tip};
  return flight;
}
