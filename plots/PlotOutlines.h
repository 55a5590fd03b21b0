#pragma once
// Relations between plot outlines (lightweight, 2D or 3D polylines; any other entity has no vertices here):
// closed, the same, one inside the other, and the outlines lying inside an outline (its islands).
#include "db/objectid.h"
#include "rx/array.h"

// 1 when the outline has vertices and either reports itself closed or ends where it starts.
int IsClosedOutline(AcDbObjectId id);
// 1 when the vertex counts differ by at most one and every vertex of a is a vertex of b (one-sided: b may hold
// one vertex that a lacks, such as a repeated closing vertex).
int IsSameOutline(AcDbObjectId a, AcDbObjectId b);
// 1 when every vertex of b lies in region a (aInsideB false) or else every vertex of a lies in region b
// (aInsideB true); 0 otherwise. Only vertices are tested, not edges.
int IsOutlineInside(AcDbObjectId a, AcDbObjectId b, bool& aInsideB);
// The closed outlines lying wholly inside the outline, keeping the outermost of nested ones and one of equal
// ones, in selection order.
void CollectInnerOutlines(AcDbObjectId outline, AcArray<AcDbObjectId>& inner);
// The total area, in square drawing units, of the outlines CollectInnerOutlines finds.
void GetInnerOutlinesArea(AcDbObjectId outline, double& area);
