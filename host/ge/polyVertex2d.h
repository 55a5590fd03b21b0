#pragma once
// A vertex of a polyline outline: its point and the bulge of the segment
// that starts there.
#include "ge/arrays.h"

struct AcGePolyVertex2d {
  AcGePoint2d point;
  double bulge = 0.0;
};
using AcGePolyVertex2dArray = AcArray<AcGePolyVertex2d>;
