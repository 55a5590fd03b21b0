/*
 * Registers the module's dialog templates and puts the module's handle on the document manager's
 * resource stack for as long as a scope object lives. Registration and scope get the handle from
 * the same function, so templates are looked up under the handle they were registered with.
 */
#include "buildings/ArchResources.h"

#include "buildings/CDlgArchArea.h"
#include "buildings/CDlgArchFill.h"
#include "buildings/CDlgArchFloorDim.h"
#include "buildings/CDlgArchQuery.h"
#include "buildings/CDlgDrawStep.h"
#include "buildings/CDlgDrawFence.h"
#include "buildings/CDlgDrawPorch.h"
#include "buildings/CDlgDrawShinPorch.h"
#include "buildings/CDlgSingleArch.h"
#include "buildings/CDlgDrawArch.h"
#include "common/CDlgShowSlide.h"
#include "parking/CDlgDispPark.h"
#include "parking/CDlgDrawPark.h"
#include "parking/CDlgTurnAround.h"
#include "ed/docman.h"
#include "ui/resources.h"

// Found by file name on each call, so the name must match the loaded module.
HINSTANCE ArchResources() { return korvelModuleHandle(L"tarvoArchitecture.arx"); }

void AddArchResources() {
  HINSTANCE module = ArchResources();
  CDlgShowSlide::AddTemplate(module);
  CDlgDrawArch::AddTemplate(module);
  CDlgArchFloorDim::AddTemplate(module);
  CDlgArchArea::AddTemplate(module);
  CDlgArchQuery::AddTemplate(module);
  CDlgArchFill::AddTemplate(module);
  CDlgDrawStep::AddTemplate(module);
  CDlgDrawFence::AddTemplate(module);
  CDlgDrawPorch::AddTemplate(module);
  CDlgDrawShinPorch::AddTemplate(module);
  CDlgSingleArch::AddTemplate(module);
  CDlgDrawPark::AddTemplate(module);
  CDlgDispPark::AddTemplate(module);
  CDlgTurnAround::AddTemplate(module);
}

void PopResourceHandle() { acDocManager->popResourceHandle(); }

ArchResourceScope::ArchResourceScope() { acDocManager->pushResourceHandle(ArchResources()); }

// Pops whatever is on top, so a push made inside the scope must be popped before the scope ends.
ArchResourceScope::~ArchResourceScope() { PopResourceHandle(); }
