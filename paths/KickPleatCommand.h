#pragma once
// GENERALKICKPLEAT and NOTGENERALKICKPLEAT: path crossings opened with the
// host's TRIM. A regular crossing of two paths, framed with a window, loses
// the pieces of the four edge lines between the other path's edges; an
// opening outline loses the pieces of the edge lines inside it, one undo
// step per opening.
#include "db/objectid.h"
#include "rx/array.h"

void CmdGeneralKickPleat();
void CmdNotGeneralKickPleat();
// Trims a crossing of two pairs of edges; nothing unless the four curves
// are two pairs whose first curve crosses exactly the other pair.
void TrimRegularCrossing(AcArray<AcDbObjectId> edges);
// Trims each edge curve inside the closed outline.
void TrimInsideOpening(AcDbObjectId outline, AcArray<AcDbObjectId> edges);
