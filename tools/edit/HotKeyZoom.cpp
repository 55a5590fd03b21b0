/*
 * Reads the view and the cursor, lets HotKeyZoomView work out the next view from plain numbers,
 * then applies it. The two hot-key commands differ only in their factor.
 */
#include "tools/edit/HotKeyZoom.h"

#include "base/ArxSystemVar.h"
#include "base/ArxView.h"
#include "ed/frame.h"
#include "ui/dialog.h"

namespace {

void HotKeyZoom(double factor) {
  AcGePoint3d centre, screen;
  double viewHeight = 0.0;
  ArxSystemVar::Arx_getSysVar(L"VIEWCTR", centre);
  ArxSystemVar::Arx_getSysVar(L"SCREENSIZE", screen);
  ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", viewHeight);
  // The screen height is a divisor in HotKeyZoomView, so zero must stop here.
  if (screen.y <= 0.0 || viewHeight <= 0.0) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  acedGetAcadDwgView()->ScreenToClient(&cursor);
  const ZoomedView view = HotKeyZoomView(cursor.x, cursor.y, screen.x, screen.y, centre, viewHeight, factor);
  ArxView::Arx_ZoomViewOfWH(view.centre, view.width, view.height);
}

}  // namespace

ZoomedView HotKeyZoomView(int cursorX, int cursorY, double screenWidth, double screenHeight,
                          const AcGePoint3d& viewCentre, double viewHeight, double factor) {
  const double unitsPerPixel = viewHeight / screenHeight;
  AcGePoint3d towards = viewCentre;
  if (cursorX != 0 && cursorY != 0) {
    towards.x = viewCentre.x + (cursorX - screenWidth / 2.0) * unitsPerPixel;
    // Pixel y grows downwards and drawing y upwards, hence the minus.
    towards.y = viewCentre.y - (cursorY - screenHeight / 2.0) * unitsPerPixel;
  }
  ZoomedView view;
  view.centre = viewCentre;
  view.centre.x += 0.1 * (towards.x - viewCentre.x);
  view.centre.y += 0.1 * (towards.y - viewCentre.y);
  view.height = factor * viewHeight;
  // Keeps the screen's proportions: 1600 by 800 pixels, height 100 and factor 0.9 give 90 high and
  // 180 wide.
  view.width = factor * screenWidth * viewHeight / screenHeight;
  return view;
}

void HotKeyZoomIn() { HotKeyZoom(0.9); }

// Not the inverse of zooming in: one of each gives 0.9 * 1.2 = 1.08 of the height.
void HotKeyZoomOut() { HotKeyZoom(1.2); }
