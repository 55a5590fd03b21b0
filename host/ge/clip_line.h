#pragma once
// The part of a straight line that a box holds (the Liang-Barsky method).
#include "ge/point2d.h"

namespace korvel {

// The points from + along * t for t in [t0, t1] make the line: a segment
// from 0 to 1, a ray from 0 to infinity, an unbounded line over every t.
// Narrows [t0, t1] to the part inside the box from `min` to `max`; false
// when no part is inside, or when what is left is not a finite range (a
// line that does not move).
bool clipLineToBox(const AcGePoint2d& from, const AcGeVector2d& along, double& t0, double& t1, const AcGePoint2d& min,
                   const AcGePoint2d& max);

}  // namespace korvel
