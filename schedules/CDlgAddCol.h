#pragma once
// CDlgAddCol: dialog 271, the name of a column to add to a schedule grid; OK only with a name.
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/edit.h"

class CDlgAddCol : public CDialog {
 public:
  explicit CDlgAddCol(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CString columnName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CEdit nameEdit_;
};
