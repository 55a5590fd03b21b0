#pragma once
// The vertices, bulges and closed flag of a lightweight polyline of the drawing, as the path the fence,
// gate and reference-line geometry works on.
#include "buildings/fence_geometry.h"
#include "db/objectid.h"

// False when the entity is no lightweight polyline or has fewer than two vertices.
bool ReadPolylinePath(AcDbObjectId id, FencePath& path);
