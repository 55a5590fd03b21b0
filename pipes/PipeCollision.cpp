/*
 * Measures how far apart two pipes lie in plan, and finds where pipes cross in plan and how much
 * height separates them there. For the check, CheckPipeCollision gathers the pipes, CollidePipes
 * narrows them to pairs whose boxes meet, CollidePipePair appends the figures for each crossing,
 * and DrawCollisionTable lists them. The three lists in PipeCrossings grow together and are read
 * by a common index. CalPipeHSpace stands apart from that chain and returns its figures to the
 * caller.
 */
#include "pipes/PipeCollision.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "base/ArxCurve.h"
#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "base/CArxDrawTable.h"
#include "common/LeaderLabel.h"
#include "common/drag_translate.h"
#include "common/drawing_scale.h"
#include "common/text_styles.h"
#include "ed/display.h"
#include "ed/draggen.h"
#include "ed/printf.h"
#include "ed/selset.h"
#include "ed/prompts.h"
#include "ge/boxtree.h"
#include "pipes/CDocData.h"
#include "pipes/PipeKeys.h"
#include "pipes/PipeRecord.h"

namespace {

// The outer diameter in millimetres, 0 without one.
double OuterDiameter(AcDbObjectId pipe) {
  CStringArray keys, values;
  keys.Add(TarvoPipe_Pipe::PipeOCN);
  if (!GetPipeXdata(pipe, keys, values)) return 0.0;
  // Reads the leading number of the stored text: "600" gives 600, and text that does not start
  // with a number gives 0.
  return std::wcstod(values[0].GetString(), nullptr);
}

// Only the first two vertices count; later ones are ignored, and a pipe with fewer than two fails.
bool FirstSegment(AcDbObjectId pipe, AcGePoint3d& a, AcGePoint3d& b) {
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(pipe, vertices);
  if (vertices.length() < 2) return false;
  a = vertices[0];
  b = vertices[1];
  return true;
}

AcGePoint3d Flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// The elevation at a plan point of a segment from a (elevation s) to b (e);
// a segment of no length has its start's.
double Along(const AcGePoint3d& a, const AcGePoint3d& b, double s, double e, const AcGePoint3d& x) {
  // With elevations 10 and 12 at the ends of a 50 long segment, a point 25 from the start gets 10
  // + 25 * 2 / 50 = 11. The point is taken to lie on the segment, as only its distance from the
  // start is used.
  const double length = a.distanceTo(b);
  return length > 0.0 ? s + a.distanceTo(x) * (e - s) / length : s;
}

}  // namespace

// Returns 1 when the pipes cross, with both results 0, or when the spacing was measured; returns 0
// when either pipe has fewer than two vertices.
int CalPipeHSpace(AcDbObjectId first, AcDbObjectId second, double& spacing, double& clear) {
  spacing = clear = 0.0;
  AcArray<AcGePoint3d> crossings;
  if (ArxEntity::Arx_GetintersectPtOfent(first, second, crossings, 0) && !crossings.isEmpty()) return 1;
  AcGePoint3d a0, a1, b0, b1;
  if (!FirstSegment(first, a0, a1) || !FirstSegment(second, b0, b1)) return 0;
  bool found = false;
  // Keeps the smallest distance so far. The found flag lets the first one in, since spacing starts
  // at 0 and no distance would be below that.
  const auto consider = [&](const AcGePoint3d& end, AcDbObjectId other) {
    AcGePoint3d closest;
    if (!ArxCurve::Arx_getClosestPointTo(other, end, closest)) return;
    const double d = end.distanceTo(closest);
    if (!found || d < spacing) spacing = d;
    found = true;
  };
  // Two straight segments in one plane that do not cross are nearest at an end of one of them, so
  // testing the four ends is enough.
  consider(a0, second);
  consider(a1, second);
  consider(b0, first);
  consider(b1, first);
  // The diameters are millimetres: a metre drawing takes them in metres.
  int scale = 1000, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  const double diameters = OuterDiameter(first) + OuterDiameter(second);
  // Takes off both radii. Diameters of 600 and 400 remove 500 in a millimetre drawing and 0.5 in a
  // metre one, so a spacing of 2 m leaves 1.5. The result is negative when the pipes overlap.
  clear = spacing - (millimetres ? diameters / 2.0 : diameters / 2000.0);
  return 1;
}

