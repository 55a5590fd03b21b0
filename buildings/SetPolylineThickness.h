#pragma once
// The thickness (extrusion height) of the module's polylines: walls, piers, posts, columns, beams and
// building outlines.
#include "db/objectid.h"

// Opens the lightweight or 2D polyline for write and sets its thickness; 0 when it is neither.
int SetPolylineThickness(AcDbObjectId id, double thickness);
