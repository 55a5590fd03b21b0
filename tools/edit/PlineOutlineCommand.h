#pragma once
// OUTLINEOFPLINE: a wide polyline of straight segments is replaced by the closed zero-width outline of its band.
#include "db/objectid.h"

void OutlineOfPline();
// Builds the outline of one polyline and replaces the polyline by it.
void DrawPlineOutline(AcDbObjectId polyline);
