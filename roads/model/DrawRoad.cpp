/*
 * Runs the road dialog and draws roads at the command line, and supplies the segment builder that
 * conversion shares. Points are asked for in the UCS and turned into world points before geometry
 * is made. A segment is built in layers: the centre line, then its edges and record, then the link
 * and bend to the road it continues, and last the junctions with roads it crosses. The drawing
 * loop carries the current point, the entered points and the previous centre line from one segment
 * to the next.
 */
#include "roads/model/DrawRoad.h"

#include "base/ArkFind.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "common/drawing_scale.h"
#include "db/database.h"
#include "ed/cmdline.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "roads/model/CDlgDrawRoad.h"
#include "roads/model/CDocData.h"
#include "roads/model/CreateRoad.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadCommandLine.h"
#include "roads/model/RoadCorners.h"
#include "roads/model/RoadJunctions.h"
#include "roads/model/RoadLayers.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"

namespace {

AcGePoint3d ToWcs(const AcGePoint3d& p) { return ArxTransClass::Arx_UcsToWcsPoint(p); }

// Small limits grow to an A3 sheet of the drawing's units; a millimetre drawing is then zoomed to its extents.
void WidenLimits(int unitFlag) {
  // Flag 0 asks for limits of at least 420 by 297, any other flag for 420000 by 297000.
  const double scale = unitFlag == 0 ? 1.0 : 1000.0;
  AcGePoint2d upper(420.0 * scale, 297.0 * scale);
  AcGePoint2d limit;
  if (!ArxSystemVar::Arx_getSysVar(L"LIMMAX", limit)) return;
  if (limit.x >= upper.x && limit.y >= upper.y) return;
  ArxSystemVar::Arx_setSysVar(L"LIMMAX", upper);
  ArxSystemVar::Arx_setSysVar(L"LIMMIN", AcGePoint2d(0.0, 0.0));
  if (unitFlag == 0) return;
  // The echo setting is kept and put back around ZOOM, so the command runs without showing at the
  // prompt; 1 stands in if it cannot be read.
  int echo = 1;
  ArxSystemVar::Arx_getSysVar(L"CMDECHO", echo);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
  acedCommand(RTSTR, L"ZOOM", RTSTR, L"E", 0);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", echo);
}

// The start point: picked, or from a reference point or reference lines (UCS). False to end the command.
bool AskStartPoint(AcGePoint3d& start) {
  acedInitGet(0, L"Point Line");
  ads_point picked;
  const int status = acedGetPoint(nullptr, L"\n指定起点[参照点<P>/参照线<L>]:", picked);
  if (status == RTNORM) {
    start = AcGePoint3d(picked[0], picked[1], picked[2]);
    return true;
  }
  // Enter or Esc gives neither a point nor a keyword and ends the command.
  if (status != RTKWORD) return false;
  ACHAR keyword[64] = {};
  acedGetInput(keyword, 64);
  if (CString(keyword) == L"Point") return ArxDraw::Arx_getPtOfReferToPt(start) != 0;
  return ArxDraw::Arx_getPtOfReferToLine(start) != 0;
}

enum class Next { Segment, Again, Undo, End };

// The next point of the road (UCS) and the bulge of the segment to it.
Next AskNextPoint(const AcGePoint3d& current, AcGePoint3d& end, double& bulge) {
  bulge = 0.0;
  acedInitGet(0, L"Point Line Arc Undo");
  // The base point draws a rubber-band line from the current point to the cursor.
  ads_point base = {current.x, current.y, current.z};
  ads_point picked;
  const int status = acedGetPoint(base, L"\n指定下一点[圆孤<A>/参照点<P>/参照线<L>/放弃<U>]:", picked);
  if (status == RTNORM) {
    end = AcGePoint3d(picked[0], picked[1], picked[2]);
    return Next::Segment;
  }
  if (status != RTKWORD) return Next::End;
  ACHAR keyword[64] = {};
  acedGetInput(keyword, 64);
  const CString word(keyword);
  if (word == L"Undo") return Next::Undo;
  // Only an arc sets a bulge other than 0. A helper that yields nothing leads to Again, so the
  // user is asked once more instead of leaving the command.
  if (word == L"Arc") return ArxDraw::Arx_DrawArcOf3pt(current, end, bulge) ? Next::Segment : Next::Again;
  if (word == L"Point") return ArxDraw::Arx_getPtOfReferToPt(end) ? Next::Segment : Next::Again;
  return ArxDraw::Arx_getPtOfReferToLine(end) ? Next::Segment : Next::Again;
}

// The road centre lines, other than the new one, that have the point among their vertices and pass within
// half a unit of it.
AcDbObjectIdArray RoadsThroughVertex(const AcGePoint3d& point, AcDbObjectId newCentre) {
  AcDbObjectIdArray near, roads;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(point, near);
  for (int i = 0; i < near.length(); ++i) {
    // The new centre line has the point as its own vertex and would be counted; a null id leaves
    // nothing out.
    if (near[i] == newCentre || !IsRoadCenterLine(near[i])) continue;
    AcArray<AcGePoint3d> vertices;
    ArxPolyline::Arx_TakeAllPLinePtArr(near[i], vertices);
    if (ArkFind::Arx_FindPointInPtArr(point, vertices) >= 0) roads.append(near[i]);
  }
  return roads;
}

}  // namespace

AcDbObjectId CreateRoadCenterLine(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
  AcArray<AcGePoint3d> points;
  points.append(start);
  points.append(end);
  AcArray<double> bulges;
  bulges.append(bulge);
  // One bulge per vertex; the last one has no span after it in an open polyline.
  bulges.append(0.0);
  const AcDbObjectId centre = ArxPolyline::Arx_CreatePolyine(points, bulges);
  if (!centre.isNull()) StyleRoadCenterLine(centre);
  return centre;
}

