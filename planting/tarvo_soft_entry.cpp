// The module's entry point: with the base library loaded, the module adds its
// editor reactor and registers the commands of the group TARVOSOFT; unloading
// takes them away again.
#include <memory>

#include "base/ArxJudgeClass.h"
#include "ed/cmdstack.h"
#include "paths/AcDbLineRoad.h"
#include "paths/AcDbStepRoad.h"
#include "paths/AcDbTravelPorch.h"
#include "paths/AcDbTwoSpline.h"
#include "planting/CTarvoSoftCommand.h"
#include "planting/TarvoSoftCommands.h"
#include "planting/TarvoSoftResources.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"TARVOSOFT";
// Owned here while the editor holds only a raw pointer, so the object must live until it has been
// removed from the editor.
std::unique_ptr<CTarvoSoftCommand> editorReactor;

void InitTarvoSoftApplication() {
  // Without the base library nothing is registered and editorReactor stays null, though the entry
  // point still returns kRetOK.
  if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx")) return;
  AddTarvoSoftResources();
  editorReactor = std::make_unique<CTarvoSoftCommand>();
  acedEditor->addReactor(editorReactor.get());
  AcDbStepRoad::rxInit();
  AcDbLineRoad::rxInit();
  AcDbTravelPorch::rxInit();
  AcDbTwoSpline::rxInit();
  // Has to follow all the rxInit calls, since it links the classes they registered into the
  // runtime class tree.
  acrxBuildClassHierarchy();
  for (const TarvoSoftCommand& command : TarvoSoftCommandTable()) {
    // The same name serves as global and local command name. The flags let a command run inside
    // another one and use objects selected beforehand.
    acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                            command.handler);
    acedRegCmds->describeCommand(kGroup, command.name, command.title);
  }
}

void UnloadTarvoSoftApplication() {
  deleteAcRxClass(AcDbStepRoad::desc());
  deleteAcRxClass(AcDbTwoSpline::desc());
  deleteAcRxClass(AcDbLineRoad::desc());
  deleteAcRxClass(AcDbTravelPorch::desc());
  // Removing the group takes away all the commands added under it, so the command table is not
  // walked again.
  acedRegCmds->removeGroup(kGroup);
  // The reactor is null when loading stopped early for lack of the base library.
  if (!editorReactor) return;
  // The editor must let go of the reactor before reset deletes it, or it would go on notifying a
  // destroyed object.
  acedEditor->removeReactor(editorReactor.get());
  editorReactor.reset();
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      // An application is locked in memory by default; unlocking it is what allows the unload
      // message to arrive on request.
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitTarvoSoftApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadTarvoSoftApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
