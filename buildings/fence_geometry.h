#pragma once
// The geometry of walls, piers and gates: where piers stand along a wall, how a gate cuts a wall into
// pieces and where its two posts go. Pure functions over points in the world's XY plane.
#include <utility>
#include <vector>

#include "ge/point3d.h"
#include "rx/array.h"

// A polyline's vertices with the bulge of the segment each one starts.
struct FencePath {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  bool closed = false;
};

using FenceSegment = std::pair<AcGePoint3d, AcGePoint3d>;

// Where the point lies on the path: k + 1 strictly inside segment k, -k on vertex k; 0 when off the path.
int LocateOnFencePath(const FencePath& path, AcGePoint3d point);

// The piers of a wall standing at the given points: each runs `length` to the right of the wall's direction
// there, which is that of the segment the point lies in, or between the neighbouring pier points when the
// point is on a vertex.
std::vector<FenceSegment> PlanFencePiers(const FencePath& wall, const AcArray<AcGePoint3d>& pierPoints, double length);

// A gate cut into a wall between two points on it.
struct FenceGateCut {
  AcGePoint3d left, right;             // the posts' points, in the wall's direction
  std::vector<FencePath> pieces;       // what remains of the wall: open paths
  std::vector<FenceSegment> openings;  // the spans of the wall inside the gate, where piers go
};

// The cut for posts at `a` and `b`; nothing when either point is not strictly inside a segment of the wall.
// A cut arc segment keeps its curve: each remaining part gets the bulge of its own share of the arc. A
// closed wall leaves one piece running from the later post round to the earlier.
bool PlanFenceGate(const FencePath& wall, AcGePoint3d a, AcGePoint3d b, FenceGateCut& cut);

// The two gate posts, each `length` long across the line from `left` to `right`.
std::pair<FenceSegment, FenceSegment> PlanGatePosts(AcGePoint3d left, AcGePoint3d right, double length);
