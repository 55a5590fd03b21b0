#include "tools/frame/ToolsResources.h"

#include "ed/docman.h"
#include "tools/edit/CDlgCreate8Word.h"
#include "ui/resources.h"

HINSTANCE ToolsResources() { return korvelModuleHandle(L"tarvoTools.arx"); }

void AddToolsResources() {
  [[maybe_unused]] HINSTANCE module = ToolsResources();
  // Areas, measuring, views and the wind rose.

  // Hatch editing and tables.

  // Drawing edit tools.
  CDlgCreate8Word::AddTemplate(module);
}

ToolsResourceScope::ToolsResourceScope() { acDocManager->pushResourceHandle(ToolsResources()); }

ToolsResourceScope::~ToolsResourceScope() { acDocManager->popResourceHandle(); }
