/*
 * Turns picked entities into rows of belts. DrawBeltsAlongRoad shows the settings dialog once,
 * then loops over picks, and LayPick sorts each pick into a road, a line or a polyline. Roads pass
 * through LayBeltsOnRoadSegment and the others through LayBeltsOnSegment; both meet in LayRows,
 * which calls LayBeltRun for each row. Measures are kept as text in RoadDocData, and PrepareRows
 * must run before LayRows to put a usable spacing there.
 */
#include "roads/annotation/BeltsAlongRoad.h"

#include <cstdlib>

#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "db/entname.h"
#include "ed/cmdline.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "ge/vector3d.h"
#include "roads/annotation/BeltGeometry.h"
#include "roads/annotation/BeltRecord.h"
#include "roads/annotation/CDlgDrawPBelt.h"
#include "roads/annotation/LazyGroup.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadCommandLine.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"

namespace {

double Number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// Works in plan only. Two points on the same spot give the zero vector, so a step-back along it
// moves nothing.
AcGeVector3d UnitXY(const AcGePoint3d& a, const AcGePoint3d& b) {
  AcGeVector3d v(b.x - a.x, b.y - a.y, 0.0);
  return v.isZeroLength() ? AcGeVector3d() : v.normal();
}

// Whether another road centre line than the picked one passes within half a unit of the world point.
bool AtJunction(const AcGePoint3d& point, AcDbObjectId road) {
  AcArray<AcDbObjectId> near;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(ArxTransClass::Arx_WcsToUcsPoint(point), near);
  for (const AcDbObjectId& id : near)
    if (id != road && IsRoadCenterLine(id)) return true;
  return false;
}

void LayRoad(AcDbObjectId road) {
  AcArray<AcGePoint3d> points;
  ArxPolyline::Arx_TakeAllPLinePtArr(road, points);
  if (points.length() < 2) return;
  AcGePoint3d p0 = points[0], p1 = points[1];
  const double stepBack = Number(RoadDocData().m_strBeltStepBack);
  // With a step-back of 10 and a junction only at the start, a road from (0,0) to (100,0) gets its
  // rows from (10,0) to (100,0).
  if (AtJunction(p0, road)) p0 += UnitXY(p0, p1) * stepBack;
  if (AtJunction(p1, road)) p1 += UnitXY(p1, p0) * stepBack;
  LayBeltsOnRoadSegment(p0, p1);
}

void LayPick(AcDbObjectId picked) {
  // Roads are tested first: LayRoad reads them as polylines, so the polyline branch below could
  // take them too and would step back at ends without a junction.
  if (IsRoadCenterLine(picked)) return LayRoad(picked);
  AcGePoint3d start, end;
  if (ArxLine::Arx_GetLineSEPoint(picked, start, end)) return LayBeltsOnSegment(start, end);
  if (!ArxJudgeClass::Arx_JudgeIsPolyline(picked)) return;
  AcArray<AcGePoint3d> points;
  ArxPolyline::Arx_TakeAllPLinePtArr(picked, points);
  for (int i = 0; i + 1 < points.length(); ++i) LayBeltsOnSegment(points[i], points[i + 1]);
}

// The rows of a piece whose ends are where the rows may start and stop.
void LayRows(const AcGePoint3d& p0, const AcGePoint3d& p1) {
  const CDocData& settings = RoadDocData();
  const double length = Number(settings.m_strBeltLength), width = Number(settings.m_strBeltWidth);
  const double spacing = Number(settings.m_strBeltSpacing), offset = Number(settings.m_strBeltOffset);
  if (settings.m_bMiddleBelt) LayBeltRun(p0, p1, length, width, spacing);
  if (!settings.m_bSideBelts) return;
  const AcGeVector3d u = UnitXY(p0, p1);
  // The left-hand normal, as long as the offset: for a piece running along +x with offset 7.5, u
  // is (1,0) and v is (0,7.5), so the side rows lie at y +7.5 and -7.5.
  const AcGeVector3d v(-u.y * offset, u.x * offset, 0.0);
  const AcGePoint3d a(p0.x, p0.y, 0.0), b(p1.x, p1.y, 0.0);
  LayBeltRun(a + v, b + v, length, width, spacing);
  LayBeltRun(a - v, b - v, length, width, spacing);
}

// A spacing of no length becomes 5.0; false when the piece is too short for the step-back at both ends.
bool PrepareRows(const AcGePoint3d& p0, const AcGePoint3d& p1) {
  CDocData& settings = RoadDocData();
  // Written back to the settings because LayRows parses the spacing from there again. Text without
  // a leading number counts as 0 and lands here too.
  if (Number(settings.m_strBeltSpacing) < 1e-7) settings.m_strBeltSpacing = L"5.0";
  return 2.0 * Number(settings.m_strBeltStepBack) <= p0.distanceTo(p1);
}

}  // namespace

void LayBeltsOnSegment(AcGePoint3d p0, AcGePoint3d p1) {
  if (!PrepareRows(p0, p1)) return;
  const AcGeVector3d step = UnitXY(p0, p1) * Number(RoadDocData().m_strBeltStepBack);
  LayRows(p0 + step, p1 - step);
}

void LayBeltsOnRoadSegment(AcGePoint3d p0, AcGePoint3d p1) {
  if (!PrepareRows(p0, p1)) return;
  LayRows(p0, p1);
}

void LayBeltRun(AcGePoint3d start, AcGePoint3d end, double length, double width, double spacing) {
  LazyGroup row(L"*VirescentceBelt");
  for (const BeltSpan& span : BeltRowSpans(start, end, length, width, spacing))
    row.Add(BuildBeltOutline(span.start, span.end, width));
}

void DrawBeltsAlongRoad() {
  RoadResourceScope resources;
  {
    CDlgDrawPBelt dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
  }
  for (;;) {
    // Repeated for each pick, because the keyword list holds for the next input call only.
    acedInitGet(0, L"Undo");
    ads_name name;
    ads_point at;
    const int status = acedEntSel(L"\n选择道路中心线[放弃<U>]:", name, at);
    if (status == RTKWORD) {
      RunRoadUndo(L"1");
      continue;
    }
    // Esc, Enter and also a pick that hits nothing end the command.
    if (status != RTNORM) return;
    AcDbObjectId picked;
    acdbGetObjectId(picked, name);
    // BE and E bracket all rows of the pick, so the single step "1" above takes them back
    // together.
    RunRoadUndo(L"BE");
    LayPick(picked);
    RunRoadUndo(L"E");
  }
}
