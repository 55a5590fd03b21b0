#pragma once
// The railway symbol's geometry along a centre line of straight and arc
// segments (a vertex list with polyline bulges): where the filled blocks
// start and end, and the course of the centre line between two distances.
#include <vector>

#include "ge/point3d.h"
#include "rx/array.h"

// The division points' distances: 0, S, 2S, ... up to the length (a
// distance beyond the end gives none). None for an interval that does not
// advance, or for more points than a drawing holds (ed/piece_count.h).
std::vector<double> RailDivisions(double length, double spacing);

// The length of the vertex list's course (open: no closing segment).
double CourseLength(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges);

// The bulge of the part of an arc segment of bulge `bulge` that covers the
// share `share` (0..1) of its angle.
double RailPieceBulge(double bulge, double share);

// The piece of the course from distance `from` to distance `to`: its start,
// every vertex passed on the way, its end, and the bulge of each piece
// segment (0 for the last point), arcs keeping their curvature.
void BuildRailPiece(const AcArray<AcGePoint3d>& vertices, const AcArray<double>& bulges, double from, double to,
                    AcArray<AcGePoint3d>& points, AcArray<double>& pieceBulges);
