#pragma once
// A hatch's boundary rebuilt as entities (one per polyline loop, one per edge of the other loops), the
// polylines of its polyline loops closed as the loops are.
#include "db/objectid.h"

// 1 when the hatch could be read; `ids` in loop and edge order.
int RebuildHatchBoundary(AcDbObjectId hatch, AcDbObjectIdArray& ids);
