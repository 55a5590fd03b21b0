#pragma once
// Building outlines in the drawing: loose curves joined into closed outlines, a block reference's footprint,
// and the offset outlines drawn around and inside a building.
#include "db/objectid.h"
#include "rx/array.h"

// Joins the lines, arcs and polylines of `curves` into closed outlines: each closed chain becomes one new
// closed lightweight polyline (its curves erased), a lone polyline of more than two vertices is taken as it is,
// everything else stays in the drawing unused.
void JoinCurvesToOutlines(AcArray<AcDbObjectId> curves, AcArray<AcDbObjectId>& outlines);
// The area of the block reference's best-fit extents in X and Y; 1 on success, 0 and area 0 otherwise.
int GetBlockFootprintArea(AcDbObjectId reference, double& area);
// A new closed lightweight polyline `distance` outside (inside) the closed outline, made with the host's
// OFFSET; null when no offset was made.
AcDbObjectId OffsetOutlineOutside(AcDbObjectId outline, double distance);
AcDbObjectId OffsetOutlineInside(AcDbObjectId outline, double distance);
