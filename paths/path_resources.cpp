/*
 * Gathers the template registration of the path dialogs into one call, handing the same module
 * handle to each dialog class in turn.
 */
#include "paths/path_resources.h"

#include "paths/CDlgBridge.h"
#include "paths/CDlgDispLamp.h"
#include "paths/CDlgDrawPipe.h"
#include "paths/CDlgFreeRoad.h"
#include "paths/CDlgStone.h"
#include "paths/CDlgTingBu.h"
#include "paths/CDlgLineRoad.h"
#include "paths/CDlgRailRoad.h"
#include "paths/CDlgStepRoad.h"
#include "paths/CDlgTravelPorch.h"
#include "paths/CDlgWaterBank.h"

// A further dialog class needs its own line here, since this call registers only the classes it
// names.
void AddPathTemplates(HINSTANCE module) {
  CDlgLineRoad::AddTemplate(module);
  CDlgStepRoad::AddTemplate(module);
  CDlgTravelPorch::AddTemplate(module);
  CDlgFreeRoad::AddTemplate(module);
  CDlgDispLamp::AddTemplate(module);
  CDlgStone::AddTemplate(module);
  CDlgTingBu::AddTemplate(module);
  CDlgRailRoad::AddTemplate(module);
  CDlgDrawPipe::AddTemplate(module);
  CDlgBridge::AddTemplate(module);
  CDlgWaterBank::AddTemplate(module);
}
