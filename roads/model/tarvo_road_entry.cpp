// The road module's entry point: the commands of the group "TARVOROAD" and the editor reactor come only when
// the base library is loaded; unloading removes both and closes any road tip still shown.
#include <memory>

#include "base/ArxJudgeClass.h"
#include "ed/cmdstack.h"
#include "roads/model/CDocData.h"
#include "roads/model/CRoadCommandReactor.h"
#include "roads/model/RoadFrame.h"
#include "roads/model/RoadResources.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"TARVOROAD";
std::unique_ptr<CRoadCommandReactor> reactor;

void InitRoadApplication() {
  if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx")) return;
  AddRoadResources();
  reactor = std::make_unique<CRoadCommandReactor>();
  acedEditor->addReactor(reactor.get());
  const auto table = RoadCommandTable();
  const auto handlers = RoadCommandHandlers();
  for (size_t row = 0; row < table.size(); ++row) {
    acedRegCmds->addCommand(kGroup, table[row].name, table[row].name, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                            handlers[row]);
    acedRegCmds->describeCommand(kGroup, table[row].name, table[row].title);
  }
}

void UnloadRoadApplication() {
  acedRegCmds->removeGroup(kGroup);
  RoadDocData().tipWindows.clear();
  if (!reactor) return;
  acedEditor->removeReactor(reactor.get());
  reactor.reset();
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitRoadApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadRoadApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
