#include "roads/model/RoadFrame.h"

#include <array>
#include <utility>

#include "base/ArxEntity.h"
#include "common/drag_translate.h"
#include "db/entity.h"
#include "db/open.h"
#include "ed/printf.h"
#include "roads/annotation/CDlgCalRoadArea.h"
#include "roads/annotation/CDlgRoadSchedule.h"
#include "roads/annotation/CDlgTrrReplace.h"
#include "roads/annotation/CurveEdit.h"
#include "roads/annotation/CurveLabel.h"
#include "roads/annotation/CurveTable.h"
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
    {L"ROADSCHEDULE", L"\n道路一览表:", RoadSchedule},
    {L"REPLACETREE", L"\n替换树:", ReplaceTree},
};

// The registered function of a row: prints the title and runs the body.
template <size_t Row>
void RunRoadCommand() {
  acutPrintf(L"%s", kCommands[Row].title);
  kCommands[Row].body();
}

template <size_t... Rows>
constexpr std::array<void (*)(), sizeof...(Rows)> MakeHandlers(std::index_sequence<Rows...>) {
  return {RunRoadCommand<Rows>...};
}

constexpr auto kHandlers = MakeHandlers(std::make_index_sequence<std::size(kCommands)>());

}  // namespace

std::span<const RoadCommand> RoadCommandTable() { return kCommands; }

std::span<void (*const)()> RoadCommandHandlers() { return kHandlers; }

int DragMoveTransform(ads_point cursor, ads_matrix matrix) {
  return DragTranslateFrom(RoadDocData().dragBasePoint, cursor, matrix);
}

void ToggleRoadCenterLines() {
  AcDbObjectIdArray centres;
  SelectAllRoadCenterLines(centres);
  if (centres.isEmpty()) return;
  bool show = true;
  {
    AcDbObjectPointer<AcDbEntity> first(centres[0], AcDb::kForRead);
    if (first.openStatus() == Acad::eOk) show = first->visibility() != AcDb::kVisible;
  }
  for (int i = 0; i < centres.length(); ++i) ArxEntity::Arx_setVisibility(centres[i], show);
}
