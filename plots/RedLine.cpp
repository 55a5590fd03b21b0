/*
 * Draws a red line and sets polyline edges back, on prompts from the command line. Drawing turns
 * what the user drew into a closed polyline, styles it and marks it. Setting back runs in a loop:
 * a picked edge goes through SetBackRedLineEdge, which writes out a plan computed on plain vertex
 * lists, while the equal option goes through SetBackAllEdges, which copies the vertices of a host
 * OFFSET result into the original outline. Both ways keep the outline's own object id, sit inside
 * an UNDO group and finish by rewriting the area of outlines that are plots.
 */
#include "plots/RedLine.h"

#include "base/ArxCalculate.h"
#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "common/drawing_scale.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "ed/cmdline.h"
#include "ed/printf.h"
#include "ed/ssget.h"
#include "ed/prompts.h"
#include "plots/PlotXdata.h"
#include "plots/hectares.h"
#include "plots/plot_command_line.h"
#include "plots/redline_geometry.h"

namespace {

// The outline's vertices and bulges (a lightweight or 2D polyline) with its closed flag.
bool ReadOutline(AcDbObjectId id, OutlinePath& path) {
  // A curve that cannot be opened for the closed flag still counts as read and is taken as open;
  // missing vertices alone make the read fail.
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, path.points, path.bulges)) return false;
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  path.closed = curve.openStatus() == Acad::eOk && curve->isClosed();
  return true;
}

// Writes the vertices and bulges by index onto an outline of as many vertices.
void WriteVertices(AcDbObjectId id, const OutlinePath& path) {
  // A bulge list shorter than the vertex list leaves the remaining segments straight, with bulge
  // 0.
  for (int i = 0; i < path.points.length(); ++i) {
    ArxPolyline::Arx_SetAllPLPoint(id, i, path.points[i]);
    ArxPolyline::Arx_SetAllPLBugle(id, i, i < path.bulges.length() ? path.bulges[i] : 0.0);
  }
}

// Gives a lightweight polyline exactly the path's vertices: vertices are removed or added at its end as the
// counts differ, and then all of them written; false for other entities.
bool ReplaceLightweightVertices(AcDbObjectId id, const OutlinePath& path) {
  {
    // The inner block closes the polyline before WriteVertices reaches the same entity again
    // through its id.
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
    if (polyline.openStatus() != Acad::eOk) return false;
    // Going from 6 vertices to 4 removes index 5 and then index 4. Added vertices are placeholders
    // at the origin until WriteVertices fills them.
    const unsigned int n = static_cast<unsigned int>(path.points.length());
    while (polyline->numVerts() > n) polyline->removeVertexAt(polyline->numVerts() - 1);
    while (polyline->numVerts() < n) polyline->addVertexAt(polyline->numVerts(), AcGePoint2d());
  }
  WriteVertices(id, path);
  return true;
}

// Outlines that are not plots carry no area to refresh and are left alone, so callers may pass any
// outline they changed.
void RewritePlotArea(AcDbObjectId id, int unitFlag) {
  if (!IsPlot(id)) return;
  double area = 0.0;
  ArxCurve::Arx_GetCurveArea(id, area);
  SetPlotArea(id, HectaresText(area, unitFlag));
}

int DrawingUnitFlag() {
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  return unitFlag;
}

// Filters the selection down to polylines, keeps them highlighted while the distance is asked, and
// sets them back as one undo group.
void SetBackEqually(int unitFlag) {
  AcArray<AcDbObjectId> picked, outlines;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择红线:", picked);
  for (int i = 0; i < picked.length(); ++i)
    if (ArxJudgeClass::Arx_JudgeIsPolyline(picked[i])) outlines.append(picked[i]);
  if (outlines.isEmpty()) {
    acutPrintf(L"\n选择失败!");
    return;
  }
  ArxEntity::Arx_HightAllEnt(outlines);
  double distance = 0.0;
  // Any answer but a number skips the change, yet the highlight is still taken off below.
  if (acedGetReal(L"\n回退距离:", &distance) == RTNORM) {
    // The BE and E pair makes one undo step of the OFFSET commands and vertex edits, so the "Undo"
    // keyword, which runs UNDO 1, takes them back together.
    RunPlotUndo(L"BE");
    // The sign of the distance is dropped: -3 sets back by 3, because the direction is always
    // inward.
    if (SetBackAllEdges(outlines, distance < 0 ? -distance : distance))
      for (int i = 0; i < outlines.length(); ++i) RewritePlotArea(outlines[i], unitFlag);
    RunPlotUndo(L"E");
  }
  ArxEntity::Arx_UnHightAllEnt(outlines);
}

