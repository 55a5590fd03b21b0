#include "tools/frame/ToolsResources.h"

#include "ed/docman.h"
#include "ui/resources.h"

HINSTANCE ToolsResources() { return korvelModuleHandle(L"tarvoTools.arx"); }

void AddToolsResources() {
  [[maybe_unused]] HINSTANCE module = ToolsResources();
  // Areas, measuring, views and the wind rose.

  // Hatch editing and tables.

  // Drawing edit tools.
}

ToolsResourceScope::ToolsResourceScope() { acDocManager->pushResourceHandle(ToolsResources()); }

ToolsResourceScope::~ToolsResourceScope() { acDocManager->popResourceHandle(); }
