#pragma once
// Bulge arithmetic of polyline segments. The bulge of a segment from p1 to
// p2 is tan(θ/4), θ the included angle of its arc, positive when the arc
// turns counter-clockwise; 0 is a straight segment. A positive bulge puts the
// arc to the right of p1 → p2.
#include <vector>

#include "ge/arrays.h"
#include "ge/circarc2d.h"
#include "ge/nurbCurve2d.h"
#include "ge/polyVertex2d.h"

namespace AcGeBulge {

// Bulges below this in absolute value draw as straight segments.
constexpr double kStraight = 1e-10;

inline bool isStraight(double bulge) { return bulge > -kStraight && bulge < kStraight; }
double fromSweep(double sweep);
// The signed included angle, 4·atan(bulge), in (−2π, 2π).
double sweep(double bulge);
AcGePoint2d center(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge);
double radius(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge);
// The point of the arc halfway between its ends (the chord's midpoint for a
// straight segment).
AcGePoint2d midPoint(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge);
double arcLength(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge);
// The bulge of the arc from start through mid to end (0 when collinear).
double fromThreePoints(const AcGePoint2d& start, const AcGePoint2d& mid, const AcGePoint2d& end);
// The bulge that makes the arc's tangent at p1 run along `tangent`.
double fromStartTangent(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGeVector2d& tangent);

// The shoelace term (x1·y2 − x2·y1) / 2 of a chord.
double chordArea(const AcGePoint2d& p1, const AcGePoint2d& p2);
// The signed area between the arc and its chord: positive for a positive
// bulge (the region lies to the right of p1 → p2).
double segmentArea(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge);
// The signed area of the outline through the vertices (bulge i on the
// segment from vertex i to i + 1, missing bulges 0), closed back to the first
// vertex by its closing segment when `closed`, else by a straight chord.
// Positive for a counter-clockwise outline.
double area(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, bool closed);
// The length of the outline (with its closing segment when closed).
double length(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, bool closed);
// The box of one segment.
AcGeExtents2d extents(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge);
// The outline a segment covers drawn `startWidth` wide at p1 and `endWidth`
// wide at p2, its width changing evenly along it: the side to the left of
// p1 → p2 from p1 to p2, then the right side back. A straight segment's is
// the quadrilateral between the cross lines at its ends (a triangle where a
// width is 0); an arc's runs along both sides of it in `pieces` equal turns.
// Empty for a segment of no length.
std::vector<AcGePoint2d> band(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge, double startWidth,
                              double endWidth, int pieces);
// The outline (with its closing segment when closed) as one rational curve of
// degree 2 through its lines and arcs exactly, so that any affine map of its
// control points draws the outline's image: an arc in pieces of at most a
// quarter turn, each piece a span of its own, every inner knot doubled so
// that the curve passes through each vertex. Segments of no length are left
// out; an outline of none gives an invalid curve.
AcGeNurbCurve2d nurbs(const AcGePolyVertex2dArray& outline, bool closed);

}  // namespace AcGeBulge
