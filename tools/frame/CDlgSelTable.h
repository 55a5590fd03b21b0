#pragma once
// CDlgSelTable: dialog 227 "导入项目", the table or worksheet to import among several; the chosen position
// counts from 1 and stays 1 unless "选择" is pressed.
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/combo_box.h"

class CDlgSelTable : public CAcUiDialog {
 public:
  explicit CDlgSelTable(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CStringArray names;
  int chosen = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CComboBox list_;
};
