#pragma once
// Plan angles: directions in the XY plane measured counter-clockwise from
// the X axis, in [0, 2π).
#include "ge/point3d.h"

namespace AcGeAngle {

double normalize(double angle);
double of(const AcGePoint2d& from, const AcGePoint2d& to);
// The XY angle of the direction, heights ignored.
double of(const AcGePoint3d& from, const AcGePoint3d& to);
// The point at the distance from base in the XY direction of the angle
// (same height).
AcGePoint3d polar(const AcGePoint3d& base, double angle, double distance);

}  // namespace AcGeAngle
