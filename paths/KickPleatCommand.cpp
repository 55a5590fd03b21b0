/*
 * Opens path crossings by working out a point on each unwanted piece of edge line and passing it
 * to the TRIM command. The regular command frames a crossing, keeps the curves that cross the
 * frame and trims four of them against each other. The other command loops over picked closed
 * outlines, selects the curves around each and trims them against the outline alone. Geometry is
 * computed in world coordinates, but selection and TRIM take UCS points, so points are converted
 * on the way.
 */
#include "paths/KickPleatCommand.h"

#include <algorithm>
#include <utility>

#include "base/ArxCurve.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "db/circle.h"
#include "db/curve.h"
#include "db/ellipse.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "common/command_echo.h"

namespace {


// The point of the curve halfway along it between two of its points, in the UCS.
AcGePoint3d MiddleBetween(AcDbObjectId id, const AcGePoint3d& a, const AcGePoint3d& b) {
  // Averages the two distances along the curve, so on an arc the point lies on the arc and not on
  // its chord: points at 10 and 14 give the point at 12. If the curve can't be opened or measured,
  // the result is the first point.
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  double da = 0.0, db = 0.0;
  AcGePoint3d middle = a;
  if (curve.openStatus() == Acad::eOk && curve->getDistAtPoint(a, da) == Acad::eOk &&
      curve->getDistAtPoint(b, db) == Acad::eOk)
    curve->getPointAtDist((da + db) / 2, middle);
  return ArxTransClass::Arx_WcsToUcsPoint(middle);
}

// The first intersection point of two curves, without extending either.
AcGePoint3d Crossing(AcDbObjectId a, AcDbObjectId b) {
  AcGePoint3d at;
  ArxEntity::Arx_GetintersectPtOfent(a, b, at, 0);
  return at;
}

// The outline's points for selecting the edges that cross it: a polyline's vertices, the square around a
// circle or around an ellipse's major radius; false for any other curve.
bool OutlinePoints(AcDbObjectId outline, AcArray<AcGePoint3d>& points) {
  if (ArxJudgeClass::Arx_JudgeIsPolyline(outline)) return ArxPolyline::Arx_TakeAllPLinePtArr(outline, points) != 0;
  AcGePoint3d centre;
  double r = 0.0;
  if (ArxJudgeClass::Arx_JudgeIsAcDbCircle(outline)) {
    AcDbObjectPointer<AcDbCircle> circle(outline, AcDb::kForRead);
    if (circle.openStatus() != Acad::eOk) return false;
    centre = circle->center();
    r = circle->radius();
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbEllipse(outline)) {
    AcDbObjectPointer<AcDbEllipse> ellipse(outline, AcDb::kForRead);
    if (ellipse.openStatus() != Acad::eOk) return false;
    centre = ellipse->center();
    // The square uses the major radius both ways, so it is larger than the ellipse: centre (10, 5)
    // and radius 4 give corners from (6, 1) to (14, 9). Extra edges caught this way do no harm, as
    // OpeningTrimPoint refuses an edge that doesn't meet the outline.
    r = ellipse->majorAxis().length();
  } else {
    return false;
  }
  points = {AcGePoint3d(centre.x - r, centre.y - r, 0), AcGePoint3d(centre.x + r, centre.y - r, 0),
            AcGePoint3d(centre.x + r, centre.y + r, 0), AcGePoint3d(centre.x - r, centre.y + r, 0)};
  return true;
}

// The trim point of an edge inside the outline: the edge's point nearest the middle of its piece inside, in
// the UCS; false when the edge meets the outline in no point or in more than two.
bool OpeningTrimPoint(AcDbObjectId outline, AcDbObjectId edge, AcGePoint3d& trimPoint) {
  AcArray<AcGePoint3d> crossings;
  ArxEntity::Arx_GetintersectPtOfent(outline, edge, crossings, 0);
  AcGePoint3d a, b;
  // With one crossing the edge ends inside the outline, so the piece runs from the crossing to
  // whichever end is inside. Only the start is tested; if it is outside, the end is taken.
  if (crossings.length() == 1) {
    AcGePoint3d start, end;
    ArxCurve::Arx_GetCurveSEPoint(edge, start, end);
    const bool startInside = ArxJudgeClass::Arx_JudgePointInRegion(start, outline) != 0;
    a = startInside ? start : crossings[0];
    b = startInside ? crossings[0] : end;
  } else if (crossings.length() == 2) {
    a = crossings[0];
    b = crossings[1];
  } else {
    return false;
  }
  // The middle of the straight line between a and b can lie off a curved edge, so it is moved to
  // the nearest point of the edge, where TRIM can pick it. Ends at (2, 0) and (6, 0) of a straight
  // edge give (4, 0).
  AcDbObjectPointer<AcDbCurve> curve(edge, AcDb::kForRead);
  AcGePoint3d nearest;
  if (curve.openStatus() != Acad::eOk ||
      curve->getClosestPointTo(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0), nearest, false) != Acad::eOk)
    return false;
  trimPoint = ArxTransClass::Arx_WcsToUcsPoint(nearest);
  return true;
}

}  // namespace

