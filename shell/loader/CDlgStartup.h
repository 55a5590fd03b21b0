#pragma once
// The start-up picture: a frameless dialog that closes itself three seconds after it opened.
#include "ui/acui_dialog.h"

class CDlgStartup : public CAcUiDialog {
 public:
  enum { IDD = 202 };
  CDlgStartup() : CAcUiDialog(IDD, nullptr) {}

  // Registers the dialog's template under the module's handle.
  static void AddTemplate(HINSTANCE module);

 protected:
  BOOL OnInitDialog() override;
  void OnTimer(UINT_PTR id) override;
};
