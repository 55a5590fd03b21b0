#pragma once
// The hot-key zooms: the grave accent zooms in (to 0.9 of the view) and TAB zooms out (to 1.2), and either
// moves the view centre a tenth of the way towards the drawing point under the cursor.
#include "ge/point3d.h"

struct ZoomedView {
  AcGePoint3d centre;
  double width = 0.0;
  double height = 0.0;
};

// The view after a hot-key zoom by factor f, from the cursor pixel (x right, y down in the drawing view; a
// cursor on the left or top edge counts as on the centre), the screen size in pixels, the view centre and the
// view height in drawing units. Pure.
ZoomedView HotKeyZoomView(int cursorX, int cursorY, double screenWidth, double screenHeight,
                          const AcGePoint3d& viewCentre, double viewHeight, double factor);

void HotKeyZoomIn();
void HotKeyZoomOut();
