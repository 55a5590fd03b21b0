#pragma once
// The view that the two zoom keys make: the centre moves a tenth of the way towards the drawing point under
// the cursor, and the view's width and height are scaled by the factor (0.9 to zoom in, 1.2 to zoom out).
#include "ge/point3d.h"

struct ZoomView {
  AcGePoint3d centre;
  double width = 0, height = 0;
};

// centre: the current view centre; cursor: the drawing point under the cursor (the caller passes the centre
// itself when the cursor lies on the view's left or top edge); height: the view height in drawing units;
// screenWidth, screenHeight: the view in pixels. The centre keeps its z.
ZoomView ZoomAboutCursor(const AcGePoint3d& centre, const AcGePoint3d& cursor, double height, double screenWidth,
                         double screenHeight, double factor);
