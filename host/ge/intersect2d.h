#pragma once
// Intersections of plane curves for the drawing's intersectWith.
//
// Each operand may be extended: a segment or ray to its unbounded line, a
// circular arc to its full circle, an elliptical arc to its full ellipse;
// splines and composite curves are never extended. On an extension a point's
// parameter is its parameter on the carrier (beyond the ends of a line, the
// angle in [startAng, startAng + 2π) of an arc or ellipse).
//
// Every test of a point is made within the caller's tolerance or the
// rounding of the two curves' coordinates, whichever is coarser
// (AcGeNumeric::meetingTolerance), so that curves that cross at the origin
// cross wherever a drawing places them. Results are deduplicated (points
// closer than that are one) and sorted along the first operand: by its
// parameter, then by the second's.
// Lines with circles, circles and ellipses are solved in closed form; pairs
// with splines numerically (sign changes of one curve's implicit form along
// the other, or subdivision and Newton steps for two splines). Curves on one
// carrier (collinear segments, arcs of one circle) report the ends of each
// that lie on the other: where they overlap or touch end to end.
#include "ge/curve2d.h"

struct AcGeCurveHit2d {
  AcGePoint2d point;
  double paramA = 0.0;  // on the first operand
  double paramB = 0.0;  // on the second
};
using AcGeCurveHit2dArray = AcArray<AcGeCurveHit2d>;

namespace AcGeIntersect {

// The points two curves share; returns how many.
int curves(const AcGeCurve2d& a, bool extendA, const AcGeCurve2d& b, bool extendB, AcGeCurveHit2dArray& hits,
           const AcGeTol& tol = AcGeContext::gTol);
// The same as points only, in the same order.
int curves(const AcGeCurve2d& a, bool extendA, const AcGeCurve2d& b, bool extendB, AcGePoint2dArray& points,
           const AcGeTol& tol = AcGeContext::gTol);

// The two-point form of the curve classes' intersectWith: the first two
// points of curves(a, false, b, false), how many there were (at most 2).
bool firstTwo(const AcGeCurve2d& a, const AcGeCurve2d& b, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
              const AcGeTol& tol = AcGeContext::gTol);

// True when the point lies on the curve (or, when extend, on its extension),
// with its parameter there.
bool onCurve(const AcGeCurve2d& c, bool extend, const AcGePoint2d& point, double& param, const AcGeTol& tol = AcGeContext::gTol);

// True for the kinds that extend (lines, rays, segments, arcs, ellipses).
bool isExtendable(const AcGeCurve2d& c);

}  // namespace AcGeIntersect
