#pragma once
// Regions of the plane bounded by curves: the planar arrangement of straight
// and circular pieces, the closed outlines it traces, and which of them
// enclose a point. This is what boundary tracing and hatching stand on.
//
// Every curve is first turned into pieces: line segments and circular arcs
// (bulge form, as in polylines) as they are, other curves as chords. The
// arrangement splits the pieces where they meet (ends within `tol` of another
// piece included), drops dangling stretches, and walks its faces: bounded
// faces run counter-clockwise, the outside of each connected part clockwise.
#include <optional>
#include <vector>

#include "ge/arrays.h"
#include "ge/curve2d.h"

namespace AcGeBoundary {

// A straight segment (bulge 0) or a circular arc from start to end.
struct Piece {
  AcGePoint2d start, end;
  double bulge = 0.0;
  int source = -1;  // what the piece came from (an index the caller chose)
};

// A closed outline: bulge i belongs to the segment from vertex i to vertex
// i + 1, the last one closing back to vertex 0. area is signed, positive
// counter-clockwise. sources lists the pieces' sources along it, each once.
struct Loop {
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  double area = 0.0;
  std::vector<int> sources;
};

struct Region {
  Loop outer;                 // counter-clockwise
  std::vector<Loop> islands;  // counter-clockwise, outside each other
};

// Appends the curve's pieces: a segment or arc as itself, a composite curve
// piece by piece, any other curve as chords within approxEps of it.
void appendPieces(const AcGeCurve2d& curve, double approxEps, int source, std::vector<Piece>& pieces);
// The pieces of a polyline outline (bulge per vertex, missing ones 0).
void appendPolylinePieces(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges, bool closed, int source,
                          std::vector<Piece>& pieces);

// The smallest closed outline of the arrangement around the point, with the
// outlines of the parts that lie inside it apart from it (its islands); none
// when no outline encloses the point.
std::optional<Region> regionAround(const std::vector<Piece>& pieces, const AcGePoint2d& point, double tol);

// The outside outline of each connected part of the arrangement,
// counter-clockwise, in the order the parts are first met.
std::vector<Loop> outlines(const std::vector<Piece>& pieces, double tol);

// Whether the point lies inside the outline (crossing parity; a point on it
// counts as whatever the crossing rule gives).
bool contains(const Loop& loop, const AcGePoint2d& point);

// The filled area of outlines nested in one another: an outline inside an
// even number of others adds its area, inside an odd number subtracts it.
double nestedArea(const std::vector<Loop>& loops);
// How many of the other outlines enclose outline i.
int nestingDepth(const std::vector<Loop>& loops, size_t i);

// The size of tolerance that suits coordinates of this magnitude.
double toleranceFor(double magnitude);

}  // namespace AcGeBoundary
