#pragma once
// The geometry of hedge pieces: the outline of a straight strip, the band
// quadrilateral of one polyline segment between its two offset sides, and
// the points at a fixed spacing around an outline. Bulges of the outlines
// are drawn at random from [-0.7, 0.7] (the base library's generator).
#include "ge/arrays.h"
#include "ge/point3d.h"

// The vertices and bulges of the outline of a straight piece from `start` to
// `end`: around the band `width` wide, each of its four edges walked from its
// own corner in steps of `spacing`, the last step reaching or passing the next
// corner. Nothing for a spacing that is not positive, or when the points
// would be more than a drawing holds (ed/piece_count.h).
void BuildHedgeStripOutline(AcGePoint3d start, AcGePoint3d end, double width, double spacing,
                            AcGePoint3dArray& points, AcGeDoubleArray& bulges);

// The closed band quadrilateral of segment i between side A and side B:
// A[i] (with A's bulge i), A[i+1], B[i+1] (with B's bulge i negated, when B
// has that vertex), B[i] (when B has it), and A[i] again.
void BuildHedgeBandQuad(const AcGePoint3dArray& sideA, const AcGeDoubleArray& bulgesA, const AcGePoint3dArray& sideB,
                        const AcGeDoubleArray& bulgesB, int i, AcGePoint3dArray& points, AcGeDoubleArray& bulges);

// The points at the distances spacing, 2 × spacing, ... strictly below the
// length of the path through the vertices with their bulges; empty when the
// spacing is not positive or not shorter than the path, or when the points
// would be more than a drawing holds.
AcGePoint3dArray PointsAlongPath(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, double spacing);

// One random bulge per point, each drawn from [-0.7, 0.7].
AcGeDoubleArray RandomHedgeBulges(int count);
