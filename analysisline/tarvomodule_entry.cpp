// The module's entry point: the class and SIGHTANALYSELINE come only when the
// base library and the planting module are loaded.
#include "analysisline/AcDbPLOMLine.h"
#include "analysisline/CDlgPlomLine.h"
#include "base/ArxJudgeClass.h"
#include "ed/cmdstack.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "rx/appmsg.h"
#include "ui/resources.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"TARVOMODULE";

HINSTANCE ModuleResources() { return korvelModuleHandle(L"tarvoModule.arx"); }

// The module's resource handle is current while its dialog runs; the pop
// also happens when an exception leaves the scope.
class ModuleResourceScope {
 public:
  ModuleResourceScope() { acDocManager->pushResourceHandle(ModuleResources()); }
  ~ModuleResourceScope() { acDocManager->popResourceHandle(); }
  ModuleResourceScope(const ModuleResourceScope&) = delete;
  ModuleResourceScope& operator=(const ModuleResourceScope&) = delete;
};

void CmdSightAnalyseLine() {
  acutPrintf(L"\n景观分析线:");
  ModuleResourceScope resources;
  CDlgPlomLine dialog;
  dialog.DoModal();
}

void InitModuleApplication() {
  if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx") ||
      !ArxJudgeClass::Arx_JudgeisModuleLoaded(L"tarvoSoft.arx"))
    return;
  AcDbPLOMLine::rxInit();
  acrxBuildClassHierarchy();
  CDlgPlomLine::AddTemplate(ModuleResources());
  acedRegCmds->addCommand(kGroup, L"SIGHTANALYSELINE", L"SIGHTANALYSELINE", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                          CmdSightAnalyseLine);
}

void UnloadModuleApplication() {
  deleteAcRxClass(AcDbPLOMLine::desc());
  acedRegCmds->removeGroup(kGroup);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitModuleApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadModuleApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
