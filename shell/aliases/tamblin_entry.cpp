// The alias editor's entry point. It registers its command without asking whether the base library is loaded.
#include "rx/appmsg.h"
#include "shell/aliases/ShortCutCommand.h"
#include "win/dynlinker.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitTamblinApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadTamblinApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