void SetBackPickedEdge(AcDbObjectId outline, const ads_point picked, int unitFlag) {
  // The pick arrives in UCS coordinates and may lie slightly off the curve, so it is converted to
  // WCS and replaced by the closest point on the outline, which the edge search needs.
  const AcGePoint3d pick = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
  AcGePoint3d onEdge;
  if (!ArxCurve::Arx_getClosestPointTo(outline, pick, onEdge)) return;
  // acedGetDist measures from a UCS point, so the point on the edge is converted back for the
  // prompt.
  const AcGePoint3d base = ArxTransClass::Arx_WcsToUcsPoint(onEdge);
  const ads_point from = {base.x, base.y, base.z};
  double distance = 0.0;
  if (acedGetDist(from, L"\n回退距离:", &distance) != RTNORM) return;
  RunPlotUndo(L"BE");
  // The area is rewritten only when the outline changed; a refused set-back keeps the old record.
  if (SetBackRedLineEdge(outline, onEdge, distance < 0 ? -distance : distance)) RewritePlotArea(outline, unitFlag);
  RunPlotUndo(L"E");
}

}  // namespace

int SetRedLineXdata(AcDbObjectId id) { return SetModuleMark(id, PlotXdName::RedLine, L"红线"); }

void DrawRedLine() {
  AcDbObjectId drawn;
  ArxDraw::Arx_Draw(drawn);
  if (drawn.isNull()) return;
  AcArray<AcGePoint3d> points;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(drawn, points, bulges)) return;
  if (points.first().isEqualTo(points.last())) {
    if (!points.isEmpty()) points.removeLast();
    if (!bulges.isEmpty()) bulges.removeLast();
  }
  AcDbObjectId line = drawn;
  // When no closed polyline could be made, the drawn entity stays and gets the styling and the
  // mark itself. The drawn one is erased only after its replacement exists.
  const AcDbObjectId closed = ArxPolyline::Arx_CreateClosePolyine(points, bulges);
  if (!closed.isNull()) {
    ArxEntity::Arx_EraseEntity(drawn);
    line = closed;
  }
  ArxEntity::Arx_ChangeEntColor(line, 1);
  ArxEntity::Arx_ChangeEntLayer(line, kRedLineLayer);
  ArxPolyline::Arx_ChangeAllPLWidth(line, 0.7);
  ArxEntity::Arx_ChangeEntLineType(line, L"Acad_iso11w100");
  SetRedLineXdata(line);
}

// Repeats until the entity prompt returns neither a pick nor a keyword, so Enter, Esc or a pick on
// empty space ends the command.
void RedLineBack() {
  PlotSysVar echo(L"CMDECHO", 0);
  // With running object snaps off, points given for a distance are taken where they fall.
  PlotSysVar snap(L"OSMODE", 0);
  const int unitFlag = DrawingUnitFlag();
  for (;;) {
    // The keywords hold for the next input call alone, so they are set again on every pass.
    acedInitGet(0, L"Equal Undo");
    ads_name name;
    ads_point picked;
    const int status = acedEntSel(L"\n选择红线回退边[等边回退<E>放弃<U>]:", name, picked);
    if (status == RTKWORD) {
      ACHAR keyword[64] = {};
      acedGetInput(keyword, 64);
      // Two keywords are registered, so what is not "Undo" here is "Equal".
      if (CString(keyword).CompareNoCase(L"Undo") == 0)
        RunPlotUndo(L"1");
      else
        SetBackEqually(unitFlag);
      continue;
    }
    if (status != RTNORM) return;
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    // A picked entity of another kind is passed over and the prompt comes back.
    if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) SetBackPickedEdge(id, picked, unitFlag);
  }
}

