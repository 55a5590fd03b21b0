#pragma once
// Where the closing lines of a road colour fill run: from the centre line's ends to the carriageway edges, and
// between the ends of two neighbouring edges. Pure functions of the vertices; an edge is its vertex list, of
// which only the first and last vertex count.
#include <vector>

#include "ge/point3d.h"
#include "rx/array.h"

struct FillSegment {
  AcGePoint3d start;
  AcGePoint3d end;
};

// From the point to the edge's first vertex, then to its last; none for an edge of fewer than two vertices.
std::vector<FillSegment> EdgeEndSegmentsFromPoint(const AcGePoint3d& point, const AcArray<AcGePoint3d>& edge);
// The two lines joining the ends of edges a and b, pairing a's first vertex with the nearer end of b (b's last
// vertex when both are equally near); none when either edge has fewer than two vertices.
std::vector<FillSegment> JoinEdgeEndSegments(const AcArray<AcGePoint3d>& a, const AcArray<AcGePoint3d>& b);
// For each of the two carriageway edges in turn: the centre line's start to the edge end nearer to it (the last
// vertex when both are equally near) and the centre line's end to the other end. An edge of fewer than two
// vertices stops the list there.
std::vector<FillSegment> CarriagewayEndSegments(const AcGePoint3d& start, const AcGePoint3d& end,
                                                const AcArray<AcGePoint3d>& left, const AcArray<AcGePoint3d>& right);
// Whether a sidewalk edge lies on the side of `first` of the road between the two carriageway edges: the line
// through the midpoints of their first and of their last vertices, extended both ways, does not meet the
// segment from first's first vertex to the sidewalk's first vertex. False when any edge has fewer than two
// vertices.
bool SidewalkBesideFirst(const AcArray<AcGePoint3d>& left, const AcArray<AcGePoint3d>& right,
                         const AcArray<AcGePoint3d>& first, const AcArray<AcGePoint3d>& sidewalk);
