#pragma once
// The current viewport's view: zooming to a window or an entity, capturing the view, and the pixel
// under a drawing point.
#include "base/base_export.h"
#include "db/objectid.h"
#include "db/viewrecord.h"
#include "ge/point3d.h"
#include "ui/geometry_types.h"

class KORVEL_BASE_EXPORT ArxView {
  KORVEL_BASE_STATIC_CLASS(ArxView)

  // Shows the window of this centre (UCS) and size.
  static void Arx_ZoomViewOfWH(AcGePoint3d center, double width, double height);
  static void Arx_getCurView(AcDbViewTableRecord& view);
  // Pixel of a UCS point, from the viewport's upper left corner, y downwards; the twist is not applied.
  // The pixel is left untouched while the view or the screen has no size.
  static void Arx_AcGePtToScreen(AcGePoint3d point, CPoint& screen);
  // Zooms to the entity's extents enlarged by factor (at least 1) and redraws it in redrawMode;
  // 0 when the entity cannot be opened.
  static int Arx_DispEntToView(AcDbObjectId id, int redrawMode, int factor);
};
