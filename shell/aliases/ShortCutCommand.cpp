/*
 * Registers the alias dialog's template and its command when the module loads, and removes the
 * command's group when it unloads. The template goes under the same handle that the command later
 * makes current, which ties the dialog to this module's resources.
 */
#include "shell/aliases/ShortCutCommand.h"

#include "ed/cmdstack.h"
#include "ed/docman.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "shell/aliases/CDlgShortCut.h"
#include "win/module.h"

namespace {

constexpr const wchar_t* kGroup = L"PLOMSHORTCUT";

class TamblinResourceScope {
 public:
  TamblinResourceScope() { acDocManager->pushResourceHandle(TamblinResources()); }
  ~TamblinResourceScope() { acDocManager->popResourceHandle(); }
  TamblinResourceScope(const TamblinResourceScope&) = delete;
  TamblinResourceScope& operator=(const TamblinResourceScope&) = delete;
};

}  // namespace

HINSTANCE TamblinResources() { return korvelModuleHandle(L"Tamblin.arx"); }

void AddTamblinResources() { CDlgShortCut::AddTemplate(TamblinResources()); }

void InitTamblinApplication() {
  AddTamblinResources();
  acedRegCmds->addCommand(kGroup, L"PLOMSHORTCUT", L"PLOMSHORTCUT", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                          CmdPlomShortcut);
}

void UnloadTamblinApplication() { acedRegCmds->removeGroup(kGroup); }

void CmdPlomShortcut() {
  acutPrintf(L"\n热键自定义:");
  // Declared before the dialog, so it is destroyed after it: the handle stays current until the
  // dialog is gone.
  TamblinResourceScope resources;
  CDlgShortCut dialog(acedGetAcadFrame());
  dialog.DoModal();
}
