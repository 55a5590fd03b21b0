#pragma once
// INPUTPIPEELE: pipe elevations at a picked point (单点标高), pipe by pipe
// with defaults from the neighbouring pipes (逐段标高), or one value for a
// selection (等标高). The point a value belongs to is marked by a temporary
// cross while the value is asked for.
#include "db/objectid.h"
#include "ge/point3d.h"

void InputPipeEle();
void InputPipeElePoint();
void InputPipeEleSegment();
void InputPipeEleEqual();

// Draws the temporary cross at the point (WCS) in colour 3 and lineweight 25,
// its arms an 80th of the view's diagonal (2.5 without a view size); the ids
// of its two lines.
void DrawPointMarker(const AcGePoint3d& point, AcDbObjectIdArray& ids);
