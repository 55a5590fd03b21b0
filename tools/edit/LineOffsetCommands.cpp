/*
 * Offsets lines and polylines in two ways: replaced by copies on both sides, or repeated in groups
 * towards a picked point. The two command functions prompt for input and keep the distances and
 * the group count in ToolsData(), so an answer becomes the next default. They then hand plain
 * values to the Offset functions, which do the drawing. A line copy goes through createCopy, which
 * relies on the current layer, so the callers set up a CurrentLayerScope first.
 */
#include "tools/edit/LineOffsetCommands.h"

#include <cmath>
#include <vector>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "common/CurrentLayerScope.h"
#include "db/entname.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "tools/edit/entity_display_props.h"
#include "tools/edit/line_offsets.h"
#include "tools/frame/CDocData.h"

namespace {

// Switches a layer on, thaws and unlocks it for its lifetime, and gives it back its states afterwards.
class OpenedLayerStates {
 public:
  // When the layer name or its states cannot be read, read_ stays false and the destructor leaves
  // the layer alone.
  explicit OpenedLayerStates(AcDbObjectId entity) {
    if (!ArxEntity::Arx_GetEntLayer(entity, layer_)) return;
    read_ = ArxLayer::Arx_GetLayerState(layer_, off_, frozen_, locked_) != 0;
    if (read_) ArxLayer::Arx_SetLayerState(layer_, false, false, false);
  }
  ~OpenedLayerStates() {
    if (read_) ArxLayer::Arx_SetLayerState(layer_, off_, frozen_, locked_);
  }
  // A copy would restore the same layer a second time when it is destroyed.
  OpenedLayerStates(const OpenedLayerStates&) = delete;
  OpenedLayerStates& operator=(const OpenedLayerStates&) = delete;

 private:
  CString layer_;
  bool read_ = false, off_ = false, frozen_ = false, locked_ = false;
};

// A new line in model space on the current layer with the source's colour, linetype and lineweight.
AcDbObjectId createCopy(const PlanSegment& copy, int colorIndex, const CString& linetype, int lineweight) {
  const AcDbObjectId id = ArxLine::Arx_CreateLine(copy.start, copy.end);
  if (!id.isNull()) ArxEntity::Arx_SetEntPara(id, colorIndex, linetype, lineweight);
  return id;
}

// A typed number's absolute value becomes the default; anything else keeps it.
void askDistance(double& value) {
  // Typing -5 stores 5. The value is a reference into the stored settings, so it outlives the
  // command.
  CString prompt;
  prompt.Format(L"\n指定偏移距离<%0.3f>:", value);
  double typed = value;
  if (acedGetReal(prompt, &typed) == RTNORM) value = std::fabs(typed);
}

}  // namespace

void LineBothOffest() {
  AcDbObjectId id;
  // A wrong pick only prints a message and asks again; the loop is left with a line or polyline in
  // id, or through the return on a failed or cancelled pick.
  for (;;) {
    ads_name name;
    ads_point picked;
    if (acedEntSel(L"\n选择一条直线:", name, picked) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) {
      acutPrintf(L"\n命令退出!");
      return;
    }
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id) || ArxJudgeClass::Arx_JudgeIsPolyline(id)) break;
    acutPrintf(L"\n选择的不是直线!");
  }
  double& distance = ToolsData().m_dBothOffsetDistance;
  askDistance(distance);
  if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
    OffsetPlineBothSides(id, distance);
  } else {
    OffsetLineBothSides(id, distance);
  }
}

void OffsetLineBothSides(AcDbObjectId line, double distance) {
  // Opened before anything is created or erased, because an entity on a locked layer cannot be
  // changed. The early return below also restores the states through the destructor.
  OpenedLayerStates states(line);
  AcGePoint3d start, end;
  if (!ArxLine::Arx_GetLineSEPoint(line, start, end)) return;
  CString layer = L"0";
  ArxEntity::Arx_GetEntLayer(line, layer);
  // Declared after states and therefore destroyed before it, so the layer scope ends before the
  // layer gets its old off, frozen and locked states back.
  CurrentLayerScope onLineLayer(layer);
  int colorIndex, lineweight;
  CString linetype;
  GetEntityDisplayProps(line, colorIndex, linetype, lineweight);
  PlanSegment left, right;
  BothSideCopies(start, end, distance, left, right);
  createCopy(left, colorIndex, linetype, lineweight);
  createCopy(right, colorIndex, linetype, lineweight);
  ArxEntity::Arx_EraseEntity(line);
}

