#pragma once
// Simple polygons (one outline, no holes) cut into triangles by ear
// clipping, so that a filler that only knows convex pieces covers exactly
// the polygon's area.
#include <array>
#include <cstddef>
#include <vector>

#include "ge/point2d.h"

namespace AcGePolygon {

// Whether the outline turns one way only (collinear vertices allowed).
bool isConvex(const std::vector<AcGePoint2d>& outline);

// The outline's triangles as indices into it, each counter-clockwise; none
// when the outline encloses no area. The outline may run either way; an
// outline that crosses itself still gets triangles, though they may not
// cover it exactly.
std::vector<std::array<std::size_t, 3>> triangles(const std::vector<AcGePoint2d>& outline);

}  // namespace AcGePolygon
