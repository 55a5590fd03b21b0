/*
 * Turns picked points into colour hatches. For each pick the curves on screen are gathered,
 * thinned to the ones that rays from the point meet first, highlighted while the user answers, and
 * passed to HatchRoadArea. FillRoadMakeup brackets each pick in its own undo step and collects the
 * hatches; grouping and draw order wait until the loop has ended, because a pick may still be
 * taken back before then.
 */
#include "roads/annotation/FillRoadMakeup.h"

#include <cmath>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "db/curve.h"
#include "db/open.h"
#include "db/ray.h"
#include "ed/cmdline.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "roads/annotation/DrawOrder.h"
#include "roads/annotation/LazyGroup.h"
#include "roads/annotation/RoadColorFill.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadCommandLine.h"
#include "roads/model/RoadRecords.h"

namespace {

constexpr const ACHAR* kNoBoundary = L"\n获取框线失败!";

// The curves inside or crossing the current view window.
AcDbObjectIdArray CurvesInView() {
  AcGePoint3d low, high;
  ArxSystemVar::Arx_getSysVar(L"VSMIN", low);
  ArxSystemVar::Arx_getSysVar(L"VSMAX", high);
  AcArray<AcDbObjectId> found;
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(low, high, found);
  AcDbObjectIdArray curves;
  for (const AcDbObjectId& id : found)
    if (ArxJudgeClass::Arx_JudgeIsAcDbCurve(id)) curves.append(id);
  return curves;
}

// The nearest curve along each of 180 rays from the point, every 2 degrees, each curve once, in ray order.
AcDbObjectIdArray CurvesAroundPoint(const AcGePoint3d& pick, const AcDbObjectIdArray& curves) {
  AcDbRay ray;
  ray.setBasePoint(pick);
  AcDbObjectIdArray boundary;
  // Two degrees is also the resolution of the search: at a distance of 100 neighbouring rays are
  // about 3.5 apart, so a shorter curve lying between them can be missed.
  for (int degrees = 0; degrees < 360; degrees += 2) {
    const double angle = degrees * 3.1415926 / 180.0;
    ray.setUnitDir(AcGeVector3d(std::cos(angle), std::sin(angle), 0.0));
    AcDbObjectId hit;
    // A long edge is met by many rays, and the contains test lets it into the hatch boundary once.
    if (FindNearestRayHit(&ray, curves, pick, hit) && !boundary.contains(hit)) boundary.append(hit);
  }
  return boundary;
}

bool AnyRoadCentre(const AcDbObjectIdArray& ids) {
  for (const AcDbObjectId& id : ids)
    if (IsRoadCenterLine(id)) return true;
  return false;
}

// The answer to the fill question: '1' carriageway, '2' sidewalk, '3' or Esc no fill.
wchar_t AskFillKind(wchar_t fallback) {
  // With no flag set, Enter is accepted and comes back as RTNONE, which stands for the default
  // shown in the prompt.
  acedInitGet(0, L"1 2 3 ");
  const ACHAR* prompt = fallback == L'1' ? L"\n对该区域进行...填充?[车道<1>/人行道<2>/不填充<3>]<1>:"
                                         : L"\n对该区域进行...填充?[车道<1>/人行道<2>/不填充<3>]<2>:";
  ACHAR answer[1024] = {0};
  const int status = acedGetKword(prompt, answer, 1024);
  if (status == RTNONE) return fallback;
  if (status != RTNORM) return L'3';
  return answer[0];
}

}  // namespace

int FindNearestRayHit(const AcDbRay* ray, const AcDbObjectIdArray& curves, AcGePoint3d from, AcDbObjectId& hit) {
  hit.setNull();
  if (!ray) return 0;
  double nearest = 0.0;
  for (const AcDbObjectId& id : curves) {
    // A curve that cannot be opened or intersected is skipped, so one bad id does not end the
    // search.
    AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
    if (curve.openStatus() != Acad::eOk) continue;
    AcGePoint3dArray points;
    // Neither operand is extended: the ray counts only forward from its base point, and the curve
    // only where it is drawn.
    if (ray->intersectWith(curve.object(), AcDb::kOnBothOperands, points) != Acad::eOk) continue;
    for (const AcGePoint3d& point : points) {
      const double distance = point.distanceTo(from);
      // nearest means nothing until a hit exists, hence the null test first. With distances 8, 5
      // and 5 the hit moves from the 8 to the first 5 and stays there.
      if (hit.isNull() || distance < nearest) {
        hit = id;
        nearest = distance;
      }
    }
  }
  return hit.isNull() ? 0 : 1;
}

void FillRegionAtPoint(AcGePoint3d pick, AcDbObjectIdArray& hatches) {
  hatches.removeAll();
  const AcDbObjectIdArray curves = CurvesInView();
  if (curves.isEmpty()) {
    acutPrintf(kNoBoundary);
    return;
  }
  const AcDbObjectIdArray boundary = CurvesAroundPoint(pick, curves);
  if (boundary.isEmpty()) {
    acutPrintf(kNoBoundary);
    return;
  }
  ArxEntity::Arx_FlashHightEnt(boundary);
  ArxEntity::Arx_HightAllEnt(boundary);
  const wchar_t answer = AskFillKind(AnyRoadCentre(boundary) ? L'1' : L'2');
  // The highlight is taken off before the answer is looked at, so choosing no fill or pressing Esc
  // clears it too.
  ArxEntity::Arx_UnHightAllEnt(boundary);
  const CDocData& settings = RoadDocData();
  // Stays null for '3' and for a hatch that could not be made; in both cases hatches is left
  // empty.
  AcDbObjectId hatch;
  if (answer == L'1') hatch = HatchRoadArea(boundary, settings.m_carriagewayFillColor);
  if (answer == L'2') hatch = HatchRoadArea(boundary, settings.m_sidewalkFillColor);
  if (!hatch.isNull()) hatches.append(hatch);
}

void FillRoadMakeup() {
  AcDbObjectIdArray run;
  {
    // With object snap on, the pick could jump onto a curve and the rays would start on the
    // boundary instead of inside the area.
    SysVarOverride osmode(L"OSMODE", 0);
    SysVarOverride echo(L"CMDECHO", 0);
    for (;;) {
      acedInitGet(0, L"Undo");
      ads_point p;
      const int status = acedGetPoint(nullptr, L"\n指定填充点[放弃<U>]:", p);
      if (status == RTKWORD) {
        // Takes back this run's last pick; the host takes back nothing older than the command.
        RunRoadUndo(L"1");
        continue;
      }
      if (status != RTNORM) break;
      // acedGetPoint answers in the current UCS, while the curves are stored in world coordinates.
      const AcGePoint3d pick = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(p[0], p[1], p[2]));
      RunRoadUndo(L"BE");
      AcDbObjectIdArray made;
      FillRegionAtPoint(pick, made);
      run.append(made);
      RunRoadUndo(L"E");
    }
  }
  // Fills taken back with U are erased: they neither join the group nor move.
  LazyGroup group(kRoadColorGroup);
  AcDbObjectIdArray live;
  for (const AcDbObjectId& id : run) {
    // A plain open for read refuses erased objects, which is how the undone fills drop out here.
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) continue;
    // Closed before the group and the draw order work on the same entity.
    entity.close();
    group.Add(id);
    live.append(id);
  }
  MoveToBottomInOrder(live);
}
