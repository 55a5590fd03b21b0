#include "paths/StepRoadCommand.h"

#include "base/ArxGroup.h"
#include "db/database.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "paths/AcDbStepDrag.h"
#include "paths/CDlgStepRoad.h"
#include "paths/path_pieces.h"
#include "common/CurrentLayerScope.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"

namespace {

// Shows the dialog; whether it closed with "绘制".
bool AskValues() {
  CDlgStepRoad dialog(acedGetAcadFrame());
  return dialog.DoModal() == IDOK;
}

// The start point, with the dialog first on the first run or on "Set".
bool AskStart(AcGePoint3d& start) {
  CDocData& settings = TarvoSoftData();
  if (settings.stepRoadAskFirst) {
    TarvoSoftResourceScope resources;
    if (!AskValues()) return false;
    settings.stepRoadAskFirst = 0;
    return GetStartPoint(L"\n请输入起点:", start) == RTNORM;
  }
  acedInitGet(0, L"Set ");
  const int got = GetStartPoint(L"\n参数设置S/<起点>:", start);
  if (got != RTKWORD) return got == RTNORM;
  TarvoSoftResourceScope resources;
  return AskValues() && GetStartPoint(L"\n请输入起点:", start) == RTNORM;
}

}  // namespace

AcDbObjectId DragStepRoad(const AcGePoint3d& start) {
  const CDocData& settings = TarvoSoftData();
  AcDbStepDrag jig;
  jig.Init(settings.stepRoadWidth, settings.stepTreadWidth, settings.stepTreadCount, settings.stepLandingWidth, start);
  jig.DoDrag();
  return jig.resultId;
}

void CmdDrawStepRoad() {
  AcGePoint3d start;
  if (!AskStart(start)) return;
  // The pieces end on the layer that was current when the command began.
  const AcDbObjectId before = acdbHostApplicationServices()->workingDatabase()->clayer();
  CurrentLayerScope layer(L"台阶道路");
  AcDbObjectIdArray ids;
  ReplacePathByPieces(DragStepRoad(start), before, ids);
  if (ids.isEmpty()) return;
  AcDbObjectId group;
  if (!ArxGroup::Arx_CreateGroup(L"*NoName", group)) return;
  for (const AcDbObjectId& id : ids) ArxGroup::Arx_addEntToGroup(id, group);
}
