// The module's entry point: the commands come only when the base library is loaded.
#include "plots/PlotCommands.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitPlotApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadPlotApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
