/*
 * Plants a row of trees on both sides of each chosen road. The dialog supplies the choice of
 * roads, while the tree list, offset and setback come from the settings record. ChosenRoads
 * narrows the choice to straight centre lines, the trees are prepared once for all of them, and
 * PlaceTreesAlongRoad finds each road's widths and junctions before RoadTreeRows lays out the rows
 * that PlaceTreeRow fills.
 */
#include "roads/annotation/TreesAlongRoad.h"

#include <cstdlib>

#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "ed/cmdline.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "roads/annotation/CDlgViescenceDispose.h"
#include "roads/annotation/TreeRows.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadBends.h"
#include "roads/model/RoadCommandLine.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"

namespace {

double Number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// Whether another road centre line passes within half a unit of the world point.
bool MeetsOtherRoad(const AcGePoint3d& point, AcDbObjectId road) {
  AcArray<AcDbObjectId> near;
  // The world point is converted because the selection expects it in the user coordinate system.
  ArxSelectEntity::Arx_SelectEntOfPassPoint(ArxTransClass::Arx_WcsToUcsPoint(point), near);
  // The road passes through its own end point, so its own id must not count as a junction.
  for (const AcDbObjectId& id : near)
    if (id != road && IsRoadCenterLine(id)) return true;
  return false;
}

// Choice 1 takes all centre lines, 3 those of the grade, and other values ask for a selection,
// from which anything but centre lines is dropped.
AcDbObjectIdArray ChosenRoads(int choice, const CString& grade) {
  AcDbObjectIdArray roads;
  if (choice == 1) {
    SelectAllRoadCenterLines(roads);
  } else if (choice == 3) {
    SelectRoadsOfGrade(grade, roads);
  } else {
    AcArray<AcDbObjectId> picked;
    ArxSelectEntity::Arx_SelectEntity(L"\n选择道路:", picked);
    for (const AcDbObjectId& id : picked)
      if (IsRoadCenterLine(id)) roads.append(id);
  }
  // Trees go along straight roads of some length only.
  AcDbObjectIdArray degenerate, straight;
  SeparateDegeneratePolylines(roads, degenerate);
  for (const AcDbObjectId& id : roads)
    if (!PolylineHasArc(id)) straight.append(id);
  return straight;
}

void PlantRoads(const AcDbObjectIdArray& roads, const std::vector<PreparedTree>& trees) {
  acedSetStatusBarProgressMeter(L"正在布置...", 0, roads.length());
  for (int i = 0; i < roads.length(); ++i) {
    PlaceTreesAlongRoad(roads[i], trees);
    acedSetStatusBarProgressMeterPos(i);
  }
  acedRestoreStatusBar();
}

}  // namespace

void DisposeTreesAlongRoads() {
  RoadResourceScope resources;
  CDlgViescenceDispose dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  const AcDbObjectIdArray roads = ChosenRoads(dialog.m_nRoadChoice, dialog.m_strGrade);
  // With no roads chosen the list is not prepared, so no tree blocks are brought into the drawing
  // for nothing.
  const std::vector<PreparedTree> trees = roads.isEmpty() ? std::vector<PreparedTree>() : PrepareTrees();
  // Hand-picked roads are planted in the current view. The other two choices may reach roads
  // outside it, so they zoom to the extents first and return to the previous view afterwards.
  if (dialog.m_nRoadChoice != 1 && dialog.m_nRoadChoice != 3) return PlantRoads(roads, trees);
  SysVarOverride echo(L"CMDECHO", 0);
  acedCommand(RTSTR, L"ZOOM", RTSTR, L"E", 0);
  PlantRoads(roads, trees);
  acedCommand(RTSTR, L"ZOOM", RTSTR, L"P", 0);
}

AcDbObjectIdArray PlaceTreesAlongRoad(AcDbObjectId road, const std::vector<PreparedTree>& trees) {
  AcDbObjectIdArray planted;
  CString left, right;
  if (!GetRoadCarriagewayWidthTexts(road, left, right)) {
    CString total;
    if (GetRoadWidth(road, total)) {
      // Without recorded carriageway widths, each side gets half the total less 2: a total of 20
      // gives "8.000" left and right. If the total is missing too, the texts read as 0 when they
      // are empty.
      left.Format(L"%0.3f", Number(total) / 2.0 - 2.0);
      right = left;
    }
  }
  AcArray<AcGePoint3d> points;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(road, points)) return planted;
  const CDocData& settings = RoadDocData();
  const double setback = Number(settings.m_strTreeSetback);
  const AcGePoint3d a = points[0], b = points[1];
  // Tested before the two junction searches, which a road too short for its setbacks does not
  // need. With a setback of 10, a segment of 19 is left out and one of 20 still gets its rows.
  if (2.0 * setback > a.distanceTo(b)) return planted;
  const bool junctionAtA = MeetsOtherRoad(a, road), junctionAtB = MeetsOtherRoad(b, road);
  // The second and later segments of the centre line play no part; only its first two points are
  // passed on.
  for (const TreeRow& row : RoadTreeRows(a, b, junctionAtA, junctionAtB, Number(left), Number(right),
                                         Number(settings.m_strTreeOffset), setback))
    planted.append(PlaceTreeRow(row.start, row.end, trees));
  return planted;
}

AcDbObjectIdArray PlaceTreeRow(AcGePoint3d start, AcGePoint3d end, const std::vector<PreparedTree>& trees) {
  if (trees.empty()) {
    acutPrintf(L"\n插入树失败!");
    return {};
  }
  // The same prepared list gives the spacings and the blocks, so both follow the list's order.
  return PlantTreesAtPoints(trees, TreeRowPoints(start, end, TreeSpacings(trees)));
}
