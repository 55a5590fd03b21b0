#include "planting/SmartFill.h"

#include <cmath>
#include <functional>

#include "base/ArkFind.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "base/DrawPoints.h"
#include "db/ray.h"
#include "ed/cmdline.h"
#include "ed/colordialog.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "planting/CDlgFillLawn.h"
#include "planting/LawnCommand.h"
#include "planting/RayBoundary.h"
#include "planting/TarvoSoftResources.h"
#include "planting/planting_hatch.h"

namespace {

// The rough area around the pick: a window, a drawn outline's crossing polygon, or the view. The entities found
// there become the candidates; false when the user ends the fill with Escape.
bool FindFillCandidates(AcDbObjectIdArray& candidates) {
  acutPrintf(L"\n概选填充区域:");
  acedInitGet(0, L"D ");
  ads_point first;
  const int status = acedGetPoint(nullptr, L"\n指定左下角[构选<D>]:", first);
  if (status == RTCAN) return false;
  AcGePoint3d lower, upper;
  bool window = false;
  if (status == RTNORM) {
    ads_point second;
    const int corner = acedGetCorner(first, L"\n指定右上角:", second);
    if (corner == RTCAN) return false;
    if (corner == RTNORM) {
      lower = DrawPoints::pointOf(first);
      upper = DrawPoints::pointOf(second);
      window = true;
    }
  } else if (status == RTKWORD) {
    AcDbObjectId drawn;
    if (ArxDraw::Arx_Draw(drawn) && !drawn.isNull()) {
      AcGePoint3dArray vertices;
      ArxPolyline::Arx_TakeAllPLinePtArr(drawn, vertices);
      for (AcGePoint3d& vertex : vertices) vertex = ArxTransClass::Arx_WcsToUcsPoint(vertex);
      ArxSelectEntity::Arx_SelectEntOfPointArr(vertices, candidates);
      const long own = ArkFind::Arx_FindIdInIdArr(drawn, candidates);
      if (own >= 0) candidates.removeAt(static_cast<int>(own));
      ArxEntity::Arx_EraseEntity(drawn);
    }
  }
  if (!window && candidates.isEmpty()) {
    // The view window: twice as wide as the view is high, about the view's centre.
    AcGePoint3d centre;
    double height = 0;
    ArxSystemVar::Arx_getSysVar(L"VIEWCTR", centre);
    ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", height);
    lower = AcGePoint3d(centre.x - height, centre.y - height / 2, 0);
    upper = AcGePoint3d(centre.x + height, centre.y + height / 2, 0);
  }
  if (candidates.isEmpty()) ArxSelectEntity::Arx_SelectEntOfTwoPoint(lower, upper, candidates);
  return true;
}

// The outline's vertices: the vertex of every ray that meets a candidate, in ray order, the first repeated at
// the end. Ray k points at k × stepDegrees. `interrupted` tells the caller to give up (Escape, where allowed).
AcGePoint3dArray CastOutline(AcGePoint3d pick, const RayBoundaryTargets& targets, int rays, double stepDegrees,
                             double stepBack, const std::function<bool(int ray)>& interrupted) {
  AcGePoint3dArray points;
  acedSetStatusBarProgressMeter(L"正在计算填充区域...", 0, rays);
  AcDbRay ray;
  ray.setBasePoint(pick);
  for (int k = 0; k < rays; ++k) {
    if (interrupted(k)) {
      acedRestoreStatusBar();
      return {};
    }
    const double angle = k * stepDegrees * 3.1415926 / 180;
    const AcGeVector2d direction(std::cos(angle), std::sin(angle));
    ray.setUnitDir(AcGeVector3d(direction.x, direction.y, 0));
    AcGeVector2d scaled = direction;
    AcGePoint3d vertex;
    if (GetRayBoundaryPoint(&ray, targets, pick, scaled, stepBack, vertex)) points.append(vertex);
  }
  acedRestoreStatusBar();
  if (!points.isEmpty()) points.append(points.first());
  return points;
}

// Draws the outline and asks whether to fill it; the outline's id when the answer is anything but "N" or
// Escape, else null with the outline erased.
AcDbObjectId OutlineToFill(const AcGePoint3dArray& points) {
  AcGeDoubleArray bulges;
  for (int i = 0; i < points.length(); ++i) bulges.append(0.0);
  const AcDbObjectId outline = ArxPolyline::Arx_CreatePolyine(points, bulges);
  ArxDraw::Arx_RefreshDisplay();
  acedInitGet(0, L"Y N ");
  ACHAR answer[8] = L"Y";
  const int status = acedGetKword(L"\n是否进行填充[Y/N]/<Y>:", answer, 8);
  if (status == RTCAN || (status == RTNORM && std::wstring(answer) == L"N")) {
    ArxEntity::Arx_EraseEntity(outline);
    return AcDbObjectId();
  }
  return outline;
}

void SendUndo(const wchar_t* option) { acedCommand(RTSTR, L"UNDO", RTSTR, option, 0); }

// Asks for points until the user stops, each fill one undo step; "Undo" takes back the last fill.
void FillPointByPoint(const std::function<void(AcGePoint3d)>& fill) {
  CmdEchoOff echoOff;
  for (;;) {
    acedInitGet(0, L"Undo");
    ads_point picked;
    const int status = acedGetPoint(nullptr, L"\n区域内任取一点[放弃<U>]:", picked);
    if (status == RTKWORD) {
      SendUndo(L"1");
      continue;
    }
    if (status != RTNORM) return;
    SendUndo(L"BE");
    fill(ArxTransClass::Arx_UcsToWcsPoint(DrawPoints::pointOf(picked)));
    SendUndo(L"E");
  }
}

}  // namespace

