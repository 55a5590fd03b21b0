#pragma once
// The outline of a wide polyline of straight segments: its left and right band edges, walked in the direction
// of travel, with mitred corners where neighbouring edges meet. Only x and y take part; every point made here
// lies at z = 0.
//
// Vertex k carries the start width s(k) and end width e(k) of the segment from vertex k to k + 1. A point is
// offset by a width w along a unit normal n as P + (w / 2) n; normals are the segment direction turned a
// quarter turn (left) or back (right), and a segment of zero length has a zero normal.
#include "ge/arrays.h"
#include "ge/point3d.h"

// The two-vertex band: each side gets its start and its end point.
void OutlineSingleSegment(const AcGePoint3d& p0, const AcGePoint3d& p1, double startWidth, double endWidth,
                          AcGePoint3dArray& left, AcGePoint3dArray& right);
// The start points of both sides, then the first corner on each side where the edge of segment 0 meets the
// edge of segment 1 (nothing for parallel edges).
void OutlineFirstSegment(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, double s0, double e0,
                         double s1, double e1, AcGePoint3dArray& left, AcGePoint3dArray& right);
// One further corner per side: the edge leaves the side's last point parallel to segment k (pk to pk1) and
// meets the edge of segment k + 1 at that segment's start width s1 (the taper of segment k plays no part).
void OutlineMiddleSegment(const AcGePoint3d& pk, const AcGePoint3d& pk1, const AcGePoint3d& pk2, double s1,
                          AcGePoint3dArray& left, AcGePoint3dArray& right);
// The end points of both sides, offset by the last segment's end width.
void OutlineLastSegment(const AcGePoint3d& before, const AcGePoint3d& last, double endWidth, AcGePoint3dArray& left,
                        AcGePoint3dArray& right);

// The closed outline of the band: the left side, then the right side backwards, where of two neighbouring
// points that are equal the first is dropped (the last and the first point are not compared). Empty for fewer
// than two vertices; a missing width counts as 0.
void BuildPlineOutline(const AcGePoint3dArray& vertices, const AcGeDoubleArray& startWidths,
                       const AcGeDoubleArray& endWidths, AcGePoint3dArray& outline);

// True when a bulge of the list marks an arc segment (|bulge| above 1e-6).
bool HasArcSegment(const AcGeDoubleArray& bulges);
