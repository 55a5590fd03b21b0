#pragma once
// Offsets of plane curves and polyline outlines (OFFSET, getOffsetCurves).
// A positive distance offsets to the right of the direction of travel: a
// counter-clockwise arc or outline grows, a clockwise one shrinks; a
// negative distance offsets to the left.
#include "ge/circarc2d.h"
#include "ge/lineseg2d.h"
#include "ge/polyVertex2d.h"

namespace AcGeOffset {

AcGeLineSeg2d lineSeg(const AcGeLineSeg2d& seg, double distance);
// False when the radius would not stay positive.
bool arc(const AcGeCircArc2d& arc, double distance, AcGeCircArc2d& result, const AcGeTol& tol = AcGeContext::gTol);

// The offset of a polyline outline. Each segment is offset on its own;
// neighbours meet where their lines or circles cross at inner corners and
// where two straight segments' extensions meet at outer corners; an outer
// corner at an arc is rounded by an arc about the vertex. A segment that
// the trimming reverses or an arc whose radius vanishes is left out and its
// neighbours are joined past it. Closed outlines stay closed (no repeated
// last vertex). False when nothing is left.
bool polyline(const AcGePolyVertex2dArray& vertices, bool closed, double distance, AcGePolyVertex2dArray& result,
              const AcGeTol& tol = AcGeContext::gTol);

// Points of the offset of any curve (point + distance · right normal),
// sampled so that the chords of the base curve stay within approxEps; for
// curves whose offset is no curve of the same kind (ellipses, splines).
void sampled(const AcGeCurve2d& curve, double distance, double approxEps, AcGePoint2dArray& points);

}  // namespace AcGeOffset
