#include "tools/frame/ToolsResources.h"

#include "ed/docman.h"
#include "tools/frame/CDlgAccessTN.h"
#include "tools/frame/CDlgEditHatch.h"
#include "tools/frame/CDlgInsertTable.h"
#include "tools/frame/CDlgNewTable.h"
#include "tools/frame/CDlgSelTable.h"
#include "tools/frame/CDlgTableAttr.h"
#include "ui/resources.h"

HINSTANCE ToolsResources() { return korvelModuleHandle(L"tarvoTools.arx"); }

void AddToolsResources() {
  [[maybe_unused]] HINSTANCE module = ToolsResources();
  // Areas, measuring, views and the wind rose.

  // Hatch editing and tables.
  CDlgEditHatch::AddTemplate(module);
  CDlgNewTable::AddTemplate(module);
  CDlgInsertTable::AddTemplate(module);
  CDlgTableAttr::AddTemplate(module);
  CDlgSelTable::AddTemplate(module);
  CDlgAccessTN::AddTemplate(module);

  // Drawing edit tools.
}

ToolsResourceScope::ToolsResourceScope() { acDocManager->pushResourceHandle(ToolsResources()); }

ToolsResourceScope::~ToolsResourceScope() { acDocManager->popResourceHandle(); }
