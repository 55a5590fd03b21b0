/*
 * Turns an input mode into region boundaries and hands each one to the caller's plant callback.
 * Tracing, picking and drawing differ just in how they obtain the boundary id; all three then go
 * through PlantWithContours, which asks for the inner contours and calls back synchronously.
 * Prompts and looping come from the RegionInputStyle, so commands share this flow. A cancelled or
 * failed input returns without calling back.
 */
#include "planting/PlantingRegionInput.h"

#include "base/ArxDraw.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "db/entname.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/cmdline.h"
#include "ed/display.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "planting/planting_hatch.h"

namespace {

bool IsRegionOutline(AcDbObjectId id) {
  return ArxJudgeClass::Arx_JudgeIsPolyline(id) || ArxJudgeClass::Arx_JudgeIsAcDbCircle(id) ||
         ArxJudgeClass::Arx_JudgeIsAcDbEllipse(id);
}

void Highlight(AcDbObjectId id, bool on) {
  ads_name name;
  // acedRedraw mode 3 highlights and mode 4 removes the highlight; an id without an ads_name is
  // skipped.
  if (acdbGetAdsName(name, id) == Acad::eOk) acedRedraw(name, on ? 3 : 4);
}

// Highlights the boundary while the inner contours are chosen, then plants.
void PlantWithContours(AcDbObjectId boundary, const PlantRegion& plant) {
  Highlight(boundary, true);
  AcDbObjectIdArray inner;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择内轮廓:", inner);
  Highlight(boundary, false);
  plant(boundary, inner);
}

AcDbObjectId LastEntity() {
  ads_name last;
  AcDbObjectId id;
  if (acdbEntLast(last) != RTNORM || acdbGetObjectId(id, last) != Acad::eOk) return AcDbObjectId();
  return id;
}

void TakeByPick(const RegionInputStyle& style, const PlantRegion& plant) {
  ads_name picked;
  ads_point at;
  while (acedEntSel(style.pickPrompt, picked, at) == RTNORM) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, picked) != Acad::eOk) continue;
    acedRedraw(picked, 3);
    if (IsRegionOutline(id)) {
      PlantWithContours(id, plant);
    } else {
      // An accepted outline loses its highlight in PlantWithContours, a filtered one here.
      acedRedraw(picked, 4);
      acutPrintf(L"\n所选实体被过滤!");
    }
    if (!style.repeatPicks) return;
  }
}

void TakeByDrawing(const PlantRegion& plant) {
  AcDbObjectId drawn;
  ArxDraw::Arx_Draw(drawn);
  if (drawn.isNull()) return;
  {
    // The inner block closes the polyline before planting starts; left open for write, it could
    // not be opened again by code given its id.
    AcDbObjectPointer<AcDbPolyline> outline(drawn, AcDb::kForWrite);
    if (!outline) return;
    outline->setClosed(true);
  }
  PlantWithContours(drawn, plant);
}

// The outline "-boundary" traces around the point. When it traces none the drawing's last entity is still the
// one from before, which is not taken for a boundary.
void TakeByPoint(const RegionInputStyle& style, const PlantRegion& plant) {
  ads_point point;
  if (acedGetPoint(nullptr, L"\n区域内任取一点:", point) != RTNORM) return;
  // Null in an empty drawing, so an outline traced there still differs from it, while a failed
  // trace is caught by the null test.
  const AcDbObjectId before = LastEntity();
  {
    CmdEchoOff echoOff;
    if (style.boundaryAnswersYes)
      acedCommand(RTSTR, L"-boundary", RTPOINT, point, RTSTR, L"Y", RTSTR, L"", 0);
    else
      acedCommand(RTSTR, L"-boundary", RTPOINT, point, RTSTR, L"", 0);
  }
  const AcDbObjectId boundary = LastEntity();
  if (boundary.isNull() || boundary == before) {
    acutPrintf(L"\n未找到封闭边界!");
    return;
  }
  PlantWithContours(boundary, plant);
}

}  // namespace

void TakePlantingRegions(int mode, const RegionInputStyle& style, const PlantRegion& plant) {
  switch (mode) {
    case 0: TakeByPoint(style, plant); break;
    case 1: TakeByPick(style, plant); break;
    case 2: TakeByDrawing(plant); break;
    default: break;
  }
}
