#pragma once
// The geometry of a pergola along a path: the two beam strips beside it and the cross bars laid over it.
// Pure functions over points in the world's XY plane (bars carry the pergola height as z).
#include <array>

#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "rx/array.h"

// One segment of the path: straight when |bulge| < 1e-6, else an arc.
struct PergolaSegment {
  AcGePoint3d start, end;
  double bulge = 0.0;
};

double SegmentLength(const PergolaSegment& segment);
// The point `distance` along the segment from its start.
AcGePoint3d PointAlongSegment(const PergolaSegment& segment, double distance);
// The unit vector across the segment at the point `distance` along it, pointing to the left of the
// drawing direction (towards the centre of an arc turning left, away from that of an arc turning right).
AcGeVector3d LeftAcrossSegment(const PergolaSegment& segment, double distance);

// The points on the left and the right of the path's first segment at its middle, one unit of its half
// chord away: the sides the beams are offset towards.
void PergolaSidePoints(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges, AcGePoint3d& left,
                       AcGePoint3d& right);

// The closed outline of a beam strip between the path's offsets `inner` and `outer` (same side): the inner
// offset forward, then the outer one backward with its arcs turned round.
void PergolaBeamOutline(const AcArray<AcGePoint3d>& inner, const AcArray<double>& innerBulges,
                        const AcArray<AcGePoint3d>& outer, const AcArray<double>& outerBulges,
                        AcArray<AcGePoint3d>& points, AcArray<double>& bulges);

// The rectangle of a bar from end1 to end2, halfWidth to each side of that line.
std::array<AcGePoint3d, 4> PergolaBar(AcGePoint3d end1, AcGePoint3d end2, double halfWidth);
