#pragma once
// Relations between plot outlines (lightweight, 2D or 3D polylines; any other entity has no vertices here):
// closed, the same, one inside the other, and the outlines lying inside an outline (its islands).
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/cstring.h"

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

// The plot area shown and stored in hectares, "%0.4f": the outline's own area less its inner outlines' area,
// divided by 10000 in a drawing in metres (unit flag 0) and by 1e10 in one in millimetres.
CString PlotAreaText(AcDbObjectId outline, double outlineArea, int unitFlag);
