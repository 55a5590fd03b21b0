#pragma once
// The plane geometry of fillets and chamfers at the corner where two straight pieces meet, worked from the x
// and y of points of one coordinate system (the current UCS); every point made here has z 0. The quarter turn
// is the constant 1.5707963 the corner rules are stated with.
#include "ge/point3d.h"
#include "rx/array.h"

inline constexpr double kCornerQuarterTurn = 1.5707963;

// The x-y angle of the vector from `from` to `to`, 0 to 2π (0 for equal points).
double PlaneAngle(const AcGePoint3d& from, const AcGePoint3d& to);

// Where the unbounded lines a1a2 and b1b2 cross; false when they are parallel or a line has no length.
bool CrossingOfLines(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2,
                     AcGePoint3d& point);

// Whether the unbounded line a1a2 meets the segment b1b2.
bool LineMeetsSegment(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1, const AcGePoint3d& b2);

// The point of the segment ab nearest to p.
AcGePoint3d NearestOnSegment(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p);

// The end of a line that stays when the line is cut or stretched to its corner: with the corner outside the
// line (both ends seen from it at angles closer than `sameRay`), the end farther from it; otherwise the end on
// the side of the near point (the point of the line nearest the pick).
AcGePoint3d KeptLineEnd(const AcGePoint3d& corner, const AcGePoint3d& start, const AcGePoint3d& end,
                        const AcGePoint3d& nearPoint, double sameRay);

// The same rule for a polyline segment from a to b: true when a stays (and b moves), false when b stays.
bool IsSegmentStartKeptByPick(const AcGePoint3d& corner, const AcGePoint3d& a, const AcGePoint3d& b,
                              const AcGePoint3d& nearPoint);

// The point `distance` from the corner in the direction of `toward`.
AcGePoint3d PointAlong(const AcGePoint3d& corner, const AcGePoint3d& toward, double distance);

// A fillet arc: its centre, radius and the points where it touches the two pieces.
struct FilletArc {
  AcGePoint3d centre;
  double radius = 0.0;
  AcGePoint3d tangent1;
  AcGePoint3d tangent2;
};

// The fillet of radius |radius| in the corner between the segments corner–keep1 and corner–keep2: each
// segment moved by the radius to the side where its moved line meets the other segment, the centre where the
// two moved segments cross, the tangent points the centre's feet on the segments. False when the moved
// segments do not cross (the radius does not fit on them).
bool FilletInCorner(const AcGePoint3d& corner, const AcGePoint3d& keep1, const AcGePoint3d& keep2, double radius,
                    FilletArc& arc);

// The fillet of radius |radius| between the unbounded lines p0p1 and ab (each moved to the side where it meets
// the other piece, p0p1 tested against the segment ab and ab against the segment p0p1); the tangent points are
// the centre's feet on the unbounded lines. False when the moved lines are parallel.
bool FilletBetweenLines(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& a, const AcGePoint3d& b,
                        double radius, FilletArc& arc);

// The start and end angles of the arc drawn counter-clockwise: from tangent 1 to tangent 2, swapped when that
// arc does not face the corner (the segment from the corner to the centre misses it).
void FilletArcAngles(const FilletArc& arc, const AcGePoint3d& corner, double& startAngle, double& endAngle);

// The size of the bulge of the fillet arc from tangent 1 to tangent 2: its sagitta over half its chord
// (0 when the chord vanishes). Its sign is the caller's.
double FilletBulge(const FilletArc& arc);

// Polylines as vertex lists: the segment k (from 1) that the point lies inside, between vertex k − 1 and k
// (vertex 0 for the closing segment n of a closed polyline). 0 when the point is a vertex or on no segment.
int SegmentHoldingPoint(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges, bool closed,
                        const AcGePoint3d& point);