void CollidePipePair(AcDbObjectId p, AcDbObjectId q, PipeCrossings& crossings) {
  AcArray<AcGePoint3d> points;
  // Pipes that do not meet in plan add nothing to the lists.
  if (!ArxEntity::Arx_GetintersectPtOfent(p, q, points, 0) || points.isEmpty()) return;
  AcGePoint3d ap0, ap1, bq0, bq1;
  if (!FirstSegment(p, ap0, ap1) || !FirstSegment(q, bq0, bq1)) return;
  // Flattened so that the lengths used in Along are plan distances; the heights come from the
  // pipes' records, not from the vertices.
  ap0 = Flat(ap0), ap1 = Flat(ap1), bq0 = Flat(bq0), bq1 = Flat(bq1);
  double sp = 0, ep = 0, sq = 0, eq = 0;
  GetPipeStartEle(p, sp);
  GetPipeEndEle(p, ep);
  GetPipeStartEle(q, sq);
  GetPipeEndEle(q, eq);
  // The sum of the two radii, from millimetres to metres: 600 and 400 give 0.5. A height
  // difference of 0.3 then yields a clearance of -0.2, an overlap.
  const double half = (OuterDiameter(q) + OuterDiameter(p)) / 2000.0;
  for (int i = 0; i < points.length(); ++i) {
    const AcGePoint3d x = Flat(points[i]);
    const double dz = std::fabs(Along(bq0, bq1, sq, eq, x) - Along(ap0, ap1, sp, ep, x));
    // The three lists must be extended together, because the table reads them by the same index.
    crossings.points.push_back(x);
    crossings.distances.push_back(dz);
    crossings.clearances.push_back(dz - half);
  }
}

// Pipes are compared in detail only when their plan boxes meet, which avoids testing every pair. A
// pipe's index in the array is also its key in the tree.
void CollidePipes(const AcDbObjectIdArray& pipes, PipeCrossings& crossings) {
  const int n = pipes.length();
  korvel::BoxTree<int> boxes;
  std::vector<korvel::Box2d> extents(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    AcGePoint3d low, high;
    if (!ArxEntity::Arx_GetEntityExtent(pipes[i], low, high)) continue;
    extents[static_cast<size_t>(i)] = {low.x, low.y, high.x, high.y};
    boxes.insert(extents[static_cast<size_t>(i)], i);
  }
  // Done once, after the last insert and before the first query.
  boxes.pack([](int, size_t) {});
  acedSetStatusBarProgressMeter(L"正在检查...", 0, n);
  for (int i = 0; i + 1 < n; ++i) {
    acedSetStatusBarProgressMeterPos(i);
    std::vector<int> partners;
    boxes.query(extents[static_cast<size_t>(i)], [&](int j, const korvel::Box2d&) {
      // Takes each pair once and keeps a pipe from being matched with itself.
      if (j > i) partners.push_back(j);
    });
    // Makes the order of the table rows follow the pipe indices and not the order in which the
    // tree reports its hits.
    std::sort(partners.begin(), partners.end());
    for (int j : partners) CollidePipePair(pipes[i], pipes[j], crossings);
  }
  acedRestoreStatusBar();
}

