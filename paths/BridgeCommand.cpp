/*
 * Takes a bridge's measures from a modal dialog and draws it from a centre line the user supplies.
 * DrawDeck offsets that line twice to each side, groups the four results and erases the line,
 * which serves only as a guide. The inner pair comes back as the railings, and the pedestrian path
 * measures its steps along the left one. A null left railing stops that path before any step is
 * tried.
 */
#include "paths/BridgeCommand.h"

#include <cmath>
#include <cstdlib>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/turns.h"
#include "db/curve.h"
#include "db/open.h"
#include "ed/frame.h"
#include "paths/CDlgBridge.h"
#include "common/CurrentLayerScope.h"
#include "planting/TarvoSoftResources.h"

namespace {

struct Railings {
  AcDbObjectId left, right;
};

// The offset of the centre line by the distance towards the side of its first segment turned by the angle.
AcDbObjectId OffsetSide(AcDbObjectId centre, const AcGePoint3d& p0, const AcGePoint3d& p1, double angle,
                        double distance) {
  // Turns the first segment's unit direction by the angle to find a point on the wanted side. From
  // (0,0) to (10,0), a positive quarter turn gives (0,1), so distance 0.9 puts the point at
  // (0,0.9). The division needs two distinct points, which DrawDeck checks beforehand.
  const double dx = p1.x - p0.x, dy = p1.y - p0.y, length = std::hypot(dx, dy);
  const double nx = (dx * std::cos(angle) - dy * std::sin(angle)) / length;
  const double ny = (dx * std::sin(angle) + dy * std::cos(angle)) / length;
  AcDbObjectId line;
  ArxPolyline::Arx_offsetPline(centre, AcGePoint3d(p0.x + nx * distance, p0.y + ny * distance, 0), distance, line);
  return line;
}

// Draws the deck edges and railing lines of a bridge along a centre line the
// user draws, in a new group on layer "桥梁"; the railings (null when no
// bridge was drawn) and the group.
Railings DrawDeck(double width, double railing, AcDbObjectId& group) {
  Railings railings;
  AcDbObjectId centre;
  if (!ArxDraw::Arx_Draw(centre) || centre.isNull()) return railings;
  AcArray<AcGePoint3d> vertices;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(centre, vertices) || vertices[0].isEqualTo(vertices[1])) {
    ArxEntity::Arx_EraseEntity(centre);
    return railings;
  }
  // Created only after the centre line has passed its checks, so a cancelled or degenerate line
  // leaves no empty group behind.
  ArxGroup::Arx_CreateGroup(L"*NoName", group);
  for (double angle : {ArxTurn::kQuarter, -ArxTurn::kQuarter}) {
    const AcDbObjectId inner = OffsetSide(centre, vertices[0], vertices[1], angle, width / 2 - railing);
    ArxEntity::Arx_ChangeEntColor(inner, 1);
    ArxGroup::Arx_addEntToGroup(inner, group);
    const AcDbObjectId edge = OffsetSide(centre, vertices[0], vertices[1], angle, width / 2);
    ArxPolyline::Arx_ChangeAllPLWidth(edge, 0.08);
    ArxGroup::Arx_addEntToGroup(edge, group);
    (angle > 0 ? railings.left : railings.right) = inner;
  }
  ArxEntity::Arx_EraseEntity(centre);
  return railings;
}

// The step lines from points of the left railing across to the right one.
void AddSteps(const AcArray<AcGePoint3d>& points, int count, const AcDbCurve& right, AcDbObjectId group) {
  for (int i = 0; i < points.length() && i < count; ++i) {
    AcGePoint3d across;
    // False keeps the point on the curve itself, not on its extension. A step without such a point
    // is left out and the rest go on.
    if (right.getClosestPointTo(points[i], across, false) != Acad::eOk) continue;
    ArxGroup::Arx_addEntToGroup(ArxLine::Arx_CreateLine(points[i], across, 7, 25), group);
  }
}

}  // namespace

void DrawBridgeSteps(AcDbObjectId innerLeft, AcDbObjectId innerRight, double stepWidth, int stepCount,
                     AcDbObjectId group) {
  // The sign of the count is dropped: -5 gives up to five steps from each end, fewer where the
  // railing yields fewer points.
  const int count = std::abs(stepCount);
  AcArray<AcGePoint3d> vertices, fromStart, fromEnd;
  AcArray<double> bulges;
  if (count == 0 || !ArxPolyline::Arx_TakeAllPLinePtArr(innerLeft, vertices, bulges)) return;
  AcDbObjectPointer<AcDbCurve> right(innerRight, AcDb::kForRead);
  if (right.openStatus() != Acad::eOk) return;
  ArxPolyline::Arx_TakePartPoint(vertices, bulges, stepWidth, fromStart);
  ArxPolyline::Arx_TakePartPointFromEnd(vertices, bulges, stepWidth, fromEnd);
  AddSteps(fromStart, count, *right, group);
  AddSteps(fromEnd, count, *right, group);
}

void DrawPedestrianBridge(double bridgeWidth, double railingWidth, int drawSteps, double stepWidth, int stepCount) {
  CurrentLayerScope layer(L"桥梁");
  AcDbObjectId group;
  const Railings railings = DrawDeck(bridgeWidth, railingWidth, group);
  if (drawSteps && !railings.left.isNull())
    DrawBridgeSteps(railings.left, railings.right, stepWidth, stepCount, group);
}

void DrawVehicleBridge(double bridgeWidth, double railingWidth) {
  CurrentLayerScope layer(L"桥梁");
  AcDbObjectId group;
  DrawDeck(bridgeWidth, railingWidth, group);
}

void CmdDrawBridge() {
  // Declared before the dialog, so it is destroyed after it and covers its whole life.
  TarvoSoftResourceScope resources;
  CDlgBridge dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  if (dialog.type == 0)
    DrawPedestrianBridge(dialog.bridgeWidth, dialog.railingWidth, dialog.drawSteps, dialog.stepWidth,
                         dialog.stepCount);
  else if (dialog.type == 1)
    DrawVehicleBridge(dialog.bridgeWidth, dialog.railingWidth);
}
