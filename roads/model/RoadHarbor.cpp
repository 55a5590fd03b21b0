/*
 * Cuts lay-bys into road edge polylines and takes them out again by changing vertices alone. The
 * draw loop turns two picks into a start and a direction; InsertHarborIntoEdge projects them onto
 * the edge, works out the four points and inserts them, and the same picks then serve the partner
 * edge. The delete loop finds a lay-by by counting vertices: first vertex, groups of four, last
 * vertex. Both loops put the changes to an edge and its partner into one BE/E undo group, so the
 * pair goes back together.
 */
#include "roads/model/RoadHarbor.h"

#include <cmath>

#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/objectiterator.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/vertex2d.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "roads/model/CDlgVehicleHarbor.h"
#include "roads/model/RoadCommandLine.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadPassPoint.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"

namespace {

AcGePoint3d ToWcs(const ads_point p) { return ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(p[0], p[1], p[2])); }

bool ClosestOnCurve(AcDbObjectId id, AcGePoint3d& point) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  return curve.openStatus() == Acad::eOk && curve->getClosestPointTo(point, point, false) == Acad::eOk;
}

bool IsClosed(AcDbObjectId id) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  return curve.openStatus() == Acad::eOk && curve->isClosed();
}

double DistanceToCurve(AcDbObjectId id, const AcGePoint3d& point) {
  // Starts as the point itself, so a curve that cannot be opened gives a distance of 0.
  AcGePoint3d closest = point;
  ClosestOnCurve(id, closest);
  return closest.distanceTo(point);
}

// The ids of a 2D polyline's vertices, in order.
AcDbObjectIdArray VertexIds(const AcDb2dPolyline& polyline) {
  AcDbObjectIdArray ids;
  AcDbObjectIterator* it = polyline.vertexIterator();
  for (it->start(); !it->done(); it->step()) ids.append(it->objectId());
  delete it;
  return ids;
}

// The points in polyline order after vertex k: P3, P2, P1, S when the lay-by runs toward vertex k.
void OrderAlongPolyline(const AcGePoint3d& s, const HarborPoints& h, bool towardVertexK, AcGePoint3d (&out)[4]) {
  const AcGePoint3d forward[4] = {s, h.p1, h.p2, h.p3};
  for (int i = 0; i < 4; ++i) out[i] = towardVertexK ? forward[3 - i] : forward[i];
}

// Lay-by i is confirmed when its bay runs the way of the line from the first vertex to the vertex after it.
bool Confirmed(const AcArray<AcGePoint3d>& v, int i) {
  // Lay-by i fills vertices 4i+1 to 4i+4, with its bay between 4i+2 and 4i+3. For i = 1 the bay is
  // 6 to 7 and the line compared with it is 0 to 9, so ten vertices are needed.
  if (4 * i + 5 >= v.length()) return false;
  return std::fabs(PlaneAngle(v[0], v[4 * i + 5]) - PlaneAngle(v[4 * i + 2], v[4 * i + 3])) < 0.0001;
}

// A keyword answer: true for Undo (any case), false for any other, which ends the command.
bool KeywordIsUndo() {
  ACHAR keyword[64] = {};
  acedGetInput(keyword, 64);
  CString text(keyword);
  return text.CompareNoCase(L"Undo") == 0;
}

// OSMODE as it was when the command started, set back when it ends.
class OsnapKeeper {
 public:
  OsnapKeeper() { ArxSystemVar::Arx_getSysVar(L"OSMODE", mode_); }
  ~OsnapKeeper() { ArxSystemVar::Arx_setSysVar(L"OSMODE", mode_); }
  OsnapKeeper(const OsnapKeeper&) = delete;
  OsnapKeeper& operator=(const OsnapKeeper&) = delete;

 private:
  int mode_ = 0;
};

}  // namespace

HarborPoints MakeHarborPoints(const AcGePoint3d& start, const AcGeVector3d& u, double L1, double L2, double L3,
                              double W, bool left) {
  // P1 is reached by turning u through the taper's angle and going the taper's length. From (0,0)
  // along (1,0) with L1 = 3, L2 = 10, L3 = 3 and W = 4 to the left, the taper is 5 long and the
  // points are (3,4), (13,4) and (16,0).
  const double turn = std::atan(W / L1);
  const AcGeVector3d toP1 = TurnInPlane(u, left ? turn : -turn) * std::sqrt(L1 * L1 + W * W);
  HarborPoints h;
  h.p1 = start + toP1;
  h.p2 = h.p1 + u * L2;
  h.p3 = start + u * (L1 + L2 + L3);
  return h;
}

