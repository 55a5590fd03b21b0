#pragma once
// CDlgArchFill: the options of FILLARCH: plan fill and its colour, shadow with its direction, colour and
// length per unit of height.
#include "common/CNumEdit.h"
#include "ed/acui_color_combo.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgArchFill : public CAcUiDialog {
 public:
  enum {
    IDD = 216,
    IDC_PLANE = 243,
    IDC_SHADOW = 244,
    IDC_PLANE_COLOUR = 245,
    IDC_DIRECTION = 246,
    IDC_SHADOW_COLOUR = 247,
    IDC_RATIO = 248,
  };

  explicit CDlgArchFill(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnPlane();
  void OnShadow();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CButton m_chkPlane;
  CButton m_chkShadow;
  CAcUiTrueColorComboBox m_cmbPlaneColour;
  CAcUiTrueColorComboBox m_cmbShadowColour;
  CComboBox m_cmbDirection;
  CNumEdit m_editRatio;
};

// The body of FILLARCH.
void FillArch();
