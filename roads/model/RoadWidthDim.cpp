/*
 * Draws road width dimensions from edge points found in the drawing and widths stored with the
 * road. Both commands lead to DimRoadWidthAtPoint, which gathers one point per edge and one text
 * per gap and goes on only when their counts fit. DrawRoadWidthDimension then computes the layout,
 * moves texts apart and creates the entities in one group. LayOutRoadWidthDimension and
 * SpreadRoadWidthTexts only calculate, touching no drawing data, and the spreading must follow the
 * layout because it corrects positions already set.
 */
#include "roads/model/RoadWidthDim.h"

#include <algorithm>

#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxLayer.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "base/TextStyleTable.h"
#include "common/drawing_scale.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/open.h"
#include "db/textmetric.h"
#include "db/textstyle.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "roads/model/RoadCommandLine.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadRecords.h"

namespace {

constexpr double kQuarterTurn = 1.5707963;
constexpr double kHalfTurn = 3.1415926;
constexpr double kThreeQuarterTurns = 4.7123889;
constexpr double kEighthTurn = 0.78539815;
constexpr int kCentreMiddle = 2;

AcGePoint3d Flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// Ignores z and returns the zero vector for points that coincide in plan, so callers check for
// that before relying on a direction.
AcGeVector3d UnitInPlane(const AcGePoint3d& from, const AcGePoint3d& to) {
  const AcGeVector3d v(to.x - from.x, to.y - from.y, 0.0);
  const double length = v.length();
  return length > 0.0 ? v / length : AcGeVector3d();
}

// The curve is not extended, so the result lies on the curve itself. On failure found is false and
// the given point comes back unchanged.
AcGePoint3d ClosestOnCurve(AcDbObjectId id, const AcGePoint3d& point, bool& found) {
  found = false;
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  AcGePoint3d closest = point;
  if (curve.openStatus() == Acad::eOk && curve->getClosestPointTo(point, closest, false) == Acad::eOk) found = true;
  return closest;
}

}  // namespace

std::optional<RoadWidthDimLayout> LayOutRoadWidthDimension(const AcArray<AcGePoint3d>& points, double d, double h) {
  const int n = points.length();
  if (n < 2) return std::nullopt;
  // Points from the last edge back to the first, hence adding it at P0 and subtracting it at the
  // other end both lengthen the line.
  const AcGeVector3d u = UnitInPlane(points[n - 1], points[0]);
  if (u.isZeroLength()) return std::nullopt;
  RoadWidthDimLayout layout;
  layout.lineStart = Flat(points[0] + u * d);
  layout.lineEnd = Flat(points[n - 1] - u * d);
  double angle = PlaneAngle(layout.lineStart, layout.lineEnd);
  bool turned = false;
  // Directions in the left half plane are turned by half a turn so the text is not upside down:
  // 120 degrees becomes 300, and 200 becomes 20. Only the text angle changes; the line keeps its
  // direction, and turned records the flip for the choice of sides below.
  if (angle > kQuarterTurn && angle < kHalfTurn) {
    angle += kHalfTurn;
    turned = true;
  } else if (angle > kHalfTurn && angle < kThreeQuarterTurns) {
    angle -= kHalfTurn;
    turned = true;
  }
  layout.textAngle = angle;
  const AcGeVector3d along = UnitInPlane(layout.lineStart, layout.lineEnd);
  // Half the tick length at 45 degrees to the line; with its opposite it centres the tick on the
  // edge point. For d = 1.5 each half is 0.75 long.
  const AcGeVector3d w = TurnInPlane(along * (d / 2), kEighthTurn);
  const AcGeVector3d wBack = TurnInPlane(w, kHalfTurn);
  for (int i = 0; i < n; ++i) {
    layout.tickStarts.push_back(points[i] + w);
    layout.tickEnds.push_back(points[i] + wBack);
    // There is one gap fewer than points, so the last point gets a tick but no text.
    if (i == n - 1) break;
    double turn = kQuarterTurn;
    if (n != 2) {
      const bool even = i % 2 == 0;
      // Neighbouring gaps get opposite signs. Flipped text swaps the sides as the reader sees
      // them, so the sign flips with it, and the first text of several stays on the same side for
      // the reader either way.
      turn = (turned == even) ? kQuarterTurn : -kQuarterTurn;
    }
    AcGeVector3d gap = UnitInPlane(points[i], points[i + 1]);
    // Two edge points that coincide give no direction; the line's own is used so the text still
    // stands off from the line.
    if (gap.isZeroLength()) gap = along;
    // Offset from the gap to the text position, square to the gap: half the text height plus d.
    // With h = 5 and d = 1.5 that is 4.
    const AcGeVector3d v = TurnInPlane(gap * (h / 2 + d), turn);
    const AcGePoint3d a = points[i] + v, b = points[i + 1] + v;
    layout.textPositions.push_back(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, points[i].z));
  }
  return layout;
}

