/*
 * Shortens lines and two-vertex polylines at a cutter by moving one end point of each to the
 * crossing. TrimRoads obtains the cutter, TrimWithCutter asks for targets until a pick fails, and
 * TrimPickedLine widens a picked centre line to its edge lines. These paths all end in
 * TrimCurveAtCutter, which decides from the pick which end moves. Picked points are converted from
 * user to world coordinates before they reach the geometry.
 */
#include "roads/model/RoadTrim.h"

#include <cmath>
#include <numbers>

#include "base/ArkFind.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxTransClass.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadRecords.h"

namespace {

bool IsLineOrPolyline(AcDbObjectId id) {
  return ArxJudgeClass::Arx_JudgeIsAcDbLine(id) || ArxJudgeClass::Arx_JudgeIsPolyline(id);
}

AcGePoint3d ToWcs(const ads_point p) { return ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(p[0], p[1], p[2])); }

// False ends the caller's prompt. A pick whose name gives no object id still returns true with a
// null id, so callers test the kind of entity before using it.
bool PickLineOrPolyline(const ACHAR* prompt, AcDbObjectId& id, AcGePoint3d& pick) {
  ads_name name;
  ads_point point;
  if (acedEntSel(prompt, name, point) != RTNORM) return false;
  if (acdbGetObjectId(id, name) != Acad::eOk) id.setNull();
  pick = ToWcs(point);
  return true;
}

}  // namespace

// Measures the remaining sweep round the original centre and returns tan of a quarter of it,
// signed. Multiplying by the sense makes a clockwise sweep positive, and the loops bring it into 0
// to 2π when the angles straddle the jump of atan2 at π. With s (1,0), e (0,1), b 0.4142 and end 1
// moved to 45 degrees, the sweep is 45 degrees and the result tan 11.25° = 0.1989.
double TrimmedArcBulge(const AcGePoint3d& s, const AcGePoint3d& e, double b, int k, const AcGePoint3d& n) {
  const AcGePoint3d o = ArcCentre(s, e, b);
  const AcGePoint3d& from = k == 0 ? n : s;
  const AcGePoint3d& to = k == 0 ? e : n;
  const double sense = b > 0 ? 1.0 : -1.0;
  double sweep = sense * (std::atan2(to.y - o.y, to.x - o.x) - std::atan2(from.y - o.y, from.x - o.x));
  while (sweep < 0) sweep += 2 * std::numbers::pi;
  while (sweep >= 2 * std::numbers::pi) sweep -= 2 * std::numbers::pi;
  return sense * std::tan(sweep / 4);
}

void TrimArcPolylineEnd(AcDbObjectId polyline, int vertexIndex, AcGePoint3d newPoint) {
  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakePolylinePtArr(polyline, vertices, bulges)) return;
  // The centre comes from the old vertices and bulge, so the new bulge is worked out before the
  // vertex moves.
  const double bulge = TrimmedArcBulge(vertices[0], vertices[1], bulges[0], vertexIndex, newPoint);
  ArxPolyline::Arx_SetPLPoint(polyline, vertexIndex, newPoint);
  ArxPolyline::Arx_SetPLBugle(polyline, 0, bulge);
  ArxPolyline::Arx_SetPLBugle(polyline, 1, 0.0);
}

void TrimCurveAtCutter(AcDbObjectId cutter, AcDbObjectId target, AcGePoint3d pick) {
  AcGePoint3d cut;
  if (!ArxEntity::Arx_GetintersectPtOfent(cutter, target, cut, 0)) return;
  AcGePoint3d nearest = pick;
  {
    // Brings the pick onto the target itself, without extending it. The block ends the read access
    // before the target is opened for write.
    AcDbObjectPointer<AcDbCurve> curve(target, AcDb::kForRead);
    if (curve.openStatus() != Acad::eOk) return;
    curve->getClosestPointTo(pick, nearest, false);
  }
  if (ArxJudgeClass::Arx_JudgeIsAcDbLine(target)) {
    AcDbObjectPointer<AcDbLine> line(target, AcDb::kForWrite);
    if (line.openStatus() != Acad::eOk) return;
    // If the stretch from the start to the pick does not meet the cutter, the start is on the
    // picked side and moves. For a line from x = 0 to 10 cut at x = 4, a pick at 2 leaves 4 to 10,
    // and a pick at 8 leaves 0 to 4.
    if (!ArxLine::Arx_JudgeInterOfLineArg(line->startPoint(), nearest, cutter))
      line->setStartPoint(cut);
    else
      line->setEndPoint(cut);
    return;
  }
  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(target, vertices, bulges) || vertices.length() != 2) return;
  // A crossing on a vertex changes nothing; moving the opposite end there would leave a polyline
  // of zero length.
  if (ArkFind::Arx_FindPointInPtArr(cut, vertices) >= 0) return;
  const int picked = ArxLine::Arx_JudgeInterOfLineArg(vertices[0], nearest, cutter) ? 1 : 0;
  if (PolylineHasArc(target))
    TrimArcPolylineEnd(target, picked, cut);
  else
    ArxPolyline::Arx_SetAllPLPoint(target, picked, cut);
}

void TrimRoadLines(AcDbObjectId cutter, AcDbObjectId centre, AcDbObjectIdArray edges, AcGePoint3d pick) {
  TrimCurveAtCutter(cutter, centre, pick);
  // One pick serves all the lines, because each call projects it onto its own target.
  for (int i = 0; i < edges.length(); ++i) TrimCurveAtCutter(cutter, edges[i], pick);
}

void TrimPickedLine(AcDbObjectId cutter, AcDbObjectId target, AcGePoint3d pick) {
  if (!IsRoadCenterLine(target)) {
    TrimCurveAtCutter(cutter, target, pick);
    return;
  }
  AcDbObjectIdArray edges;
  GetRoadEdgeLines(target, edges);
  TrimRoadLines(cutter, target, edges, pick);
}

void TrimWithCutter(AcDbObjectId cutter) {
  ArxEntity::Arx_HightAllEnt(cutter);
  AcDbObjectId target;
  AcGePoint3d pick;
  while (PickLineOrPolyline(L"\n选择切割对象:", target, pick)) {
    if (IsLineOrPolyline(target)) TrimPickedLine(cutter, target, pick);
  }
  ArxEntity::Arx_UnHightAllEnt(cutter);
}

void TrimRoads() {
  acedInitGet(0, L"Select");
  ads_point first;
  const int status = acedGetPoint(nullptr, L"\n指定切割线起点[选线<S>]:", first);
  if (status == RTKWORD) {
    AcDbObjectId cutter;
    AcGePoint3d pick;
    do {
      if (!PickLineOrPolyline(L"\n选择一条参照线:", cutter, pick)) return;
    } while (!IsLineOrPolyline(cutter));
    TrimWithCutter(cutter);
    return;
  }
  if (status != RTNORM) return;
  ads_point second;
  if (acedGetPoint(first, L"\n指定切割线终点:", second) != RTNORM) return;
  const AcDbObjectId cutter = ArxLine::Arx_CreateLine(ToWcs(first), ToWcs(second));
  TrimWithCutter(cutter);
  // Erased only after the loop, since each trim needs the cutter; a cutter picked by the user
  // returns above and stays in the drawing.
  ArxEntity::Arx_EraseEntity(cutter);
}
