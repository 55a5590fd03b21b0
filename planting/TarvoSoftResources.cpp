/*
 * Gives the planting, path and schedule dialogs the module handle their resources are tied to.
 * AddTarvoSoftResources passes that handle to each dialog's template function, and
 * TarvoSoftResourceScope makes it the current resource handle while a command runs its dialog.
 */
#include "planting/TarvoSoftResources.h"

#include "blocklib/CDlgVendrix.h"
#include "ed/docman.h"
#include "planting/CDlgArborFrutex.h"
#include "planting/CDlgBambooFlower.h"
#include "planting/CDlgConifer.h"
#include "planting/CDlgFillLawn.h"
#include "planting/CDlgFlower.h"
#include "planting/CDlgLawn.h"
#include "planting/CDlgTreeInsert.h"
#include "planting/CDlgDisposeTree.h"
#include "planting/CDlgFindTree.h"
#include "planting/CDlgTreeShadow.h"
#include "paths/path_resources.h"
#include "schedules/schedule_resources.h"
#include "ui/resources.h"

HINSTANCE TarvoSoftResources() { return korvelModuleHandle(L"tarvoSoft.arx"); }

void AddTarvoSoftResources() {
  const HINSTANCE module = TarvoSoftResources();
  CDlgArborFrutex::AddTemplate(module);
  CDlgConifer::AddTemplate(module);
  CDlgFlower::AddTemplate(module);
  CDlgLawn::AddTemplate(module);
  CDlgFillLawn::AddTemplate(module);
  CDlgBambooFlower::AddTemplate(module);
  CDlgTreeInsert::AddTemplate(module);
  CDlgVendrix::AddSelectTemplate(module);
  AddPathTemplates(module);
  AddScheduleTemplates(module);
  // Tree tools, tree shadows and tree layouts in a region.
  CDlgFindTree::AddTemplate(module);
  CDlgTreeShadow::AddTemplate(module);
  AddDisposeTreeTemplates(module);
}

// Declare the scope as a local before constructing the dialog, as CmdFillGrassLawn does.
TarvoSoftResourceScope::TarvoSoftResourceScope() { acDocManager->pushResourceHandle(TarvoSoftResources()); }

// Pops on every way out, a cancelled dialog included; the handles form a stack, so scopes must end
// in reverse order.
TarvoSoftResourceScope::~TarvoSoftResourceScope() { acDocManager->popResourceHandle(); }
