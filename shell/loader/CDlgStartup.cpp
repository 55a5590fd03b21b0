#include "shell/loader/CDlgStartup.h"

#include "ed/docman.h"
#include "shell/loader/LoaderCommands.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "win/module.h"

namespace {
constexpr UINT_PTR kCloseTimer = 151;
constexpr UINT kShowMs = 3000;

// The loader's resources are current for the life of the scope, also when it ends by an exception.
class LoaderResourceScope {
 public:
  LoaderResourceScope() { acDocManager->pushResourceHandle(LoaderResources()); }
  ~LoaderResourceScope() { acDocManager->popResourceHandle(); }
  LoaderResourceScope(const LoaderResourceScope&) = delete;
  LoaderResourceScope& operator=(const LoaderResourceScope&) = delete;
};

}  // namespace

// The picture (bitmap 207) is drawn by a painting front end; headless the control is an empty bitmap static.
void CDlgStartup::AddTemplate(HINSTANCE module) {
  DialogTemplate t;
  t.id = IDD;
  t.style = WS_POPUP;
  t.cx = 399;
  t.cy = 301;
  t.controls = {
      {0xffff, ControlKind::Static, L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 1, 400, 299},
  };
  korvelAddDialogTemplate(module, t);
}

BOOL CDlgStartup::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetTimer(kCloseTimer, kShowMs);
  CenterWindow();
  return TRUE;
}

void CDlgStartup::OnTimer(UINT_PTR id) {
  if (id == kCloseTimer) {
    KillTimer(kCloseTimer);
    PostMessage(WM_CLOSE);
  }
  CAcUiDialog::OnTimer(id);
}

HINSTANCE LoaderResources() { return korvelModuleHandle(L"tarvoLoad.arx"); }

void ShowStartupPicture() {
  LoaderResourceScope resources;
  CDlgStartup picture;
  picture.DoModal();
}
