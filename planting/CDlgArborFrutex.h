#pragma once
// CDlgArborFrutex: dialog 200, the kind chooser of the forest-and-shrub
// command (mode 1: eight kinds, "绘制乔木、灌木") and of the hedge command
// (mode 2: two hedge kinds, "绘制绿篱"). It opens at the kind chosen last,
// which one settings member keeps for both modes.
#include "ui/acui_dialog.h"
#include "ui/combo_box.h"

class CDlgArborFrutex : public CAcUiDialog {
 public:
  explicit CDlgArborFrutex(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int mode = 1;
  int kind = 0;  // valid after IDOK

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void FillKindList();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CComboBox m_kindList;
};
