// A module for the dynamic linker's tests. MODULE_MODE 0 behaves as the
// system's modules do; 1 refuses its init message; 2 never unlocks itself.
#include "ed/cmdstack.h"
#include "ed/printf.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {
void testCommand() { acutPrintf(L"\nTESTCMD ran"); }
}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      if (MODULE_MODE == 1) return AcRx::kRetError;
      if (MODULE_MODE != 2) acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      acedRegCmds->addCommand(MODULE_GROUP, L"TESTCMD", L"TESTCMD", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                              testCommand);
      acutPrintf(L"\ninit %s", MODULE_GROUP);
      break;
    case AcRx::kUnloadAppMsg:
      acedRegCmds->removeGroup(MODULE_GROUP);
      acutPrintf(L"\nunload %s", MODULE_GROUP);
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
