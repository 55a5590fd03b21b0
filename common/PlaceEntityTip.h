#pragma once
// Where a drawing point appears in the drawing view, for the tips beside the cursor.
#include "ge/point3d.h"

// The pixel position (x right, y down from the view's top-left corner) of the world point: taken to the current
// UCS, then by VIEWCTR, SCREENSIZE and VIEWSIZE (drawing units per pixel VIEWSIZE / screen height); truncated,
// and held within 1e9 pixels of the corner either way for a point far off the view.
void PlaceEntityTip(AcGePoint3d point, int& x, int& y);
