#include "common/PlaceEntityTip.h"

#include <algorithm>

#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"

namespace {

// A point far off the view lands at this many pixels from its corner at the most, where a pixel
// coordinate and the difference of two still fit an int.
constexpr double kFarthestPixel = 1e9;

int Pixel(double v) { return static_cast<int>(std::clamp(v, -kFarthestPixel, kFarthestPixel)); }

}  // namespace

void PlaceEntityTip(AcGePoint3d point, int& x, int& y) {
  const AcGePoint3d p = ArxTransClass::Arx_WcsToUcsPoint(point);
  AcGePoint3d centre, screen;
  double viewSize = 1.0;
  ArxSystemVar::Arx_getSysVar(L"VIEWCTR", centre);
  ArxSystemVar::Arx_getSysVar(L"SCREENSIZE", screen);
  ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", viewSize);
  const double s = screen.y > 0 && viewSize > 0 ? viewSize / screen.y : 1.0;
  x = Pixel(screen.x / 2 + (p.x - centre.x) / s);
  y = Pixel(screen.y / 2 - (p.y - centre.y) / s);
}
