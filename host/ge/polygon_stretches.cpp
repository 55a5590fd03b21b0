#include "ge/polygon_stretches.h"

#include <algorithm>
#include <cmath>

namespace AcGePolygon {

std::optional<AcGePoint2d> lineCrossing(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& base,
                                        const AcGeVector2d& along) {
  const AcGeVector2d across = along.perpVector();
  const double da = (a - base).dotProduct(across), db = (b - base).dotProduct(across);
  if ((da > 0.0) == (db > 0.0)) return std::nullopt;
  return a + (b - a) * (da / (da - db));
}

std::vector<std::pair<double, double>> stretchesWithin(const std::vector<AcGePoint2d>& polygon,
                                                       const AcGePoint2d& base, const AcGeVector2d& along, double t0,
                                                       double t1, bool outside) {
  const double squared = along.dotProduct(along);
  // Where the line crosses the edges; it lies inside from the first to the
  // second, from the third to the fourth, ...
  std::vector<double> bounds;
  if (squared > 0.0) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      const std::optional<AcGePoint2d> at = lineCrossing(polygon[i], polygon[(i + 1) % polygon.size()], base, along);
      if (at) bounds.push_back((*at - base).dotProduct(along) / squared);
    }
  }
  std::sort(bounds.begin(), bounds.end());
  if (bounds.size() % 2) bounds.pop_back();
  if (outside) {
    bounds.insert(bounds.begin(), -INFINITY);
    bounds.push_back(INFINITY);
  }
  std::vector<std::pair<double, double>> stretches;
  for (size_t k = 0; k + 1 < bounds.size(); k += 2) {
    const double from = std::max(bounds[k], t0), to = std::min(bounds[k + 1], t1);
    if (from < to || (t0 == t1 && from == to)) stretches.emplace_back(from, to);
  }
  return stretches;
}

}  // namespace AcGePolygon
