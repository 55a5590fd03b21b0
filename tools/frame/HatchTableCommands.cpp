/*
 * Each command pushes the module's resource handle before it builds its modal dialog, so the
 * dialog is destroyed before the handle is popped on return.
 */
#include "tools/frame/HatchTableCommands.h"

#include "common/text_styles.h"
#include "ed/frame.h"
#include "tools/frame/CDlgEditHatch.h"
#include "tools/frame/CDlgNewTable.h"
#include "tools/frame/ToolsResources.h"

void EditFillHatch() {
  ToolsResourceScope resources;
  CDlgEditHatch dialog(acedGetAcadFrame());
  dialog.DoModal();
}

void NewTable() {
  AcDbObjectId style;
  GetOrCreateTextStyle(L"默认风格", style);
  ToolsResourceScope resources;
  CDlgNewTable dialog(acedGetAcadFrame());
  dialog.DoModal();
}
