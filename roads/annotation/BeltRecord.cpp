/*
 * Draws separator belts from a typed width and picked points, and tags them so that they can be
 * found again. DrawBeltByPoints asks for the width once, then loops over pairs of points and hands
 * them to BuildBeltOutline, which makes the polyline and attaches the record. SelectAllBelts goes
 * by that record's application name, not by layer or shape. The typed width is kept in the road
 * document data for the next run.
 */
#include "roads/annotation/BeltRecord.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "common/drawing_scale.h"
#include "db/database.h"
#include "ed/cmdline.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "pellmark/app_xdata.h"
#include "roads/annotation/BeltGeometry.h"
#include "ed/select_by_application.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadCommandLine.h"

namespace {

// The belt width shown at DRAWFGD's prompt: the stored width, in thousandths when a width stored in a
// millimetre drawing comes to a metre drawing, and the default 3 in millimetres in a millimetre drawing.
double ShownBeltWidth() {
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  double width = RoadDocData().greenBeltWidth;
  // A stored 3000 is shown as 3 in a metre drawing. In a millimetre drawing a stored 3 becomes
  // 3000, but a stored 5 is shown as 5.
  if (unitFlag == 0 && width > 1000.0) width /= 1000.0;
  if (unitFlag != 0 && std::fabs(width - 3.0) < 0.001) width *= 1000.0;
  return width;
}

enum class PointAnswer { kPoint, kRetry, kEnd };

// One end of a belt: a pick (object snap "nearest" for the prompt only) or a reference point or line.
PointAnswer AskBeltPoint(const ACHAR* prompt, const AcGePoint3d* base, AcGePoint3d& point) {
  ads_point picked, from;
  if (base) {
    from[0] = base->x;
    from[1] = base->y;
    from[2] = base->z;
  }
  int status = RTNONE;
  {
    SysVarOverride nearest(L"OSMODE", 512);
    // No flag bars empty input, so Enter gives neither a point nor a keyword and ends the command.
    acedInitGet(0, L"Point Line");
    status = acedGetPoint(base ? from : nullptr, prompt, picked);
  }
  if (status == RTNORM) {
    point = AcGePoint3d(picked[0], picked[1], picked[2]);
    return PointAnswer::kPoint;
  }
  if (status != RTKWORD) return PointAnswer::kEnd;
  ACHAR keyword[64] = {0};
  acedGetInput(keyword);
  const int got = CString(keyword).CompareNoCase(L"Point") == 0 ? ArxDraw::Arx_getPtOfReferToPt(point)
                                                                 : ArxDraw::Arx_getPtOfReferToLine(point);
  return got ? PointAnswer::kPoint : PointAnswer::kRetry;
}

}  // namespace

AcDbObjectId BuildBeltOutline(AcGePoint3d start, AcGePoint3d end, double width) {
  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
  if (!BeltOutlineShape(start, end, width, vertices, bulges)) {
    acutPrintf(L"\n建立分隔带失败!");
    return {};
  }
  const AcDbObjectId belt = ArxPolyline::Arx_CreateClosePolyine(vertices, bulges);
  if (belt.isNull()) {
    acutPrintf(L"\n建立分隔带失败!");
    return {};
  }
  ArxEntity::Arx_ChangeEntColor(belt, 3);
  ArxEntity::Arx_ChangeEntLayer(belt, kBeltLayer);
  SetBeltRecord(belt);
  return belt;
}

int SetBeltRecord(AcDbObjectId entity) {
  ArxDbgAppXdataX record(kBeltApp, acdbHostApplicationServices()->workingDatabase());
  if (!record.setString(kBeltKey, L"是")) return 0;
  return record.setXdata(entity) == Acad::eOk ? 1 : 0;
}

void SelectAllBelts(AcDbObjectIdArray& out) { out = korvelSelectByApplication(kBeltApp); }

void DrawBeltByPoints() {
  double width = ShownBeltWidth();
  CString prompt;
  prompt.Format(L"\n指定绿化带宽<%G>:", width);
  double typed = width;
  // Zero and negative widths are refused at the prompt. Enter does not return RTNORM, so the shown
  // width is used and the stored one stays.
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  if (acedGetReal(prompt, &typed) == RTNORM) {
    width = typed;
    RoadDocData().greenBeltWidth = typed;
  }
  for (;;) {
    AcGePoint3d start, end;
    PointAnswer answer = AskBeltPoint(L"\n指定起点[参照点<P>/参照线<L>]:", nullptr, start);
    if (answer == PointAnswer::kEnd) return;
    if (answer == PointAnswer::kRetry) continue;
    answer = AskBeltPoint(L"\n指定终点[参照点<P>/参照线<L>]:", &start, end);
    if (answer == PointAnswer::kEnd) return;
    // A failed reference at the end point drops the start too, and both are asked for again.
    if (answer == PointAnswer::kRetry) continue;
    // The start has to stay in the current UCS as base of the second prompt, so the conversion to
    // world coordinates waits until both points are known.
    BuildBeltOutline(ArxTransClass::Arx_UcsToWcsPoint(start), ArxTransClass::Arx_UcsToWcsPoint(end), width);
  }
}
