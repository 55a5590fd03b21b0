#pragma once
// Regions of the plane bounded by curves, as boundary tracing and hatching
// see them: the closed outline of the planar arrangement around a point with
// its islands, and the outside outlines of the arrangement's parts.
#include <optional>
#include <vector>

#include "ge/planar_arrangement.h"

namespace AcGeBoundary {

using AcGePlanar::Piece;
using AcGePlanar::Loop;
using AcGePlanar::appendPieces;
using AcGePlanar::appendPolylinePieces;
using AcGePlanar::contains;
using AcGePlanar::toleranceFor;

struct Region {
  Loop outer;                 // counter-clockwise
  std::vector<Loop> islands;  // counter-clockwise, outside each other
};

// The smallest closed outline of the arrangement around the point, with the
// outlines of the parts that lie inside it apart from it (its islands); none
// when no outline encloses the point.
std::optional<Region> regionAround(const std::vector<Piece>& pieces, const AcGePoint2d& point, double tol);

// The outside outline of each connected part of the arrangement,
// counter-clockwise, in the order the parts are first met.
std::vector<Loop> outlines(const std::vector<Piece>& pieces, double tol);

// The filled area of outlines nested in one another: an outline inside an
// even number of others adds its area, inside an odd number subtracts it.
double nestedArea(const std::vector<Loop>& loops);
// How many of the other outlines enclose outline i.
int nestingDepth(const std::vector<Loop>& loops, size_t i);

}  // namespace AcGeBoundary
