#pragma once
// CDlgAddItem: asks for the name of a category to add (mode 1, "增加项目") or
// the new name of one (mode 2, "修改名称"). OK with an empty name stays open.
#include "ui/acui_dialog.h"
#include "ui/edit.h"

class CDlgAddItem : public CAcUiDialog {
 public:
  explicit CDlgAddItem(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int m_nMode = 1;
  CString m_strName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  CEdit m_editName;
};
