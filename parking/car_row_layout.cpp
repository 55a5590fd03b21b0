/*
 * Works out where cars stand in a row, how they are turned and what outline they cover, as pure
 * calculation without opening the drawing. Stations come first, as distances along the curve with
 * a row index; once those are points, rotations follow from neighbouring points and an outline
 * from one centre and rotation. Settings angles are degrees, results are radians.
 */
#include "parking/car_row_layout.h"

#include <algorithm>
#include <cmath>

#include "ed/piece_count.h"
#include "parking/park_geometry.h"

using park::Dir;
using park::kPi;

namespace {

constexpr double kStep = 1e-9;

double Radians(double degrees) { return degrees * kPi / 180; }

bool IsMultipleOf180(double degrees) { return std::fabs(std::sin(Radians(degrees))) < 1e-9; }

}  // namespace

double CarHalfFootprint(const CarRow& row) {
  if (IsMultipleOf180(row.angle)) return row.length / 2;
  if (row.angle == 90) return row.width / 2;
  return std::fabs(row.width / 2 / std::sin(Radians(row.angle)));
}

double CarRowHalfDepth(const CarRow& row) {
  if (row.angle == 0) return row.width / 2;
  if (row.angle == 90) return row.length / 2;
  return std::sqrt(row.width * row.width + row.length * row.length) * std::sin(Radians(row.angle)) / 2;
}

std::vector<CarStation> PlanCarStations(const std::vector<CarRow>& rows, double startDist, double limit) {
  std::vector<CarStation> stations;
  if (rows.empty()) return stations;
  // A row of more stations than a drawing holds gets none; a row with a car that does not advance ends there.
  std::vector<double> advances;
  // The sum matches what the loop below steps for one car: length 2.5 at 0 degrees with interval 1
  // advances 2.5 + 0.5 = 3.
  for (const CarRow& row : rows) advances.push_back(2 * CarHalfFootprint(row) + row.interval / 2);
  const bool ends = std::any_of(advances.begin(), advances.end(), [](double advance) { return advance <= kStep; });
  if (!ends && !korvelPieceCount(limit - startDist, advances)) return stations;
  int k = 0;
  // With that single row, start 0 and limit 6, cars stand at 1.25 and 4.25; from 5.5 another half
  // footprint would reach 6.75, so the loop ends.
  for (double s = startDist; s < limit;) {
    const CarRow& row = rows[k];
    const double h = CarHalfFootprint(row);
    if (2 * h + row.interval / 2 <= kStep) break;
    s += h;
    if (s + h > limit) break;
    stations.push_back({s, k});
    s += h;
    if (s + h > limit) break;
    s += row.interval / 2;
    k = (k + 1) % static_cast<int>(rows.size());
  }
  return stations;
}

std::vector<double> CarRotations(const AcGePoint2dArray& places, const std::vector<double>& angles) {
  std::vector<double> rotations;
  const int n = places.length();
  for (int m = 0; m < n; ++m) {
    // Angles are reused in turn when there are fewer of them than places; an empty list counts as
    // 0.
    double r = angles.empty() ? 0.0 : Radians(angles[m % angles.size()]);
    if (n >= 2) {
      const AcGePoint2d from = m + 1 < n ? places[m] : places[m - 1];
      const AcGePoint2d to = m + 1 < n ? places[m + 1] : places[m];
      r += park::SideAngle(from, to);
    }
    rotations.push_back(r);
  }
  return rotations;
}

// Corners run counter-clockwise: centre (0, 0), angle 0, length 4 and width 2 give (2, 1), (-2,
// 1), (-2, -1) and (2, -1), within the rounding of kPi.
AcGePoint2dArray CarStallCorners(const AcGePoint2d& centre, double angle, double length, double width) {
  const AcGePoint2d m = centre + length / 2 * Dir(angle);
  const AcGePoint2d k1 = m + width / 2 * Dir(angle + kPi / 2);
  const AcGePoint2d k2 = k1 + length * Dir(angle + kPi);
  const AcGePoint2d k3 = k2 + width * Dir(angle - kPi / 2);
  AcGePoint2dArray corners;
  corners.append(k1);
  corners.append(k2);
  corners.append(k3);
  corners.append(k3 + length * Dir(angle));
  return corners;
}
