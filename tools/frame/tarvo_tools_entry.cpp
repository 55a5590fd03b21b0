// The tools module's entry point: the commands of the groups "GALLERYTOOLS" and "TARVOTOOLS", the editor
// reactor and the hot-key filter come only when the base library is loaded; unloading removes them all and
// closes any entity tip still shown.
#include <memory>

#include "base/ArxJudgeClass.h"
#include "ed/cmdstack.h"
#include "ed/winmsgfilter.h"
#include "rx/appmsg.h"
#include "tools/frame/CAcDbViewData.h"
#include "tools/frame/CDlgToolsBar.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/CToolCommandReactor.h"
#include "tools/frame/ToolsCommands.h"
#include "tools/frame/ToolsMessageFilter.h"
#include "tools/frame/ToolsResources.h"
#include "win/dynlinker.h"

namespace {

std::unique_ptr<CToolCommandReactor> reactor;

void InitToolsApplication() {
  if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx")) return;
  AddToolsResources();
  CAcDbViewData::rxInit();
  acrxBuildClassHierarchy();
  reactor = std::make_unique<CToolCommandReactor>();
  acedEditor->addReactor(reactor.get());
  const auto table = ToolsCommandTable();
  const auto handlers = ToolsCommandHandlers();
  for (size_t row = 0; row < table.size(); ++row) {
    acedRegCmds->addCommand(table[row].group, table[row].name, table[row].name,
                            ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, handlers[row]);
    acedRegCmds->describeCommand(table[row].group, table[row].name, table[row].title);
  }
  acedRegisterFilterWinMsg(ToolsMessageFilter);
}

void UnloadToolsApplication() {
  DeleteToolsBar();
  deleteAcRxClass(CAcDbViewData::desc());
  if (reactor) {
    acedEditor->removeReactor(reactor.get());
    reactor.reset();
  }
  acedRegCmds->removeGroup(L"GALLERYTOOLS");
  acedRegCmds->removeGroup(L"TARVOTOOLS");
  acedRemoveFilterWinMsg(ToolsMessageFilter);
  RemoveEntityTip(ToolsData().docData().m_entityTip);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitToolsApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadToolsApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
