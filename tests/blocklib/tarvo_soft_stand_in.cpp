// A stand-in for the planting module tarvoSoft.arx, which the block library
// waits for before it registers its commands: it loads and registers nothing.
#include "rx/appmsg.h"
#include "win/dynlinker.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
  }
  return AcRx::kRetOK;
}
