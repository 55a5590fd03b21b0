#pragma once
// Joining lines, arcs and polylines whose ends meet into lightweight polylines: the command CONVERGEENTITY and
// the routine the hatch tools call on the boundary curves of a hatch.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

struct CurveChain;

// The body of CONVERGEENTITY: joins the lines, arcs and polylines the user selects, with the progress meter.
void ConvergeEntity();

// Joins as ConvergeCurvesToPolylines does, showing the work on the status bar's progress meter.
void ConvergeCurvesWithProgress(AcArray<AcDbObjectId> pool);

// Strings the curves of the pool whose ends meet into chains and replaces each chain of two or more curves by
// one new lightweight polyline in model space (elevation 0, on the layer and with the colour, linetype and
// lineweight of the chain's first curve; closed when the chain closes on itself), erasing its curves.
// newIds is emptied, then receives the new polylines' ids in the order they were made. A curve that joins
// nothing stays as it is. An id listed twice counts once. A chain whose polyline cannot be made keeps its
// curves. The chains are found as JoinCurvesIntoChains (CurveChains.h) describes.
void ConvergeCurvesToPolylines(AcArray<AcDbObjectId> pool, AcArray<AcDbObjectId>& newIds);

// The vertices of a curve as a path, with one bulge per vertex (the last 0): a line's start and end, an arc's
// start and end with its bulge, every vertex of a lightweight or 2D polyline; a closed polyline repeats its
// first vertex at the end, so that its closing segment is part of the path. 1 on success; 0, with both lists
// empty, for other entities (3D polylines included), an entity that cannot be opened, or fewer than two
// vertices.
int TakeCurveVertices(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges);

// Makes the polyline of a chain; `head` gives it its layer, colour, linetype and lineweight (7, "CONTINUOUS"
// and 25 when it cannot be read). newId is the null id when the polyline could not be made.
void BuildPolylineFromChain(AcDbObjectId& newId, const CurveChain& chain, AcDbObjectId head);