AcDbObjectId PartnerEdge(AcDbObjectId edge) {
  AcDbObjectId centre;
  if (!IsRoadEdgeLine(edge) || !GetRoadCenterOfEdge(edge, centre) || centre.isNull()) return AcDbObjectId();
  AcDbObjectIdArray side;
  GetRoadLeftLines(centre, side);
  // Only a side with exactly two edges has a partner to give, and the edge must be one of them.
  if (side.length() == 2 && side.contains(edge)) return side[0] == edge ? side[1] : side[0];
  GetRoadRightLines(centre, side);
  if (side.length() == 2 && side.contains(edge)) return side[0] == edge ? side[1] : side[0];
  return AcDbObjectId();
}

bool InsertHarborIntoEdge(AcDbObjectId edge, AcGePoint3d& start, AcGePoint3d& direction, double L1, double L2,
                          double L3, double W) {
  // Kept before the projection overwrites direction, since the side of the edge on which the user
  // picked decides where the recess goes.
  const AcGePoint3d userPoint = direction;
  if (!ClosestOnCurve(edge, start) || !ClosestOnCurve(edge, direction)) return false;
  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(edge, vertices, bulges)) return false;
  int where = 0;
  if (!LocateOnVertices(vertices, bulges, IsClosed(edge), start, where) || where <= 0 || where >= vertices.length())
    return false;
  const int k = where - 1;
  if (std::fabs(bulges[k]) >= 1e-6) return false;
  AcGeVector3d u(direction.x - start.x, direction.y - start.y, 0.0);
  if (u.length() <= 0.0) return false;
  u /= u.length();
  HarborPoints h = MakeHarborPoints(start, u, L1, L2, L3, W, true);
  AcDbObjectId centre;
  if (GetRoadCenterOfEdge(edge, centre) && !centre.isNull()) {
    // The left-hand lay-by is built first and rebuilt to the right when P1 and the pick lie on
    // opposite sides of the edge, judged by distance to the centre line. With the edge 10 from the
    // centre, the pick at 12 and P1 at 7, it is rebuilt. A pick on the edge itself counts as
    // outward.
    const double dU = DistanceToCurve(centre, userPoint), dE = DistanceToCurve(centre, direction);
    const double dP = DistanceToCurve(centre, h.p1);
    if ((dE <= dU && dP < dE) || (dE > dU && dP > dE)) h = MakeHarborPoints(start, u, L1, L2, L3, W, false);
  }
  const bool towardVertexK = direction.distanceTo(vertices[k]) <= start.distanceTo(vertices[k]);
  // The lay-by must end inside its span: past the span's end the edge would double back.
  const AcGePoint3d& spanEnd = towardVertexK ? vertices[k] : vertices[(k + 1) % vertices.length()];
  // Lengths of 10, 20 and 10 need more than 40 from the start to the span's end; exactly 40 is
  // refused too.
  if (L1 + L2 + L3 >= start.distanceTo(spanEnd)) return false;
  AcGePoint3d ordered[4];
  OrderAlongPolyline(start, h, towardVertexK, ordered);
  // The lay-by's segments take the widths of the span it lies in.
  AcArray<double> startWidths, endWidths;
  if (!ArxPolyline::Arx_TakeAllPLineWidthArr(edge, startWidths, endWidths) || k >= startWidths.length()) return false;
  AcDbObjectPointer<AcDbEntity> entity(edge, AcDb::kForWrite);
  if (entity.openStatus() != Acad::eOk) return false;
  for (int i = 0; i < 4; ++i)
    if (!ArxPolyline::Arx_InsertPLVertex(entity.object(), k + i, ordered[i], startWidths[k], endWidths[k]))
      return false;
  return true;
}

