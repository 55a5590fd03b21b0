#pragma once
// Simple polygons (one outline, no holes) cut into triangles, so that a
// filler that only knows convex pieces covers exactly the polygon's area:
// the outline is cut apart where it passes through a point more than once
// (ge/touching_parts.h), one sweep cuts each part into pieces monotone in y
// (ge/monotone_pieces.h) and each piece is cut into triangles from its top
// down, in O(n log n).
#include <array>
#include <cstddef>
#include <vector>

#include "ge/point2d.h"

namespace AcGePolygon {

// Whether the outline turns one way only (collinear vertices allowed).
bool isConvex(const std::vector<AcGePoint2d>& outline);

// The outline's triangles as indices into it, each counter-clockwise; none
// when the outline encloses no area. The outline may run either way and
// double vertices or run straight through them; one that touches itself, as
// outlines in whole pixels often do, is cut as if the parts that touch stood
// a little apart. An outline that crosses itself still gets triangles, the
// same each time, though they may not cover it exactly.
std::vector<std::array<std::size_t, 3>> triangles(const std::vector<AcGePoint2d>& outline);

}  // namespace AcGePolygon