void SmartFillLawnAt(AcGePoint3d pick, int density, double stepBack) {
  AcDbObjectIdArray candidates;
  if (!FindFillCandidates(candidates) || candidates.isEmpty()) return;
  const RayBoundaryTargets targets(candidates);
  const AcGePoint3dArray points = CastOutline(pick, targets, 360, 1.0, stepBack, [](int k) {
    acedSetStatusBarProgressMeterPos(k);
    return false;
  });
  const AcDbObjectId outline = OutlineToFill(points);
  if (outline.isNull()) return;
  ScatterLawnInPolyline(outline, AcDbObjectIdArray(), density);
  ArxEntity::Arx_EraseEntity(outline);
}

void SmartFillColorAt(AcGePoint3d pick, int colourIndex) {
  AcDbObjectIdArray candidates;
  if (!FindFillCandidates(candidates) || candidates.isEmpty()) return;
  ArxEntity::Arx_HightAllEnt(candidates);
  AcDbObjectIdArray inner;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择内轮廓:", inner);
  for (AcDbObjectId contour : inner) {
    const long at = ArkFind::Arx_FindIdInIdArr(contour, candidates);
    if (at >= 0) candidates.removeAt(static_cast<int>(at));
    ArxEntity::Arx_HightAllEnt(candidates);
    ArxDraw::Arx_RefreshDisplay();
  }
  ArxEntity::Arx_UnHightAllEnt(candidates);
  const RayBoundaryTargets targets(candidates);
  bool escaped = false;
  // 1441 rays a quarter degree apart, the last one at 360 degrees repeating the first; Escape abandons the fill.
  const AcGePoint3dArray points = CastOutline(pick, targets, 1441, 0.25, 0, [&](int k) {
    escaped = acedUsrBrk() != 0;
    if (!escaped) acedSetStatusBarProgressMeterPos(k + 1);
    return escaped;
  });
  if (escaped) return;
  const AcDbObjectId outline = OutlineToFill(points);
  if (outline.isNull()) return;
  // Fewer than three rays met anything: the outline encloses no area to fill.
  if (points.length() < 4) {
    ArxEntity::Arx_EraseEntity(outline);
    return;
  }
  inner.append(outline);
  AcDbObjectId hatch;
  ArxHatch::Arx_HatchEntArrUseColor(inner, colourIndex, hatch);
  ArxEntity::Arx_EraseEntity(outline);
}

void CmdFillGrassLawn() {
  TarvoSoftResourceScope resources;
  CDlgFillLawn dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  const int density = dialog.density;
  const double stepBack = std::fabs(dialog.stepBack);
  FillPointByPoint([&](AcGePoint3d pick) { SmartFillLawnAt(pick, density, stepBack); });
}

void CmdFillColorPattern() {
  int colour = 1;
  acedSetColorDialog(colour, Adesk::kTrue, 1);
  FillPointByPoint([&](AcGePoint3d pick) { SmartFillColorAt(pick, colour); });
}