void TrimRegularCrossing(AcArray<AcDbObjectId> edges) {
  if (edges.length() != 4) return;
  AcArray<AcDbObjectId> crossing;
  // Splits the four curves by whether they cross the first one. The index stays put after a
  // removal because the next curve slides into its place. Two must have moved and two remained,
  // the first among them; otherwise nothing is trimmed.
  for (int i = 1; i < edges.length();) {
    if (ArxEntity::Arx_JudgeintersectPtOfent(edges[i], edges[0], 0)) {
      crossing.append(edges[i]);
      edges.removeAt(i);
    } else {
      ++i;
    }
  }
  if (crossing.length() != 2 || edges.length() != 2) return;
  const AcDbObjectId c0 = crossing[0], c1 = crossing[1], r0 = edges[0], r1 = edges[1];
  // All crossings and middles are found before TRIM runs, since trimming removes the very pieces
  // they are measured on.
  const AcGePoint3d p00 = Crossing(c0, r0), p01 = Crossing(c0, r1), p10 = Crossing(c1, r0), p11 = Crossing(c1, r1);
  const AcGePoint3d t1 = MiddleBetween(c0, p00, p01), t2 = MiddleBetween(c1, p10, p11);
  const AcGePoint3d t3 = MiddleBetween(r0, p00, p10), t4 = MiddleBetween(r1, p01, p11);
  ads_name cutting;
  // All four curves are cutting edges, so each pick removes just the piece between its two
  // crossings.
  ArxEntity::Arx_addIdArrToSS(AcArray<AcDbObjectId>{r0, r1, c0, c1}, cutting);
  {
    CmdEchoOff quiet;
    const ads_point picks[] = {{t1.x, t1.y, 0}, {t3.x, t3.y, 0}, {t2.x, t2.y, 0}, {t4.x, t4.y, 0}};
    acedCommand(RTSTR, L"TRIM", RTPICKS, cutting, RTSTR, L"", RTPOINT, picks[0], RTPOINT, picks[1], RTPOINT,
                picks[2], RTPOINT, picks[3], RTSTR, L"", 0);
  }
  acedSSFree(cutting);
}

void CmdGeneralKickPleat() {
  ads_point first, second;
  if (acedGetPoint(nullptr, L"\n指定左下角:", first) != RTNORM) return;
  if (acedGetCorner(first, L"\n指定右上角:", second) != RTNORM) return;
  // The corners may be given in either order, so they are sorted first. The frame is then built
  // from five points, the last repeating the first to close it.
  const double x0 = std::min(first[0], second[0]), x1 = std::max(first[0], second[0]);
  const double y0 = std::min(first[1], second[1]), y1 = std::max(first[1], second[1]);
  AcArray<AcGePoint3d> corners;
  for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}})
    corners.append(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(x, y, 0)));
  const AcDbObjectId frame = ArxPolyline::Arx_CreatePolyine(corners, AcArray<double>());
  AcArray<AcDbObjectId> caught, edges;
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), caught);
  // The frame is itself in the drawing and may be selected, so it is left out. A curve lying
  // wholly inside the window doesn't cross the frame and is dropped too.
  for (const AcDbObjectId& id : caught)
    if (id != frame && ArxJudgeClass::Arx_JudgeIsAcDbCurve(id) && ArxEntity::Arx_JudgeintersectPtOfent(id, frame, 0))
      edges.append(id);
  ArxEntity::Arx_EraseEntity(frame);
  TrimRegularCrossing(edges);
}

void TrimInsideOpening(AcDbObjectId outline, AcArray<AcDbObjectId> edges) {
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
  ads_name cutting;
  if (acdbGetAdsName(cutting, outline) != Acad::eOk) return;
  // Each edge gets its own TRIM with the outline as the only cutting edge. An edge without a trim
  // point is skipped and the others still go ahead.
  for (const AcDbObjectId& edge : edges) {
    AcGePoint3d at;
    if (!OpeningTrimPoint(outline, edge, at)) continue;
    const ads_point pick = {at.x, at.y, 0};
    acedCommand(RTSTR, L"TRIM", RTENAME, cutting, RTSTR, L"", RTPOINT, pick, RTSTR, L"", 0);
  }
}

// Undo takes back this command's openings only, the last one first.
void CmdNotGeneralKickPleat() {
  int openings = 0;
  for (;;) {
    // The keyword list holds for the next prompt only, so it is set again on each pass.
    acedInitGet(0, L"Undo");
    ads_name picked;
    ads_point at;
    const int status = acedEntSel(L"\n选择开叉口[放弃<U>]:", picked, at);
    if (status == RTKWORD) {
      // The count keeps Undo from reaching back past the openings made in this run; at zero the
      // keyword does nothing.
      if (openings > 0) {
        CmdEchoOff quiet;
        RunUndo(L"1");
        --openings;
      }
      continue;
    }
    // Any status but a pick or the keyword ends the command.
    if (status != RTNORM) return;
    AcDbObjectId outline;
    AcArray<AcGePoint3d> points;
    if (acdbGetObjectId(outline, picked) != Acad::eOk || !ArxJudgeClass::Arx_JudgeIsAcDbCurve(outline) ||
        !OutlinePoints(outline, points))
      continue;
    for (AcGePoint3d& p : points) p = ArxTransClass::Arx_WcsToUcsPoint(p);
    AcArray<AcDbObjectId> selected, edges;
    ArxSelectEntity::Arx_SelectEntOfPointArr(points, selected);
    for (const AcDbObjectId& id : selected)
      if (id != outline && ArxJudgeClass::Arx_JudgeIsAcDbCurve(id)) edges.append(id);
    CmdEchoOff quiet;
    // Groups all trims of one opening, so that a single undo step takes them back together.
    RunUndo(L"BE");
    TrimInsideOpening(outline, edges);
    RunUndo(L"E");
    ++openings;
  }
}
