// The module's entry point: the commands come only when the base library and
// the planting module are loaded.
#include "base/ArxJudgeClass.h"
#include "ed/cmdstack.h"
#include "pipes/CDocData.h"
#include "pipes/PipeCommands.h"
#include "pipes/PipeResources.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"TARVOPIPELINE";

void InitPipeApplication() {
  // Runs before the module check, so the data is reset even when no command gets registered.
  ResetPipeDocData();
  // If either module is absent, no templates or commands are added, though the entry point still
  // reports success.
  if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx") ||
      !ArxJudgeClass::Arx_JudgeisModuleLoaded(L"tarvoSoft.arx"))
    return;
  // The templates go in before any command that could open one of the dialogs exists.
  AddPipeResources();
  for (const PipeCommand& command : PipeCommandTable()) {
    // The function registered is the table's CmdPipe wrapper, which prints the title and calls the
    // body.
    acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                            command.function);
    acedRegCmds->describeCommand(kGroup, command.name, command.title);
  }
}

void UnloadPipeApplication() { acedRegCmds->removeGroup(kGroup); }

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      // Without unlocking, AutoCAD would refuse to unload the module, and the unload branch
      // couldn't be reached by the user.
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitPipeApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadPipeApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
