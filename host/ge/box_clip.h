#pragma once
// Where a line of the plane runs inside a box: the stretch of its parameter
// within the box's bounds in x and in y at once (the slabs of the box).
#include <algorithm>
#include <utility>

#include "ge/boxtree.h"
#include "ge/point2d.h"
#include "ge/vector2d.h"

namespace korvel {

// Narrows [t0, t1] to the parameters t for which base + t·along lies in the
// box, its sides included; false when none does.
inline bool clipToBox(const AcGePoint2d& base, const AcGeVector2d& along, const Box2d& box, double& t0,
                      double& t1) {
  const double from[2] = {base.x, base.y}, step[2] = {along.x, along.y};
  const double low[2] = {box.x0, box.y0}, high[2] = {box.x1, box.y1};
  for (int axis = 0; axis < 2; ++axis) {
    if (step[axis] == 0.0) {
      if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
      continue;
    }
    double enter = (low[axis] - from[axis]) / step[axis], leave = (high[axis] - from[axis]) / step[axis];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace korvel
