#pragma once
// CDlgSelectColor: the colour dialog of MODIFYBLOCKCOLOR (template 215, "选择颜色"): an OK button and a colour
// combo; closing it by Esc or its close box cancels.
#include "ed/acui_color_combo.h"
#include "ui/button.h"
#include "ui/dialog.h"

class CDlgSelectColor : public CDialog {
 public:
  enum : int { IDD = 215, IDC_COLOR = 225 };

  explicit CDlgSelectColor(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The chosen colour as a colour index; 7 until the user picks one.
  int m_nColorIndex = 7;
  CButton m_btnOK;
  CAcUiColorComboBox m_comboColor;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};
