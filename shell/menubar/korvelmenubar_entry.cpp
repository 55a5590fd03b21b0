// The menu bar module's entry point. The module registers its command whether or not the base library is loaded,
// and reaches the other modules only through the command strings its items type.
#include "ed/cmdstack.h"
#include "rx/appmsg.h"
#include "shell/menubar/MenuBarModule.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"KORVELMENUMODEL";

CCmdReactor* moduleReactor = nullptr;

}  // namespace

void InitMenuBarApplication() {
  moduleReactor = new CCmdReactor;
  acedEditor->addReactor(moduleReactor);
  acedRegCmds->addCommand(kGroup, L"KORVELMENU", L"KORVEL", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, CmdKorvelMenu,
                          nullptr, -1, nullptr);
}

void UnloadMenuBarApplication() {
  acedRegCmds->removeGroup(kGroup);
  if (!moduleReactor) return;
  acedEditor->removeReactor(moduleReactor);
  delete moduleReactor;
  moduleReactor = nullptr;
}

void CmdKorvelMenu() {
  if (moduleReactor) moduleReactor->ShowMenuBar();
}

CCmdReactor* MenuBarReactor() { return moduleReactor; }

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitMenuBarApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadMenuBarApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