// Works forward through the texts, comparing each with the already moved position of the one two
// before, so a shift carries on to later texts. Only i ≥ 2 can move, which means one or two texts
// are left alone, and the smaller of the two counts bounds the loop.
void SpreadRoadWidthTexts(RoadWidthDimLayout& layout, const std::vector<double>& widths, double gap) {
  const AcGeVector3d along = UnitInPlane(layout.lineStart, layout.lineEnd);
  const size_t count = std::min(widths.size(), layout.textPositions.size());
  // With more than one gap the texts alternate sides, so a text's neighbour on its side is two before it.
  for (size_t i = 2; i < count; ++i) {
    AcGePoint3d& text = layout.textPositions[i];
    const AcGePoint3d& before = layout.textPositions[i - 2];
    const double room = (text - before).dotProduct(along);
    // Centre distance at which the two texts just keep the gap. Widths 10 and 12 with gap 2.5 need
    // 13.5; if the centres are 8 apart along the line, the later text moves 5.5.
    const double needed = (widths[i - 2] + widths[i]) / 2 + gap;
    if (room < needed) text += along * (needed - room);
  }
}

// The order of the texts must match the order of the gaps between the edge points. Sidewalks 3 and
// 3 with carriageways 7 and 7 give "3.0", "14.0", "3.0", which fit four edges; without sidewalks
// the single "14.0" fits two. The carriageway text needs exactly two stored values.
void RoadWidthTexts(const AcArray<double>& carriageways, const AcArray<double>& sidewalks, CStringArray& texts) {
  texts.RemoveAll();
  auto add = [&texts](double width) {
    CString text;
    text.Format(L"%0.1f", width);
    texts.Add(text);
  };
  if (sidewalks.length() >= 1 && sidewalks[0] != 0.0) add(sidewalks[0]);
  if (carriageways.length() == 2) add(carriageways[0] + carriageways[1]);
  if (sidewalks.length() == 2 && sidewalks[1] != 0.0) add(sidewalks[1]);
}

int GetOrCreateRoadDimTextStyle(CString name, AcDbObjectId& style) {
  return findOrAddTextStyle(name, style, [](AcDbTextStyleTableRecord& record) {
    record.setXScale(0.8);
    return record.setFileName(L"txt.shx");
  });
}

void DrawRoadWidthDimension(const AcArray<AcGePoint3d>& points, const CStringArray& texts) {
  if (points.length() != texts.GetSize() + 1) return;
  int scale = 1000, unitFlag = 0, height = 5;
  GetDrawingScale(scale, unitFlag);
  GetScaleTextHeight(height);
  // The same 1.5 in either unit: 1500 when the unit flag marks a drawing in millimetres.
  const double d = unitFlag == 0 ? 1.5 : 1500.0;
  auto layout = LayOutRoadWidthDimension(points, d, height);
  if (!layout) return;
  // Both early returns come before this switch, so they leave the current layer untouched. The
  // earlier layer is kept here and made current again at the end.
  const AcDbObjectId previous = ArxLayer::Arx_setLayer(L"道路标注");
  AcDbObjectId style, group;
  GetOrCreateRoadDimTextStyle(L"道路宽度标注", style);
  double widthFactor = 1.0;
  // Read back from the style because an existing one may have a factor other than 0.8, and the
  // measured widths must match the text as drawn. It stays 1.0 if the style cannot be opened.
  if (AcDbObjectPointer<AcDbTextStyleTableRecord> record(style, AcDb::kForRead); record) widthFactor = record->xScale();
  std::vector<double> widths;
  for (INT_PTR i = 0; i < texts.GetSize(); ++i)
    widths.push_back(acdbTextWidth(texts[i].GetString(), height, widthFactor));
  SpreadRoadWidthTexts(*layout, widths, height * 0.5);
  ArxGroup::Arx_CreateGroup(L"*NoName", group);
  ArxGroup::Arx_addEntToGroup(ArxLine::Arx_CreateLine(layout->lineStart, layout->lineEnd, 7, 25), group);
  for (int i = 0; i < points.length(); ++i) {
    AcArray<AcGePoint3d> tick;
    tick.append(layout->tickStarts[i]);
    tick.append(layout->tickEnds[i]);
    AcArray<double> bulges;
    bulges.append(0.0);
    bulges.append(0.0);
    const AcDbObjectId line = ArxPolyline::Arx_CreatePolyine(tick, bulges);
    ArxPolyline::Arx_ChangeAllPLWidth(line, 0.3);
    ArxEntity::Arx_ChangeEntColor(line, 7);
    ArxGroup::Arx_addEntToGroup(line, group);
    if (i == points.length() - 1) break;
    AcDbObjectId text;
    ArxText::Arx_CreateText(layout->textPositions[i], texts[i], height, layout->textAngle, kCentreMiddle, 7, style,
                            text);
    ArxGroup::Arx_addEntToGroup(text, group);
  }
  if (!previous.isNull()) {
    CString name;
    ArxLayer::Arx_TranLayerIdToName(previous, name);
    ArxLayer::Arx_setLayer(name);
  }
}

