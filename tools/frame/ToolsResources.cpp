#include "tools/frame/ToolsResources.h"

#include "ed/docman.h"
#include "tools/edit/CDlgDrawOrder.h"
#include "tools/edit/CDlgPartSave.h"
#include "tools/edit/CDlgSelectColor.h"
#include "ui/resources.h"

HINSTANCE ToolsResources() { return korvelModuleHandle(L"tarvoTools.arx"); }

void AddToolsResources() {
  [[maybe_unused]] HINSTANCE module = ToolsResources();
  // Areas, measuring, views and the wind rose.

  // Hatch editing and tables.

  // Drawing edit tools.
  CDlgSelectColor::AddTemplate(module);
  CDlgDrawOrder::AddTemplate(module);
  CDlgPartSave::AddTemplate(module);
  korvelAddString(module, CDlgPartSave::IDS_FOLDER_TITLE, L"截取文件另存于...");
}

ToolsResourceScope::ToolsResourceScope() { acDocManager->pushResourceHandle(ToolsResources()); }

ToolsResourceScope::~ToolsResourceScope() { acDocManager->popResourceHandle(); }
