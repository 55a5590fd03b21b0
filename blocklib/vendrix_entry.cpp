// The module's entry point: the 53 commands and the hand-over reactor come
// only when the base library and the planting module are loaded.
#include <memory>

#include "base/ArxJudgeClass.h"
#include "blocklib/CTKCmdReactor.h"
#include "blocklib/VendrixCommands.h"
#include "blocklib/VendrixResources.h"
#include "ed/cmdstack.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"PLOMVENDRIX";
// Owned here from initialisation to unloading. Null means that initialisation did not get as far
// as creating it.
std::unique_ptr<CTKCmdReactor> reactor;

// When either module is absent nothing is registered, yet the entry point still reports success,
// so this module stays loaded without commands.
void InitVendrixApplication() {
  if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx") ||
      !ArxJudgeClass::Arx_JudgeisModuleLoaded(L"tarvoSoft.arx"))
    return;
  AddVendrixResources();
  reactor = std::make_unique<CTKCmdReactor>();
  acedEditor->addReactor(reactor.get());
  for (const VendrixCommand& command : VendrixCommandTable()) {
    // One name serves as both the global and the local name. The flags let a command run inside
    // another one and use objects selected beforehand.
    acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                            command.function);
    acedRegCmds->describeCommand(kGroup, command.name, command.prompt);
  }
}

void UnloadVendrixApplication() {
  acedRegCmds->removeGroup(kGroup);
  if (!reactor) return;
  // The editor holds only a raw pointer, so the reactor is detached before it is destroyed.
  acedEditor->removeReactor(reactor.get());
  reactor.reset();
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      // Without the unlock the host would refuse to unload the module later.
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitVendrixApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadVendrixApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
