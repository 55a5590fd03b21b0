#pragma once
// CDlgTreeShadow: dialog 267 "树木阴影绘制", the shadow direction and colour
// of DRAWTREESHADOW; "开始" stores them in the settings.
#include "ed/acui_color_combo.h"
#include "ui/acui_dialog.h"
#include "ui/combo_box.h"

class CDlgTreeShadow : public CAcUiDialog {
 public:
  explicit CDlgTreeShadow(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CComboBox m_angles;
  CAcUiTrueColorComboBox m_colour;
};