namespace {

double TableTextHeight() {
  int height = 5, scale = 1000, millimetres = 0;
  GetScaleTextHeight(height);
  GetDrawingScale(scale, millimetres);
  double h = height;
  // With the millimetre flag set, a height of 5 becomes 5000; one of 100 or more is used as it is.
  if (millimetres && h < 100) h *= 1000;
  return h;
}

// Draws the table with its top-left corner at the world point; the ids drawn.
AcArray<AcDbObjectId> DrawCollisionTable(const PipeCrossings& crossings, double h, const AcGePoint3d& base) {
  // Needs at least one crossing, since the first point is read without a check; the caller returns
  // earlier when there is none.
  CString first;
  first.Format(L"%0.3f,%0.3f", crossings.points[0].x, crossings.points[0].y);
  double pointWidth = 0.0, headerWidth = 0.0;
  GetTextWidth(first, h, AcDbObjectId::kNull, pointWidth);
  GetTextWidth(L"交点坐标", h, AcDbObjectId::kNull, headerWidth);
  // The column width follows the first point's text, the heading or three text heights, whichever
  // is largest; with a height of 5 it is at least 15.
  const double w = std::max({pointWidth, headerWidth, 3 * h});
  CStringArray cells;
  // The cells form one flat list, five to a row, headings first. Two crossings give 15 cells and
  // three row heights, so both lists must grow by a full row at a time.
  for (const wchar_t* heading : {L"序号", L"交点坐标", L"间距", L"净距:", L"备注:"}) cells.Add(heading);
  AcArray<double> rows{2.5 * h};
  for (size_t k = 0; k < crossings.points.size(); ++k) {
    CString number, point, distance, clearance;
    number.Format(L"%d", static_cast<int>(k + 1));
    point.Format(L"%0.3f,%0.3f", crossings.points[k].x, crossings.points[k].y);
    distance.Format(L"%0.3f", crossings.distances[k]);
    clearance.Format(L"%0.3f", crossings.clearances[k]);
    // The empty string fills the remarks column and keeps the row at five cells.
    for (const CString& cell : {number, point, distance, clearance, CString()}) cells.Add(cell);
    rows.append(2.5 * h);
  }
  AcDbObjectId style;
  GetOrCreateTextStyle(L"管线", style);
  CArxDrawTable table;
  table.SetLayer(L"管线");
  table.SetTextStyle(style);
  table.SetTextHeight(h);
  table.SetCaption(L"管线碰撞一览表");
  table.SetCaptionTextHeight(1.5 * h);
  table.SetDrawBasePoint(base);
  table.SetColWidth(AcArray<double>{w / 2, w, w, w, w});
  table.SetRowWidth(rows);
  table.SetTableData(cells);
  AcArray<AcDbObjectId> ids;
  table.DrawTable(ids);
  return ids;
}

}  // namespace

void CheckPipeCollision() {
  const double h = TableTextHeight();
  acedInitGet(0, L"1 2 ");
  ACHAR answer[16] = {};
  const int status = acedGetKword(L"\n选择管线[所有<1>/框选<2>]<1>:", answer);
  if (status == RTCAN) return;
  AcDbObjectIdArray pipes;
  // Only an explicit 2 asks for a selection; an empty answer takes all pipes.
  if (status == RTNORM && CString(answer) == L"2") {
    AcArray<AcDbObjectId> selected;
    ArxSelectEntity::Arx_SelectEntity(L"\n选择管线:", selected);
    for (int i = 0; i < selected.length(); ++i)
      if (IsPipe(selected[i])) pipes.append(selected[i]);
  } else {
    CollectPipes(pipes);
  }
  PipeCrossings crossings;
  CollidePipes(pipes, crossings);
  if (crossings.points.empty()) {
    acutPrintf(L"\n没有管线相碰撞!");
    return;
  }
  CDocData& settings = PipeDocData();
  // A first table is drawn so that the drag has real entities to show.
  AcArray<AcDbObjectId> ids = DrawCollisionTable(crossings, h, settings.tableBasePoint);
  ads_name set;
  ArxEntity::Arx_addIdArrToSS(ids, set);
  settings.tableBasePoint = ArxTransClass::Arx_WcsToUcsPoint(settings.tableBasePoint);
  // Set before the drag starts, because DragTranslateCallback runs while it is under way.
  DragBasePoint = settings.tableBasePoint;
  ads_point picked;
  const int dragged = acedDragGen(set, L"\n指定插入点:", 0, DragTranslateCallback, picked);
  acedSSFree(set);
  if (dragged != RTNORM) return;
  settings.tableBasePoint = AcGePoint3d(picked[0], picked[1], picked[2]);
  // The dragged table is erased and a new one drawn at the picked point. The point is remembered
  // in UCS as picked and converted to WCS for drawing.
  for (int i = 0; i < ids.length(); ++i) ArxEntity::Arx_EraseEntity(ids[i]);
  DrawCollisionTable(crossings, h, ArxTransClass::Arx_UcsToWcsPoint(settings.tableBasePoint));
}
