// The module's entry point: the commands come only when the base library is loaded.
#include "base/ArxJudgeClass.h"
#include "buildings/ArchCommands.h"
#include "buildings/ArchResources.h"
#include "ed/cmdstack.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"TARVOARCHITECTURE";

void InitArchApplication() {
  // Without the base library nothing is registered, yet the entry point still returns kRetOK, so
  // the module stays loaded without commands.
  if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx")) return;
  AddArchResources();
  for (const ArchCommand& command : ArchCommandTable()) {
    // The one name serves as both the global and the local command name. The flags let a command
    // run inside another one and use objects selected beforehand.
    acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                            command.function);
    acedRegCmds->describeCommand(kGroup, command.name, command.title);
  }
}

// Removing the group drops its commands together, so registration and removal must use the same
// kGroup.
void UnloadArchApplication() { acedRegCmds->removeGroup(kGroup); }

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitArchApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadArchApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
