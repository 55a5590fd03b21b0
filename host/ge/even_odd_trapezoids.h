#pragma once
// The area that closed outlines enclose by the even-odd rule (an outline
// inside another cuts a hole in it, one inside that fills again) cut into
// pieces that a filler of convex polygons without holes covers it with
// exactly: trapezoids whose bottom and top run along x, each between two of
// the outlines' edges, from one height of a vertex to another. A slide's
// fill records hold no holes; a ring goes to a slide so.
#include <vector>

#include "ge/point2d.h"

namespace AcGePolygon {

// The trapezoids, each counter-clockwise from its lower left corner (a
// triangle where its two edges meet at its bottom or its top), no two
// overlapping. Between two heights of vertices, where the edges keep their
// order, a trapezoid runs on between the same two edges. Outlines that cross
// one another are cut by the order their edges take halfway between those
// heights, which covers their area only roughly; an outline through a point
// that is not a number gives none.
std::vector<std::vector<AcGePoint2d>> evenOddTrapezoids(const std::vector<std::vector<AcGePoint2d>>& outlines);

}  // namespace AcGePolygon
