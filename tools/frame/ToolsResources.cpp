/*
 * Registers the module's dialog templates and makes its resource handle current while a dialog
 * runs. Registration and ToolsResourceScope both take the handle from ToolsResources, so templates
 * are looked up where they were added.
 */
#include "tools/frame/ToolsResources.h"

#include "ed/docman.h"
#include "tools/edit/CDlgCreate8Word.h"
#include "tools/edit/CDlgDrawOrder.h"
#include "tools/edit/CDlgPartSave.h"
#include "tools/edit/CDlgSelectColor.h"
#include "tools/frame/CDlgAccessTN.h"
#include "tools/frame/CDlgEditHatch.h"
#include "tools/frame/CDlgFillDimSet.h"
#include "tools/frame/CDlgInsertTable.h"
#include "tools/frame/CDlgNewTable.h"
#include "tools/frame/CDlgSelTable.h"
#include "tools/frame/CDlgStatArea.h"
#include "tools/frame/CDlgTableAttr.h"
#include "tools/frame/CDlgWindRose.h"
#include "ui/resources.h"

HINSTANCE ToolsResources() { return korvelModuleHandle(L"tarvoTools.arx"); }

// A new dialog of this module needs its AddTemplate call here.
void AddToolsResources() {
  HINSTANCE module = ToolsResources();
  // Areas, measuring, views and the wind rose.
  CDlgStatArea::AddTemplate(module);
  CDlgFillDimSet::AddTemplate(module);
  CDlgWindRose::AddTemplate(module);

  // Hatch editing and tables.
  CDlgEditHatch::AddTemplate(module);
  CDlgNewTable::AddTemplate(module);
  CDlgInsertTable::AddTemplate(module);
  CDlgTableAttr::AddTemplate(module);
  CDlgSelTable::AddTemplate(module);
  CDlgAccessTN::AddTemplate(module);

  // Drawing edit tools.
  CDlgCreate8Word::AddTemplate(module);
  CDlgSelectColor::AddTemplate(module);
  CDlgDrawOrder::AddTemplate(module);
  CDlgPartSave::AddTemplate(module);
  korvelAddString(module, CDlgPartSave::IDS_FOLDER_TITLE, L"截取文件另存于...");
}

// One push here matches one pop in the destructor, so scopes can nest but must end in reverse
// order. A copied scope would pop twice, which is why copying is deleted.
ToolsResourceScope::ToolsResourceScope() { acDocManager->pushResourceHandle(ToolsResources()); }

ToolsResourceScope::~ToolsResourceScope() { acDocManager->popResourceHandle(); }
