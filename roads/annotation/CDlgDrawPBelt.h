#pragma once
// CDlgDrawPBelt: the dialog of DRAWFGDAUTO (template 219, "绘制分隔带"): the middle and side rows, and the belt
// width, length and spacing, the side rows' distance from the centre line and the step-back at ends and
// junctions. The sizes are kept as typed; a length or width not above zero is refused.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgDrawPBelt : public CAcUiDialog {
 public:
  enum : int {
    IDD = 219,
    IDC_MIDDLE = 271,
    IDC_SIDES = 273,
    IDC_WIDTH = 274,
    IDC_OFFSET = 276,
    IDC_LENGTH = 277,
    IDC_STEP_BACK = 278,
    IDC_SPACING = 298,
  };

  explicit CDlgDrawPBelt(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int m_nUnitFlag = 0;
  CButton m_chkMiddle;
  CButton m_chkSides;
  CNumEdit m_editWidth;
  CNumEdit m_editLength;
  CNumEdit m_editSpacing;
  CNumEdit m_editOffset;
  CNumEdit m_editStepBack;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnSideBeltCheck();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};
