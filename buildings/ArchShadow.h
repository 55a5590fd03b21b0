#pragma once
// The plan fill and cast shadow of one building outline.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

// The points where the straight segment a-b meets the outline (both limited to their extent); 1 when the
// intersection could be computed, 0 when the outline cannot be opened.
int IntersectSegmentWithOutline(AcGePoint3d a, AcGePoint3d b, AcDbObjectId outline, AcArray<AcGePoint3d>& points);
// Creates the closed polylines that bound the shadow the outline casts `length` towards `direction`
// (radians); none for an outline of fewer than four vertices.
void BuildShadowPieces(AcDbObjectId outline, double length, double direction, AcArray<AcDbObjectId>& pieces);
// The plan fill and the shadow of one building polyline, with the module's fill settings; the hatches made
// are appended to `hatches`, for the caller to send to the bottom of the draw order in one move.
void FillOneArch(AcDbObjectId outline, AcArray<AcDbObjectId>& hatches);
