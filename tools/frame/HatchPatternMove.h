#pragma once
// ADJUSTHATCHARRAY: a hatch's pattern moved by two picked points; the hatch is re-made with its pattern origin
// moved and recorded.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/cstring.h"

void AdjustHatchArray();
// The hatch re-made over the boundary with its pattern, scale and angle (radians) and its recorded pattern
// origin moved by `to` − `from` (UCS points); the old hatch is erased. Nothing changes when it cannot be made.
void ShiftHatchPattern(AcDbObjectId hatch, AcDbObjectIdArray boundary, CString pattern, double scale, double angle,
                       AcGePoint3d from, AcGePoint3d to);
