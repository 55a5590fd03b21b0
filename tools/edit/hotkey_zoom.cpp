#include "tools/edit/hotkey_zoom.h"

ZoomView ZoomAboutCursor(const AcGePoint3d& centre, const AcGePoint3d& cursor, double height, double screenWidth,
                         double screenHeight, double factor) {
  // The unit vector towards the cursor times a tenth of its length; a cursor on the centre moves nothing
  // (normalising the zero vector leaves it zero).
  AcGeVector3d toward(cursor.x - centre.x, cursor.y - centre.y, 0);
  const AcGeVector3d step = toward.normal() * (toward.length() / 10);
  ZoomView view;
  view.centre = AcGePoint3d(centre.x + step.x, centre.y + step.y, centre.z);
  const double width = screenHeight != 0 ? screenWidth * height / screenHeight : 0;
  view.width = factor * width;
  view.height = factor * height;
  return view;
}
