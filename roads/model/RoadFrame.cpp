/*
 * Keeps the road commands in one compile-time table and makes a plain function for each row, since
 * a registered command function takes no arguments and could not be told its row. The table and
 * the handler array have the same order and length, so index i means the same command in both.
 * DragMoveTransform takes its base point from the document data, which therefore has to be set
 * before a drag starts. ToggleRoadCenterLines is one of the bodies in the table.
 */
#include "roads/model/RoadFrame.h"

#include <array>
#include <utility>

#include "base/ArxEntity.h"
#include "common/drag_translate.h"
#include "db/entity.h"
#include "db/open.h"
#include "ed/printf.h"
#include "roads/annotation/CDlgCalRoadArea.h"
#include "roads/annotation/BeltRecord.h"
#include "roads/annotation/BeltTrim.h"
#include "roads/annotation/BeltsAlongRoad.h"
#include "roads/annotation/CDlgBeltFill.h"
#include "roads/annotation/CDlgRoadFill.h"
#include "roads/annotation/CDlgRoadHintFill.h"
#include "roads/annotation/CurveEdit.h"
#include "roads/annotation/CurveLabel.h"
#include "roads/annotation/CurveTable.h"
#include "roads/annotation/FillRoadMakeup.h"
#include "roads/annotation/RoadColorFill.h"
#include "roads/annotation/RoadHintFill.h"
#include "roads/annotation/TreesAlongLine.h"
#include "roads/annotation/TreesAlongRoad.h"
#include "roads/model/CDocData.h"
#include "roads/model/DrawRoad.h"
#include "roads/model/RoadRecords.h"

namespace {

// Name, title and body, in the order of registration. The annotation, fill and greening commands and the road
// editing commands join the table with their bodies.
constexpr RoadCommand kCommands[] = {
    {L"DRAWROAD", L"\n道路绘制:", CmdDrawRoad},
    {L"SHOWHIDECENTERROAD", L"\n道路中心线显示开关:", ToggleRoadCenterLines},
    {L"DIMCURVEELEMENT", L"\n标注曲线要素:", DimCurveElements},
    {L"EDITCURVEELEMENT", L"\n编辑曲线要素:", EditCurveElements},
    {L"CALROADTOTAL", L"\n道路统计:", CalRoadTotal},
    {L"DRAWCURVEELETABLE", L"\n曲线要素表:", DrawCurveElementTable},
    // Road fills, separator belts, road-side trees and cross-sections.
    {L"ROADCOLORFILL", L"\n道路色块填充:", RoadColorFill},
    {L"FILLROADMAKEUP", L"\n道路色块填充补充:", FillRoadMakeup},
    {L"SHOWHIDECOLORFILL", L"\n道路色块显示开关:", ToggleRoadColorFill},
    {L"ROADHINTFILL", L"\n道路示意填充:", RoadHintFill},
    {L"SHOWHIDEHINTFILL", L"\n道路示意显示开关:", ToggleRoadHintFill},
    {L"DRAWFGD", L"\n分隔带逐个绘制:", DrawBeltByPoints},
    {L"DRAWFGDAUTO", L"\n分隔带自动绘制:", DrawBeltsAlongRoad},
    {L"BELTSINGLELINETRIM", L"\n分隔带单线修剪:", TrimBeltsByLine},
    {L"BELTTWOLINETRIM", L"\n分隔带双线修剪:", TrimBeltsBetweenLines},
    {L"FILLBELT", L"\n分隔带填充:", FillBelts},
    {L"DISPOSETREEONTHEWAY", L"\n沿路布置树:", DisposeTreesAlongRoads},
    {L"DISPOSETREEONTHELINE", L"\n沿线布置树:", DisposeTreesAlongLine},
};

// The registered function of a row: prints the title and runs the body.
template <size_t Row>
void RunRoadCommand() {
  // The title goes through "%s", so a percent sign in it would be printed and not read as a
  // format.
  acutPrintf(L"%s", kCommands[Row].title);
  kCommands[Row].body();
}

template <size_t... Rows>
constexpr std::array<void (*)(), sizeof...(Rows)> MakeHandlers(std::index_sequence<Rows...>) {
  // The pack expands in index order, which keeps handler i on row i.
  return {RunRoadCommand<Rows>...};
}

// The length comes from the table itself, so a new row gets its handler without a change here.
constexpr auto kHandlers = MakeHandlers(std::make_index_sequence<std::size(kCommands)>());

}  // namespace

std::span<const RoadCommand> RoadCommandTable() { return kCommands; }

std::span<void (*const)()> RoadCommandHandlers() { return kHandlers; }

int DragMoveTransform(ads_point cursor, ads_matrix matrix) {
  // The base point is read again on each call, so the matrix always starts from the document's
  // current value.
  return DragTranslateFrom(RoadDocData().dragBasePoint, cursor, matrix);
}

void ToggleRoadCenterLines() {
  AcDbObjectIdArray centres;
  SelectAllRoadCenterLines(centres);
  if (centres.isEmpty()) return;
  // Stays true when the first line cannot be opened, so all the lines are then shown.
  bool show = true;
  {
    AcDbObjectPointer<AcDbEntity> first(centres[0], AcDb::kForRead);
    if (first.openStatus() == Acad::eOk) show = first->visibility() != AcDb::kVisible;
  }
  // The first line is closed by now, as it is set here with the rest. A mixed state becomes
  // uniform: if the first is visible and others are hidden, all end up hidden.
  for (int i = 0; i < centres.length(); ++i) ArxEntity::Arx_setVisibility(centres[i], show);
}
