#pragma once
// REMOVELOOPHATCH: openings taken out of hatches again. The user picks the outline of an opening (a polyline,
// circle or text); the matching loop of each hatch round it is removed and the outline erased.
#include "db/objectid.h"
#include "ge/arrays.h"

void RemoveLoopHatch();
// With `edgesOnly` every loop is compared edge by edge (circles); otherwise a polyline loop is compared by its
// vertices. At most one loop goes, and never the hatch's outer boundary. True when one went.
bool RemoveMatchingLoop(AcDbObjectId hatch, const AcGePoint3dArray& outline, bool edgesOnly);
