// A module whose one command asks, through the shared export chooser, where
// a table should go, so that a script can drive a real dialog end to end.
#include "common/CDlgExport.h"
#include "ed/cmdstack.h"
#include "ed/printf.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"
#include "ui/resources.h"

namespace {

void chooseExportTarget() {
  CDlgExport chooser;
  if (chooser.DoModal() != IDOK) {
    acutPrintf(L"\n没有选择导出目标");
    return;
  }
  acutPrintf(L"\n导出目标: %d", chooser.m_nSelect);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      CDlgExport::AddTemplate(korvelModuleHandle(L"KORVELArxBase.arx"));
      acedRegCmds->addCommand(L"TESTDIALOG", L"EXPORTCHOICE", L"EXPORTCHOICE",
                              ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, chooseExportTarget);
      break;
    case AcRx::kUnloadAppMsg:
      acedRegCmds->removeGroup(L"TESTDIALOG");
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