// Plans the move in memory first, so a refused or pointless set-back leaves the entity untouched.
int SetBackRedLineEdge(AcDbObjectId outline, AcGePoint3d point, double distance) {
  OutlinePath path;
  if (!ReadOutline(outline, path)) return 0;
  EdgeSetBack plan;
  const SetBackStatus status = PlanEdgeSetBack(path, point, distance, plan);
  if (status == SetBackStatus::kCannotProcess) acutPrintf(L"\n无法处理!");
  if (status != SetBackStatus::kChanged) return 0;
  // The moved vertices go in while the outline still has its original count, since plan.moved
  // keeps one entry per original vertex. Removing first would shift the indices.
  WriteVertices(outline, plan.moved);
  // Each index counts in the list left by the removals before it, so the order must be kept: {3,
  // 3} drops the original vertices 3 and 4.
  for (int i = 0; i < plan.removals.length(); ++i)
    RemovePolylineVertex(outline, static_cast<unsigned int>(plan.removals[i]));
  return 1;
}

int SetBackAllEdges(AcArray<AcDbObjectId> outlines, double distance) {
  for (int i = 0; i < outlines.length(); ++i) {
    // An outline whose offset yields no polyline, for instance because the distance is too large,
    // is left as it was and the others go on.
    const AcDbObjectId copy = OffsetCurveInward(outlines[i], distance);
    if (copy.isNull()) continue;
    OutlinePath offset, original;
    // A copy with as many vertices is written vertex by vertex; one with another count replaces the
    // vertex list of a lightweight outline as a whole, and leaves a 2D outline as it was.
    if (ReadOutline(copy, offset) && ReadOutline(outlines[i], original)) {
      if (offset.points.length() == original.points.length())
        WriteVertices(outlines[i], offset);
      else
        ReplaceLightweightVertices(outlines[i], offset);
    }
    // The copy serves as a source of vertices and is erased whether or not they could be
    // transferred.
    ArxEntity::Arx_EraseEntity(copy);
  }
  return 1;
}

// Finds a point inside the curve and hands it to OFFSET as the side to offset towards, which makes
// the copy go inward whatever the vertex order.
AcDbObjectId OffsetCurveInward(AcDbObjectId curve, double distance) {
  AcGePoint3d inside;
  if (!ArxCalculate::Arx_GetPointInRegion(curve, inside)) return AcDbObjectId();
  // Points passed to a host command are read in the current UCS, hence the conversion from WCS.
  const AcGePoint3d side = ArxTransClass::Arx_WcsToUcsPoint(inside);
  ads_name name;
  if (acdbGetAdsName(name, curve) != Acad::eOk) return AcDbObjectId();
  const AcDbObjectId before = NewestEntity();
  {
    PlotSysVar echo(L"CMDECHO", 0);
    const ads_point at = {side.x, side.y, 0.0};
    acedCommand(RTSTR, L"OFFSET", RTREAL, distance, RTENAME, name, RTPOINT, at, RTSTR, L"", 0);
  }
  // Nothing appended leaves the newest entity as it was: an older polyline is never taken for the copy.
  const AcDbObjectId after = NewestEntity();
  if (after.isNull() || after == before || !ArxJudgeClass::Arx_JudgeIsPolyline(after)) return AcDbObjectId();
  return after;
}

// A lightweight polyline drops the vertex from its own list; in a 2D polyline the vertices are
// separate entities, so the one at the index is erased.
int RemovePolylineVertex(AcDbObjectId outline, unsigned int index) {
  AcDbEntityPointer entity(outline, AcDb::kForWrite);
  if (entity.openStatus() != Acad::eOk) return 0;
  if (auto* light = AcDbPolyline::cast(entity.object()))
    return light->removeVertexAt(index) == Acad::eOk ? 1 : 0;
  auto* old = AcDb2dPolyline::cast(entity.object());
  if (!old) return 0;
  AcDbObjectIterator* it = old->vertexIterator();
  unsigned int position = 0;
  int removed = 0;
  // Ends after the first erased vertex; an index past the last vertex runs the loop out and
  // returns 0.
  for (it->start(); !it->done() && !removed; it->step(), ++position) {
    if (position != index) continue;
    AcDbObjectPointer<AcDbEntity> vertex(it->objectId(), AcDb::kForWrite);
    removed = vertex.openStatus() == Acad::eOk && vertex->erase() == Acad::eOk ? 1 : 0;
  }
  // The caller owns the iterator that vertexIterator allocates.
  delete it;
  return removed;
}
