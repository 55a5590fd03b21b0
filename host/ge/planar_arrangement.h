#pragma once
// The planar arrangement of straight and circular pieces: what boundary
// tracing, hatch outlines, region booleans and point-in-region all stand on.
//
// Curves become pieces: line segments and circular arcs (bulge form, as in
// polylines) exactly, other curves as chords within a given deviation. The
// arrangement finds where pieces meet through a box tree (ends within `tol`
// of another piece included), splits them there, merges vertices within
// `tol` and coincident stretches into one edge, drops stretches that end
// nowhere, and walks its faces: bounded faces run counter-clockwise, the
// outside of each connected part clockwise. Each part knows the face it lies
// in (its nesting), found by a ray to the left, so point location and the
// winding of each face about the pieces' operands cost about log n each.
#include <array>
#include <memory>
#include <vector>

#include "ge/arrays.h"
#include "ge/curve2d.h"
#include "ge/extents2d.h"

namespace AcGePlanar {

// A straight segment (bulge 0) or a circular arc from start to end.
struct Piece {
  AcGePoint2d start, end;
  double bulge = 0.0;
  int source = -1;   // what the piece came from (an index the caller chose)
  int operand = -1;  // 0 or 1: the region the piece bounds, lying on its left; -1 for none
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

// Appends the curve's pieces: a segment or arc as itself, a composite curve
// piece by piece, any other curve as chords within approxEps of it.
void appendPieces(const AcGeCurve2d& curve, double approxEps, int source, std::vector<Piece>& pieces);
// The pieces of a polyline outline (bulge per vertex, missing ones 0).
void appendPolylinePieces(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges, bool closed, int source,
                          std::vector<Piece>& pieces);

// How coarsely the rounding of the coordinates of what lies in the box lets
// its points be known: the share AcGeNumeric::kCoordinateRounding of the
// box's size and of how far it reaches from the origin.
double coordinateRounding(const AcGeExtents2d& box);
// The tolerance that suits what lies in the box: a hundred-millionth of its
// size (at least 1e-6), as at the origin, or the rounding of its coordinates
// where that is coarser, so that what meets at the origin meets wherever a
// drawing stands.
double toleranceFor(const AcGeExtents2d& box);
// The tolerance that suits the pieces' ends (see above).
double toleranceFor(const std::vector<Piece>& pieces);

// How a closed outline (bulge per vertex, missing ones 0) lies about a point:
// the crossings of the ray from it to the left, and its winding number
// (positive counter-clockwise). A point on the outline counts as whatever the
// crossing rule gives.
struct RayCount {
  int crossings = 0;
  int winding = 0;
};
RayCount rayCount(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges, const AcGePoint2d& point);
// Whether the point lies inside the outline (crossing parity).
bool contains(const Loop& loop, const AcGePoint2d& point);

class Arrangement {
 public:
  using Winding = std::array<int, 2>;  // about operands 0 and 1

  Arrangement(const std::vector<Piece>& pieces, double tol);
  Arrangement(const Arrangement&) = delete;
  Arrangement& operator=(const Arrangement&) = delete;
  ~Arrangement();

  size_t faceCount() const;
  double area(size_t face) const;
  // Whether the face is the outside of its connected part (area below zero).
  bool isOuter(size_t face) const;
  // The connected part the face belongs to.
  int part(size_t face) const;
  // The bounded face of another part that the face's part lies in; -1 when
  // it lies in the unbounded outside.
  int enclosingFace(size_t face) const;
  // How often each operand's pieces wind about the face.
  Winding winding(size_t face) const;
  // The bounded face that holds the point (not on an edge); -1 outside all.
  int faceAt(const AcGePoint2d& point) const;
  // The face's outline, runs on one line or circle joined, starting at its
  // lowest-left vertex; reversed for the outside of a part.
  Loop loop(size_t face, bool reversed) const;
  // The outlines of the union of the kept faces (one flag per face), each
  // with the kept side on its left: outer outlines counter-clockwise, holes
  // clockwise.
  std::vector<Loop> boundary(const std::vector<bool>& kept) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace AcGePlanar
