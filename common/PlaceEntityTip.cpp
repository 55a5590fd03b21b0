#include "common/PlaceEntityTip.h"

#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"

void PlaceEntityTip(AcGePoint3d point, int& x, int& y) {
  const AcGePoint3d p = ArxTransClass::Arx_WcsToUcsPoint(point);
  AcGePoint3d centre, screen;
  double viewSize = 1.0;
  ArxSystemVar::Arx_getSysVar(L"VIEWCTR", centre);
  ArxSystemVar::Arx_getSysVar(L"SCREENSIZE", screen);
  ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", viewSize);
  const double s = screen.y > 0 && viewSize > 0 ? viewSize / screen.y : 1.0;
  x = static_cast<int>(screen.x / 2 + (p.x - centre.x) / s);
  y = static_cast<int>(screen.y / 2 - (p.y - centre.y) / s);
}