void CmdDrawRoad() {
  if (!acdbHostApplicationServices()->workingDatabase()) return;
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  WidenLimits(unitFlag);
  RoadResourceScope resources;
  CDlgDrawRoad dialog(acedGetAcadFrame());
  dialog.DoModal();
  if (dialog.m_nAction == 0) return;
  CreateRoadLayers();
  const CString time = RoadDocData().roadTime == 1 ? kLongTermPeriod : kNearTermPeriod;
  // Both functions take the same parameters, so one call serves either choice.
  auto run = dialog.m_nAction == 1 ? DrawRoadInteractive : ConvertLinesToRoads;
  run(time, dialog.m_strGrade, dialog.m_dTotalWidth, dialog.m_dLeftCarriageway, dialog.m_dRightCarriageway,
      dialog.m_dLeftSidewalk, dialog.m_dRightSidewalk, dialog.m_nCrossingType, dialog.m_nCornerType);
}

AcDbObjectId CreateRoadSegment(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                               const RoadDrawInput& in) {
  const AcDbObjectId centre = CreateRoadCenterLine(start, end, bulge);
  if (centre.isNull()) return centre;
  if (CreateRoadFromCenterLine(centre, in.time, in.grade, in.total, in.leftCarriageway, in.rightCarriageway,
                               in.leftSidewalk, in.rightSidewalk))
    return centre;
  // The edges are already gone when the build fails, so the centre line is all that is left to
  // erase.
  ArxEntity::Arx_EraseEntity(centre);
  return AcDbObjectId::kNull;
}

AcDbObjectId AddRoadSegment(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcDbObjectId previous,
                            const RoadDrawInput& in) {
  const AcDbObjectId centre = CreateRoadSegment(start, end, bulge, in);
  if (centre.isNull()) return centre;
  AcDbObjectId joined = previous;
  if (joined.isNull()) {
    // A series that starts at a vertex of exactly one existing road continues that road.
    const AcDbObjectIdArray roads = RoadsThroughVertex(start, centre);
    if (roads.length() == 1) joined = roads[0];
    // Where several roads already meet, the segment gets a corner with its neighbours on either side.
    if (roads.length() >= 2) ProcessRoadCorners(roads, centre, in.cornerType, in.grade);
  }
  if (!joined.isNull()) {
    // The direct links go in first: JoinRoadSegments replaces them with links through the bend
    // piece, and they remain when no piece is made.
    SetPreRoadHandle(centre, joined);
    SetNextRoadHandle(joined, centre);
    JoinRoadSegments(joined, centre, in.cornerType, in.grade);
  }
  return centre;
}

void DrawRoadInteractive(CString time, CString grade, double total, double leftCarriageway, double rightCarriageway,
                         double leftSidewalk, double rightSidewalk, int crossingType, int cornerType) {
  const RoadDrawInput in{time,         grade,         total,        leftCarriageway, rightCarriageway,
                         leftSidewalk, rightSidewalk, crossingType, cornerType};
  AcGePoint3d current;
  if (!AskStartPoint(current)) return;
  AcArray<AcGePoint3d> entered;  // world points
  entered.append(ToWcs(current));
  AcDbObjectId previous;
  for (;;) {
    AcGePoint3d end;
    double bulge = 0.0;
    const Next next = AskNextPoint(current, end, bulge);
    if (next == Next::End) return;
    if (next == Next::Again) continue;
    if (next == Next::Undo) {
      if (entered.length() >= 2) {
        // The start point is never removed, so entered.last() below holds a point even after
        // repeated undos.
        entered.removeLast();
        RunRoadUndo(L"1");
        // The previous centre line may be the one just undone; with null, the next segment looks
        // up the road at its start instead.
        previous = AcDbObjectId::kNull;
      }
      current = ArxTransClass::Arx_WcsToUcsPoint(entered.last());
      continue;
    }
    const AcGePoint3d start = ToWcs(current);
    const AcGePoint3d finish = ToWcs(end);
    entered.append(finish);
    // The group spans the segment and its junctions, so one Undo takes back both.
    RunRoadUndo(L"BE");
    // Asked before the segment exists. Where two or more roads meet at the first point,
    // AddRoadSegment builds the corners and the junction step is left out.
    const bool atCorner = previous.isNull() && RoadsThroughVertex(start, AcDbObjectId::kNull).length() >= 2;
    AcDbObjectId centre = AddRoadSegment(start, finish, bulge, previous, in);
    // The origin stands for no junction found.
    AcGePoint3d junction = AcGePoint3d::kOrigin;
    const bool made = !centre.isNull();
    if (made && !atCorner) ProcessRoadJunctions(centre, start, finish, crossingType, cornerType, grade, junction);
    RunRoadUndo(L"E");
    // A refused segment leaves the series where it was.
    if (!made) continue;
    current = end;
    // A segment closed at a road short of or beyond its end point goes on from the junction.
    if (junction.distanceTo(AcGePoint3d::kOrigin) > 1e-9 && junction.distanceTo(start) > junction.distanceTo(finish)) {
      // From (100,0) to (200,0), a junction at (190,0) is 90 from the start and 10 from the end,
      // so the series goes on there; one at (120,0) is nearer the start and changes nothing.
      current = ArxTransClass::Arx_WcsToUcsPoint(junction);
      entered.last() = junction;
    }
    previous = centre;
  }
}
