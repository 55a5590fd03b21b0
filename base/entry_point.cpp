// The module's entry point. The base library registers nothing: it only lets the host unload it and
// declares that it works with several open drawings.
#include "rx/appmsg.h"
#include "win/dynlinker.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
  }
  return AcRx::kRetOK;
}
