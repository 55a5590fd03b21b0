#pragma once
// CDlgAccessTN: dialog 228 "导入Access表名", the name of the catalogue table to import; OK only with a name.
#include "ui/acui_dialog.h"
#include "ui/edit.h"

class CDlgAccessTN : public CAcUiDialog {
 public:
  explicit CDlgAccessTN(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CString tableName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CEdit nameEdit_;
};