void OffsetPlineBothSides(AcDbObjectId polyline, double distance) {
  AcGePoint3dArray vertices;
  // The first segment decides which side is which, so two vertices are the minimum.
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(polyline, vertices) || vertices.length() < 2) return;
  OpenedLayerStates states(polyline);
  AcGePoint3d leftPoint, rightPoint;
  PlineSidePoints(vertices[0], vertices[1], leftPoint, rightPoint);
  int made = 0;
  // The two points lie on opposite sides of the first segment, and each one steers one offset of
  // the whole polyline. A side that yields no copy is skipped without stopping the other.
  for (const AcGePoint3d& side : {leftPoint, rightPoint}) {
    AcDbObjectId copy;
    if (!ArxPolyline::Arx_offsetPline(polyline, side, distance, copy) || copy.isNull()) continue;
    ArxEntity::Arx_SetPropertiesFrom(polyline, copy);
    ++made;
  }
  // The source goes only when both sides exist; with one copy or none it stays in the drawing.
  if (made == 2) ArxEntity::Arx_EraseEntity(polyline);
}

int SelectLines(AcArray<AcDbObjectId>& lines) {
  lines.removeAll();
  AcArray<AcDbObjectId> selected;
  if (!ArxSelectEntity::Arx_SelectEntity(L"\n选择直线:", selected)) return 0;
  for (int i = 0; i < selected.length(); ++i) {
    // Other entity types are dropped silently, so the list can be empty although the return value
    // is 1. LineTeamOffest uses that difference to ask again instead of ending.
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(selected[i])) lines.append(selected[i]);
  }
  return 1;
}

void LineTeamOffest() {
  AcArray<AcDbObjectId> lines;
  for (;;) {
    if (!SelectLines(lines)) {
      acutPrintf(L"\n命令退出!");
      return;
    }
    if (!lines.isEmpty()) break;
    acutPrintf(L"\n选择的不是直线!");
  }
  int& count = ToolsData().m_nTeamOffsetCount;
  CString prompt;
  prompt.Format(L"\n指定偏移组数<%d>:", count);
  int typedCount = count;
  // The sign is dropped, so -3 gives three groups. A count of 0 is accepted and draws nothing,
  // since the group loop starts at 1.
  if (acedGetInt(prompt, &typedCount) == RTNORM) count = std::abs(typedCount);
  double& distance = ToolsData().m_dTeamOffsetDistance;
  askDistance(distance);
  ads_point picked;
  if (acedGetPoint(nullptr, L"\n指定点以确定偏移所在一侧:", picked) != RTNORM) return;
  // The prompt returns the point in the current UCS, while the line end points it is compared with
  // are world points.
  const AcGePoint3d side = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
  OffsetLineGroups(lines, count, distance, side);
}

void OffsetLineGroups(const AcArray<AcDbObjectId>& lines, int count, double distance, AcGePoint3d sidePoint) {
  if (lines.isEmpty()) return;
  CString layer = L"0";
  ArxEntity::Arx_GetEntLayer(lines[0], layer);
  CurrentLayerScope onFirstLayer(layer);
  std::vector<PlanSegment> segments;
  // One segment is pushed for each line, so an index in order is valid for both segments and
  // lines.
  for (int i = 0; i < lines.length(); ++i) {
    PlanSegment segment;
    ArxLine::Arx_GetLineSEPoint(lines[i], segment.start, segment.end);
    segments.push_back(segment);
  }
  const std::vector<int> order = OffsetProcessingOrder(segments, sidePoint);
  for (int group = 1; group <= count; ++group) {
    for (int index : order) {
      AcDbObjectId copy;
      // Each copy is measured from the source line and not from the previous copy: with distance
      // 100 and count 3 the copies lie at 100, 200 and 300.
      OffsetLineToSide(lines[index], group * distance, sidePoint, copy);
    }
  }
}

void OffsetLineToSide(AcDbObjectId line, double distance, AcGePoint3d sidePoint, AcDbObjectId& newLine) {
  // Cleared first, so a line whose end points cannot be read leaves the caller with a null id.
  newLine = AcDbObjectId::kNull;
  AcGePoint3d start, end;
  if (!ArxLine::Arx_GetLineSEPoint(line, start, end)) return;
  int colorIndex, lineweight;
  CString linetype;
  GetEntityDisplayProps(line, colorIndex, linetype, lineweight);
  newLine = createCopy(CopyToSideOfPoint(start, end, distance, sidePoint), colorIndex, linetype, lineweight);
}
