/*
 * Computes tree positions from coordinates and numbers alone, without touching the drawing or the
 * settings. RoadTreeRows yields the two end points of each side's row, which suit TreeRowPoints,
 * while TreeDistancesAlongCurve returns distances that the caller turns into points on its curve.
 * Both spacing walks filter the spacings and check the tree count before they start stepping.
 */
#include "roads/annotation/TreeRows.h"

#include "ed/piece_count.h"
#include "ge/vector3d.h"

namespace {

AcGePoint3d Flat(const AcGePoint3d& p) { return {p.x, p.y, 0.0}; }

// Coincident points give the zero vector, which has no direction to normalise; height is ignored.
AcGeVector3d UnitXY(const AcGePoint3d& a, const AcGePoint3d& b) {
  AcGeVector3d v(b.x - a.x, b.y - a.y, 0.0);
  return v.isZeroLength() ? AcGeVector3d() : v.normal();
}

std::vector<double> PositiveSpacings(const std::vector<double>& spacings) {
  std::vector<double> positive;
  for (double s : spacings)
    if (s > 0.0) positive.push_back(s);
  return positive;
}

}  // namespace

std::vector<TreeRow> RoadTreeRows(const AcGePoint3d& a, const AcGePoint3d& b, bool junctionAtA, bool junctionAtB,
                                  double leftWidth, double rightWidth, double offset, double setback) {
  AcGePoint3d from = Flat(a), to = Flat(b);
  if (2.0 * setback > from.distanceTo(to)) return {};
  if (junctionAtA) from += UnitXY(from, to) * setback;
  if (junctionAtB) to += UnitXY(to, from) * setback;
  const AcGeVector3d u = UnitXY(from, to);
  // The direction turned a quarter counterclockwise. For a road from (0,0) to (100,0) with a
  // junction at its start only, widths 7, offset 1 and setback 10, the rows run from (10,8) to
  // (100,8) and from (10,-8) to (100,-8).
  const AcGeVector3d left(-u.y, u.x, 0.0);
  const AcGeVector3d l = left * (leftWidth + offset), r = left * -(rightWidth + offset);
  return {{from + l, to + l}, {from + r, to + r}};
}

std::vector<AcGePoint3d> TreeRowPoints(const AcGePoint3d& start, const AcGePoint3d& end,
                                       const std::vector<double>& spacings) {
  const double length = start.distanceTo(end);
  if (length < 1e-9) return {start};
  std::vector<AcGePoint3d> points = {start};
  const std::vector<double> steps = PositiveSpacings(spacings);
  if (!korvelPieceCount(length, steps)) return {};
  const AcGeVector3d d = (end - start) / length;
  double at = 0.0;
  // The emptiness test also protects the modulo, which has no divisor without steps.
  for (size_t k = 0; !steps.empty(); k = (k + 1) % steps.size()) {
    at += steps[k];
    // The tolerance keeps a tree landing on the end from being planted twice: length 10 with
    // spacing 5 gives 0, 5, 10, and with spacing 4 gives 0, 4, 8, 10.
    if (at >= length - 1e-9) break;
    points.push_back(start + d * at);
  }
  points.push_back(end);
  return points;
}

std::vector<double> TreeDistancesAlongCurve(double length, double setback, const std::vector<double>& spacings) {
  std::vector<double> distances;
  if (setback > length) return distances;
  const std::vector<double> steps = PositiveSpacings(spacings);
  if (!korvelPieceCount(length - 2 * setback, steps)) return distances;
  distances.push_back(setback);
  double at = setback;
  // The condition looks at the previous tree, so the last one may stand inside the far setback.
  // Length 100, setback 10 and spacing 30 give 10, 40, 70 and 100, since 70 is still within 90.
  for (size_t k = 0; !steps.empty() && at <= length - setback; k = (k + 1) % steps.size()) {
    at += steps[k];
    if (at <= length) distances.push_back(at);
  }
  return distances;
}
