#pragma once
// A building outline pushed outwards: the host's OFFSET run towards a point
// outside the outline, its result copied into a closed lightweight polyline.
#include "db/objectid.h"

// The closed polyline that lies the distance outside the closed outline, or
// null (nothing left in the drawing) when OFFSET appended no polyline. The
// caller owns the result: it measures it and erases it.
AcDbObjectId OffsetOutlineToPolyline(AcDbObjectId outline, double distance);
