#pragma once
// The entities a ±0.5 crossing square round a point really meets. The drawing's crossing selection answers from
// the entities' extents, so a diagonal line or an arc whose box covers the point comes back too; the road edits
// that look for the line through a corner keep only the curves that reach the square.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

// The crossing selection of the square of half side `half` round the world point (in selection order), curves
// kept only when their nearest point to it lies in the square; other entities as selected. The default is the
// pick square of the base library's pass-point selection.
void SelectEntitiesThroughPoint(const AcGePoint3d& point, AcArray<AcDbObjectId>& ids, double half = 0.5);
