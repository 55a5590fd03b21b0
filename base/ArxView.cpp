#include "base/ArxView.h"

#include <algorithm>
#include <cmath>

#include "base/ArxTransClass.h"
#include "db/entity.h"
#include "db/entname.h"
#include "db/extents.h"
#include "db/open.h"
#include "ed/currentview.h"
#include "ed/display.h"
#include "ed/sysvars.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxView)

namespace {

AcGePoint3d ucsToWcs(const AcGePoint3d& p) { return ArxTransClass::Arx_UcsToWcsPoint(p); }

AcGeVector3d viewDirectionInWorld() {
  return ArxTransClass::Arx_UcsToWcsVector(korvel::sysVarPoint(L"VIEWDIR").asVector());
}

AcGePoint2d ucsToDcs2d(const AcGePoint3d& p) {
  AcGePoint3d d = ArxTransClass::Arx_WcsToDcsPoint(ucsToWcs(p));
  return AcGePoint2d(d.x, d.y);
}

void setModes(AcDbViewTableRecord& view) {
  const short mode = korvel::sysVarShort(L"VIEWMODE");
  view.setPerspectiveEnabled((mode & 1) != 0);
  view.setFrontClipEnabled((mode & 2) != 0);
  view.setBackClipEnabled((mode & 4) != 0);
  view.setFrontClipAtEye((mode & 16) == 0);
}

}  // namespace

void ArxView::Arx_ZoomViewOfWH(AcGePoint3d center, double width, double height) {
  AcDbViewTableRecord view;
  const AcGePoint2d lower = ucsToDcs2d(AcGePoint3d(center.x - width / 2, center.y - height / 2, 0.0));
  const AcGePoint2d upper = ucsToDcs2d(AcGePoint3d(center.x + width / 2, center.y + height / 2, 0.0));
  view.setCenterPoint(ucsToDcs2d(AcGePoint3d(center.x, center.y, 0.0)));
  view.setHeight(std::fabs(upper.y - lower.y));
  view.setWidth(std::fabs(upper.x - lower.x));
  view.setLensLength(korvel::sysVarReal(L"LENSLENGTH"));
  view.setViewTwist(korvel::sysVarReal(L"VIEWTWIST"));
  setModes(view);
  const bool paper = korvel::sysVarShort(L"TILEMODE") == 0 && korvel::sysVarShort(L"CVPORT") == 1;
  view.setIsPaperspaceView(paper);
  view.setFrontClipDistance(paper ? 0.0 : korvel::sysVarReal(L"FRONTZ"));
  view.setBackClipDistance(paper ? 0.0 : korvel::sysVarReal(L"BACKZ"));
  view.setViewDirection(viewDirectionInWorld());
  view.setTarget(ucsToWcs(korvel::sysVarPoint(L"TARGET")));
  acedSetCurrentView(&view, nullptr);
}

void ArxView::Arx_getCurView(AcDbViewTableRecord& view) {
  setModes(view);
  view.setBackClipDistance(korvel::sysVarReal(L"BACKZ"));
  view.setCenterPoint(ucsToDcs2d(korvel::sysVarPoint(L"VIEWCTR")));
  view.setFrontClipDistance(korvel::sysVarReal(L"FRONTZ"));
  view.setLensLength(korvel::sysVarReal(L"LENSLENGTH"));
  view.setTarget(ucsToWcs(korvel::sysVarPoint(L"TARGET")));
  view.setViewDirection(viewDirectionInWorld());
  view.setHeight(korvel::sysVarReal(L"VIEWSIZE"));
  view.setWidth(1.0);
  view.setViewTwist(korvel::sysVarReal(L"VIEWTWIST"));
}

void ArxView::Arx_AcGePtToScreen(AcGePoint3d point, CPoint& screen) {
  const AcGePoint3d center = korvel::sysVarPoint(L"VIEWCTR");
  const AcGePoint3d size = korvel::sysVarPoint(L"SCREENSIZE");
  const double viewSize = korvel::sysVarReal(L"VIEWSIZE");
  if (viewSize <= 0.0 || size.y <= 0.0) return;
  const double unitsPerPixel = viewSize / size.y;
  screen.x = static_cast<int>((point.x - center.x) / unitsPerPixel + size.x * 0.5);
  screen.y = static_cast<int>(size.y * 0.5 - (point.y - center.y) / unitsPerPixel);
}

int ArxView::Arx_DispEntToView(AcDbObjectId id, int redrawMode, int factor) {
  factor = std::max(factor, 1);
  AcDbExtents extents;
  {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) return 0;
    if (entity->getGeomExtents(extents) != Acad::eOk) return 0;
  }
  // Every corner of the box goes to the UCS, so a turned UCS still gets a window around the whole entity.
  const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
  AcGePoint3d min, max;
  for (int i = 0; i < 8; ++i) {
    const AcGePoint3d corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    const AcGePoint3d u = ArxTransClass::Arx_WcsToUcsPoint(corner);
    if (i == 0) min = max = u;
    min.set(std::min(min.x, u.x), std::min(min.y, u.y), std::min(min.z, u.z));
    max.set(std::max(max.x, u.x), std::max(max.y, u.y), std::max(max.z, u.z));
  }
  const AcGePoint3d center((min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2);
  Arx_ZoomViewOfWH(center, (max.x - min.x) * factor, (max.y - min.y) * factor);
  ads_name name;
  if (acdbGetAdsName(name, id) == Acad::eOk) acedRedraw(name, redrawMode);
  return 1;
}