void DimRoadWidthAtPoint(AcDbObjectId centre, AcGePoint3d point) {
  AcDbObjectIdArray edges;
  GetRoadEdgeLines(centre, edges);
  AcArray<double> carriageways, sidewalks;
  GetRoadCarriagewayWidths(centre, carriageways);
  GetRoadSidewalkWidths(centre, sidewalks);
  bool found = false;
  // The pick is first moved onto the centre line, so the edge points are the closest ones to a
  // point on the road's axis and not to wherever the user clicked.
  point = ClosestOnCurve(centre, point, found);
  AcArray<AcGePoint3d> points;
  for (int i = 0; i < edges.length(); ++i) {
    const AcGePoint3d closest = ClosestOnCurve(edges[i], point, found);
    // An edge that cannot be measured is left out; the count then no longer fits the texts and
    // nothing is drawn, so no width lands in the wrong gap.
    if (found) points.append(closest);
  }
  CStringArray texts;
  RoadWidthTexts(carriageways, sidewalks, texts);
  if (points.length() == texts.GetSize() + 1) DrawRoadWidthDimension(points, texts);
}

void FindRoadsCrossedBetweenPoints(AcGePoint3d p1, AcGePoint3d p2, AcDbObjectIdArray& roads) {
  roads.removeAll();
  // The window is padded by 5 in world coordinates before its corners are converted to user
  // coordinates for the selection. The padding also keeps it from having zero width when the
  // segment is horizontal or vertical.
  const AcGePoint3d low = ArxTransClass::Arx_WcsToUcsPoint(
      AcGePoint3d(std::min(p1.x, p2.x) - 5, std::min(p1.y, p2.y) - 5, 0));
  const AcGePoint3d high = ArxTransClass::Arx_WcsToUcsPoint(
      AcGePoint3d(std::max(p1.x, p2.x) + 5, std::max(p1.y, p2.y) + 5, 0));
  AcArray<AcDbObjectId> edges;
  ArxSelectEntity::Arx_SelectEntOfPtXName(low, high, L"车人道线", edges);
  for (int i = 0; i < edges.length(); ++i) {
    if (!ArxLine::Arx_JudgeInterOfLineNotBoth(p1, p2, edges[i])) continue;
    AcDbObjectId centre;
    // A segment across a whole road meets several of its edges, so a centre line already listed is
    // not added again.
    if (GetRoadCenterOfEdge(edges[i], centre) && !centre.isNull() && !roads.contains(centre)) roads.append(centre);
  }
  AcArray<AcDbObjectId> centres;
  // These centre lines are added without a crossing test; DimRoadWidthByPoints drops those its
  // segment does not meet.
  ArxSelectEntity::Arx_SelectEntOfPtXName(low, high, L"道路中心线", centres);
  for (int i = 0; i < centres.length(); ++i)
    if (IsRoadCenterLine(centres[i]) && !roads.contains(centres[i])) roads.append(centres[i]);
}

void DimRoadWidth() {
  RoadEchoOff echo;
  RunRoadPickLoop(L"\n选择道路中线[放弃<U>]:", [](AcDbObjectId id, const AcGePoint3d& pick) {
    if (!IsRoadCenterLine(id)) return false;
    // The undo marks enclose everything drawn for one pick, so it can be undone as one step.
    RunRoadUndo(L"BE");
    DimRoadWidthAtPoint(id, pick);
    RunRoadUndo(L"E");
    return true;
  });
}

void DimRoadWidthByPoints() {
  RoadEchoOff echo;
  int made = 0;
  for (;;) {
    acedInitGet(0, L"Undo");
    ads_point first;
    const int status = acedGetPoint(nullptr, L"\n选择点[放弃<U>]:", first);
    if (status == RTKWORD) {
      UndoLastOfRun(made);
      continue;
    }
    if (status != RTNORM) return;
    ads_point second;
    int next = RTNONE;
    // An empty answer asks for the second point again; any other status except a point ends the
    // command.
    while ((next = acedGetPoint(first, L"\n选择另一点:", second)) == RTNONE) {
    }
    if (next != RTNORM) return;
    const AcGePoint3d p1 = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(first[0], first[1], first[2]));
    const AcGePoint3d p2 = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(second[0], second[1], second[2]));
    RunRoadUndo(L"BE");
    AcDbObjectIdArray roads;
    FindRoadsCrossedBetweenPoints(p1, p2, roads);
    for (int i = 0; i < roads.length(); ++i) {
      AcGePoint3d crossing;
      // The crossing with the centre line is where the dimension goes; a listed road without one
      // is skipped.
      if (ArxLine::Arx_GetInterOfLineThis(p1, p2, roads[i], crossing)) DimRoadWidthAtPoint(roads[i], crossing);
    }
    RunRoadUndo(L"E");
    // Counted even when no road was dimensioned, since the undo group was opened and closed all
    // the same.
    ++made;
  }
}
