// The module's entry point: the commands of TARVOTHREEDIMEN come only when the base library is loaded.
#include "base/ArxJudgeClass.h"
#include "ed/cmdstack.h"
#include "rx/appmsg.h"
#include "shell/view3d/ArchThickness.h"
#include "shell/view3d/CDlgThreeDimenBar.h"
#include "shell/view3d/ViewCommands.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"TARVOTHREEDIMEN";
constexpr int kFlags = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;

void InitThreeDimensionalApplication() {
  // Without the base library no command is registered, yet the entry point still returns kRetOK.
  if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx")) return;
  acedRegCmds->addCommand(kGroup, L"SETARCHTHICKNESS", L"SETARCHTHICKNESS", kFlags, CmdSetArchThickness);
  acedRegCmds->addCommand(kGroup, L"THREEDIMENBAR", L"THREEDIMENBAR", kFlags, CmdThreeDimenBar);
  const auto presets = ViewPresets();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    // One index picks both the name and the function, so they stay paired: 0 registers WESTNORTHVA
    // with the function that passes _nwiso.
    acedRegCmds->addCommand(kGroup, presets[i].command, presets[i].command, kFlags, ViewPresetCommand(i));
  }
  acedRegCmds->addCommand(kGroup, L"TRANSTHREEDIMEN", L"TRANSTHREEDIMEN", kFlags, CmdTransThreeDimen);
}

void UnloadThreeDimensionalApplication() {
  // The bar's code and the command functions live in this module, so the window and the command
  // group must both be gone before the module leaves memory.
  DeleteThreeDimenBar();
  acedRegCmds->removeGroup(kGroup);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      // Unlocking lets the module be unloaded on request, which is what leads to the unload case
      // below.
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitThreeDimensionalApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadThreeDimensionalApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
