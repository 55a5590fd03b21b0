#pragma once
// An outline that passes through a point more than once, as outlines in
// whole pixels often do (parts touching at a vertex, a zero-width run
// between two parts, bending on the way), cut at each such point into
// parts: around the point, each edge in is joined to the edge out that
// bounds the same stretch of the inside, so that each corner there holds
// one stretch of the inside and no edge of another. A run traversed both
// ways falls apart into spikes, which hold nothing.
//
// Edges along one another at the point are told apart by where their two
// parts of the outline come apart: the part that turns off first keeps to
// the side it turns to. A point the outline crosses itself at, or where more
// than a few edges leave one way, is left as it is.
#include <cstddef>
#include <vector>

#include "ge/point2d.h"

namespace AcGePolygon {

// `ring`: indices into `outline`, counter-clockwise, with no vertex doubled
// or where the outline turns back (those where it runs straight on tell
// where it passes through a point). Returns the parts, each a ring of those
// indices in the order it runs.
std::vector<std::vector<std::size_t>> touchingParts(const std::vector<AcGePoint2d>& outline,
                                                    const std::vector<std::size_t>& ring);

}  // namespace AcGePolygon