void RemoveHarborFromEdge(AcDbObjectId edge, AcGePoint3d& pick) {
  AcArray<AcGePoint3d> v;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(edge, v, bulges) || v.length() < 5) return;
  if (!ClosestOnCurve(edge, pick)) return;
  int where = 0;
  LocateOnVertices(v, bulges, IsClosed(edge), pick, where);
  const int n = v.length();
  int chosen = -1;
  // A two-vertex edge with m lay-bys has 2 + 4m vertices, and an edge with another count is left
  // alone. With ten vertices, a pick in span 6 to 7 gives where = 7, so the search starts at
  // lay-by (7 - 2) / 4 = 1 and then tries 0.
  if (n == 6) {
    if (Confirmed(v, 0)) chosen = 0;
  } else if ((n - 2) % 4 == 0) {
    // The lay-by holding the pick, else the nearest earlier one that is confirmed; every lay-by can be reached.
    for (int i = std::min((n - 2) / 4 - 1, std::max(0, (where - 2) / 4)); i >= 0 && chosen < 0; --i)
      if (Confirmed(v, i)) chosen = i;
  }
  if (chosen < 0) return;
  AcDbObjectPointer<AcDbEntity> entity(edge, AcDb::kForWrite);
  if (entity.openStatus() != Acad::eOk) return;
  if (auto* light = AcDbPolyline::cast(entity.object())) {
    // Removing a vertex moves the next one into its place, so the same index is removed four
    // times.
    for (int i = 0; i < 4; ++i) light->removeVertexAt(4 * chosen + 1);
    return;
  }
  if (auto* old = AcDb2dPolyline::cast(entity.object())) {
    // The ids are gathered before the first erase, so that the positions still fit the numbering
    // while vertices go.
    const AcDbObjectIdArray ids = VertexIds(*old);
    for (int i = 4 * chosen + 1; i <= 4 * chosen + 4 && i < ids.length(); ++i) {
      AcDb2dVertex* vertex = nullptr;
      if (old->openVertex(vertex, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
      vertex->erase();
      vertex->close();
    }
  }
}

void DrawHarbors(double entryLength, double bayLength, double exitLength, double bayWidth) {
  RoadEchoOff echo;
  OsnapKeeper osnap;
  int made = 0;
  for (;;) {
    // Set again on each turn, because the direction pick of the turn before switched the snaps
    // off.
    ArxSystemVar::Arx_setSysVar(L"OSMODE", 512);
    // The keywords hold for the next input call only, so they are given anew on each turn and the
    // direction prompt takes none.
    acedInitGet(0, L"Undo Done");
    ads_point first;
    const int status = acedGetPoint(nullptr, L"\n点取车港起点[放弃<U>/退出<D>]:", first);
    if (status == RTKWORD) {
      if (!KeywordIsUndo()) return;
      UndoLastOfRun(made);
      continue;
    }
    if (status != RTNORM) return;
    AcArray<AcDbObjectId> through;
    SelectEntitiesThroughPoint(ToWcs(first), through);
    AcDbObjectId edge;
    for (int i = 0; i < through.length() && edge.isNull(); ++i)
      if (ArxJudgeClass::Arx_JudgeIsPolyline(through[i])) edge = through[i];
    if (edge.isNull()) continue;
    ArxSystemVar::Arx_setSysVar(L"OSMODE", 0);
    ads_point second;
    const int towards = acedGetPoint(first, L"\n确定车港的方向:", second);
    if (towards == RTCAN) return;
    if (towards != RTNORM) continue;
    RunRoadUndo(L"BE");
    AcGePoint3d start = ToWcs(first), direction = ToWcs(second);
    if (!InsertHarborIntoEdge(edge, start, direction, entryLength, bayLength, exitLength, bayWidth))
      acutPrintf(L"\n车港不能放在这里!");
    const AcDbObjectId partner = PartnerEdge(edge);
    if (!partner.isNull()) {
      // The first insertion replaced both points by their projections on its own edge, so the
      // partner starts from the picks again.
      start = ToWcs(first);
      direction = ToWcs(second);
      InsertHarborIntoEdge(partner, start, direction, entryLength, bayLength, exitLength, bayWidth);
    }
    RunRoadUndo(L"E");
    // A refused insertion counts as well, since its undo group was opened and closed all the same.
    ++made;
  }
}

void DrawRoadHarbor() {
  RoadResourceScope resources;
  CDlgVehicleHarbor dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  DrawHarbors(dialog.entryLength, dialog.bayLength, dialog.exitLength, dialog.bayWidth);
}

void DeleteRoadHarbor() {
  RoadEchoOff echo;
  int made = 0;
  for (;;) {
    acedInitGet(0, L"Undo Done");
    ads_name name;
    ads_point picked;
    const int status = acedEntSel(L"\n选择需删除的车港[放弃<U>/退出<D>]:", name, picked);
    if (status == RTKWORD) {
      if (!KeywordIsUndo()) return;
      UndoLastOfRun(made);
      continue;
    }
    if (status != RTNORM) return;
    AcDbObjectId edge;
    if (acdbGetObjectId(edge, name) != Acad::eOk || !ArxJudgeClass::Arx_JudgeIsPolyline(edge)) continue;
    RunRoadUndo(L"BE");
    AcGePoint3d pick = ToWcs(picked);
    RemoveHarborFromEdge(edge, pick);
    const AcDbObjectId partner = PartnerEdge(edge);
    if (!partner.isNull()) {
      // The first removal may have moved pick onto its own edge, so it is taken from the user's
      // point again.
      pick = ToWcs(picked);
      RemoveHarborFromEdge(partner, pick);
    }
    RunRoadUndo(L"E");
    ++made;
  }
}
