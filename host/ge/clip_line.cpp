#include "ge/clip_line.h"

#include <algorithm>
#include <cmath>

namespace korvel {

bool clipLineToBox(const AcGePoint2d& from, const AcGeVector2d& along, double& t0, double& t1, const AcGePoint2d& min,
                   const AcGePoint2d& max) {
  const double p[4] = {-along.x, along.x, -along.y, along.y};
  const double q[4] = {from.x - min.x, max.x - from.x, from.y - min.y, max.y - from.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return std::isfinite(t0) && std::isfinite(t1);
}

}  // namespace korvel
