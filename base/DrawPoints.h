#pragma once
// Points of the outline-drawing inputs: ads points as geometry points, and the direction and polar
// point between UCS points as the editor computes them.
#include "ed/geomutil.h"
#include "ge/point3d.h"

namespace DrawPoints {

inline AcGePoint3d pointOf(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

inline double angleOf(const AcGePoint3d& from, const AcGePoint3d& to) {
  ads_point a = {from.x, from.y, from.z};
  ads_point b = {to.x, to.y, to.z};
  return acutAngle(a, b);
}

inline AcGePoint3d polar(const AcGePoint3d& from, double angle, double distance) {
  ads_point a = {from.x, from.y, from.z}, out;
  acutPolar(a, angle, distance, out);
  return pointOf(out);
}

}  // namespace DrawPoints
