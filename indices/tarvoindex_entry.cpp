// The planning-index module's entry point. It registers its commands without
// asking whether the base library is loaded.
#include "ed/cmdstack.h"
#include "indices/IndexCommands.h"
#include "indices/IndexResources.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"TARVOINDEX";

void InitIndexApplication() {
  // Templates come first, so that they are in place before a command can open a dialog.
  AddIndexResources();
  for (const IndexCommand& command : IndexCommandTable()) {
    // The flags let a command start while another one is running and keep the entities selected
    // beforehand. The same name serves as global and local name.
    acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                            command.function);
    acedRegCmds->describeCommand(kGroup, command.name, command.title);
  }
}

// Drops the commands by group, so kGroup must be the name they were added under.
void UnloadIndexApplication() { acedRegCmds->removeGroup(kGroup); }

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      // Applications are locked in memory by default; without this call the module could not be
      // unloaded.
      acrxDynamicLinker->unlockApplication(appId);
      // Declares that the module works with several open drawings.
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitIndexApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadIndexApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
