#pragma once
// Intersections of space curves for the drawing's intersectWith, with the
// extend rules, point order and tolerance of AcGeIntersect::curves for plane
// curves.
//
// Curves in one plane are met in that plane's coordinates. A line that
// crosses the plane of a planar curve meets it where it pierces the plane;
// two planar curves in different planes meet on the line the planes share.
// Composite curves (polylines) are met piece by piece and never extended.
// Curves in no plane (twisted splines) are met numerically: the nearest
// points of fine polylines refined by Newton steps; an extended line or arc
// takes part there as its stretch across the other curve's extents.
#include "ge/curve3d.h"
#include "ge/plane.h"

struct AcGeCurveHit3d {
  AcGePoint3d point;
  double paramA = 0.0;
  double paramB = 0.0;
};
using AcGeCurveHit3dArray = AcArray<AcGeCurveHit3d>;

namespace AcGeIntersect {

int curves(const AcGeCurve3d& a, bool extendA, const AcGeCurve3d& b, bool extendB, AcGeCurveHit3dArray& hits,
           const AcGeTol& tol = AcGeContext::gTol);
int curves(const AcGeCurve3d& a, bool extendA, const AcGeCurve3d& b, bool extendB, AcGePoint3dArray& points,
           const AcGeTol& tol = AcGeContext::gTol);
// The same within `tol` as it is given: for a caller that meets many pairs
// of curves and has made it no finer than AcGeNumeric::meetingTolerance of
// each pair from the rounding of each curve, worked out once.
int curvesWithin(const AcGeCurve3d& a, bool extendA, const AcGeCurve3d& b, bool extendB, AcGeCurveHit3dArray& hits,
                 const AcGeTol& tol);

// The crossings of the two curves as seen along the plane's normal (both
// projected onto the plane), reported as points of the first curve with its
// parameters (the second's parameter is that of its matching point). Arcs
// and ellipses tilted against the plane take part as they are, unextended;
// points that coincide in the projection are reported once.
int projected(const AcGeCurve3d& a, bool extendA, const AcGeCurve3d& b, bool extendB, const AcGePlane& plane, AcGeCurveHit3dArray& hits,
              const AcGeTol& tol = AcGeContext::gTol);

}  // namespace AcGeIntersect
