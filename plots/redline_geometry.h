#pragma once
// The plane geometry of the red-line set-back: an outline as a vertex list with one bulge per vertex (bulge i
// on the segment from vertex i to i + 1, the last one on the closing segment of a closed outline), one edge
// of it moved inward, the arcs beside that edge kept on their circles and the vertices the moved edge cut off
// dropped. Only x and y count; z of the points made here is 0.
#include "ge/point3d.h"
#include "rx/array.h"

struct OutlinePath {
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  bool closed = true;
};

// The plan of one edge moved: the outline with the edge's ends moved and the neighbouring bulges recomputed,
// and the vertex indices removed from it afterwards, one after another (each index counted on the list left
// by the removals before it).
struct EdgeSetBack {
  OutlinePath moved;
  AcArray<int> removals;
};

enum class SetBackStatus {
  kUnchanged,       // the point is no inner point of an edge, or the outline has fewer than three vertices
  kChanged,         // the plan holds the new outline
  kCannotProcess,   // the moved edge's line does not cross the outline exactly twice ("\n无法处理!")
};

// The bulge of the arc from `start` to `newEnd` on the circle of the arc from `start` to `oldEnd` with
// `bulge`, negative when `bulge` is: the sagitta at the chord's midpoint over the half chord. 0 when the
// perpendicular through the new chord's midpoint meets the old arc on the arc's side of the chord nowhere.
double RecomputeArcBulge(AcGePoint3d start, AcGePoint3d oldEnd, double bulge, AcGePoint3d newEnd);

// Segment index + 1 of the first segment whose chord holds the point strictly between its ends (the closing
// segment from the last vertex to the first counted too); -1 when none.
int FindSegmentThroughPoint(AcGePoint3d point, const AcArray<AcGePoint3d>& points);

// Drops the vertices between a moved edge's end and the farther segment its line crossed: for p0 and then p1,
// with i the first vertex equal to the point and j = FindSegmentThroughPoint of it, vertex j is removed i - j
// times when i > j, vertex i + 1 is removed j - 1 - i times when i < j. The indices removed are appended to
// `removals` in order.
void RemoveCutOffVertices(AcGePoint3d p0, AcGePoint3d p1, OutlinePath& path, AcArray<int>& removals);

// Parity of the crossings of a ray from the point in direction (-1.05, -1.1), and when that says outside, of
// one in direction (1.12, 1.11), with the outline's segments.
bool PointInOutline(const OutlinePath& path, AcGePoint3d point);

// The crossings of the unbounded line through a and b with the outline's segments, equal points once, in the
// order of the line from a towards b.
AcArray<AcGePoint3d> CrossingsOfLine(const OutlinePath& path, AcGePoint3d a, AcGePoint3d b);

// Moves the edge through `point` (an inner point of one of its segments) inward by `distance` (not negative):
// inward is the side on which the point moved by a fifth of the distance lies inside the outline. An outline
// closed by repetition (last vertex equal to the first) moves its repeated vertex with vertex 0.
SetBackStatus PlanEdgeSetBack(const OutlinePath& path, AcGePoint3d point, double distance, EdgeSetBack& plan);

// The plan's outline after its removals.
OutlinePath ApplyRemovals(const EdgeSetBack& plan);
