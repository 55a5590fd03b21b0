#pragma once
// Intersections of the unbounded carriers of straight and circular curves:
// lines (o + t·v) and full circles. Callers bound the results to their own
// intervals. A touching pair (within the point tolerance) gives one point.
#include "ge/point2d.h"

namespace AcGeCarrier {

// Parameters t on the first line and s on the second of their crossing;
// false when parallel (or coincident).
bool lineLine(const AcGePoint2d& o1, const AcGeVector2d& v1, const AcGePoint2d& o2, const AcGeVector2d& v2, double& t, double& s,
              const AcGeTol& tol = AcGeContext::gTol);

// Line parameters of the points where the line meets the circle, ascending;
// returns how many (0, 1 or 2).
int lineCircle(const AcGePoint2d& o, const AcGeVector2d& v, const AcGePoint2d& center, double radius, double t[2],
               const AcGeTol& tol = AcGeContext::gTol);

// Points where two circles meet: 0 for concentric or apart, 1 when they
// touch, else 2 (the one to the left of centre1 → centre2 first).
int circleCircle(const AcGePoint2d& c1, double r1, const AcGePoint2d& c2, double r2, AcGePoint2d p[2],
                 const AcGeTol& tol = AcGeContext::gTol);

}  // namespace AcGeCarrier
