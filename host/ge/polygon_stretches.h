#pragma once
// Where a line of the plane runs inside a polygon by the even-odd rule (or
// outside it): what cuts a picture's lines at the boundary a block
// reference is clipped to.
#include <optional>
#include <utility>
#include <vector>

#include "ge/point2d.h"
#include "ge/vector2d.h"

namespace AcGePolygon {

// Where the line through `base` along `along` crosses the segment from a to
// b; none when its ends lie on one side of the line, an end on the line
// counting as lying to its right (looking along it).
std::optional<AcGePoint2d> lineCrossing(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& base,
                                        const AcGeVector2d& along);

// The stretches of the line base + t·along with t from t0 to t1 (either may
// be infinite) that lie inside the closed polygon, or with `outside` outside
// it, in order along the line, as pairs (from, to); for t0 = t1, the point
// there as a stretch of no length when it lies so. The line crosses an edge
// whose ends lie on its two sides, an end on the line counting as lying to
// its right (looking along it): a line through a vertex where the outline
// passes on crosses it once, one that touches a vertex does not cross, and
// one along an edge runs just to the left of it.
std::vector<std::pair<double, double>> stretchesWithin(const std::vector<AcGePoint2d>& polygon,
                                                       const AcGePoint2d& base, const AcGeVector2d& along, double t0,
                                                       double t1, bool outside);

}  // namespace AcGePolygon
