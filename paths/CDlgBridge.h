#pragma once
// CDlgBridge (dialog 221, "绘制桥梁"): the bridge type with the preview of
// its sample drawing, the bridge and railing widths and, for a pedestrian
// bridge, the step lines at its ends. Each type shown gets its fresh
// defaults.
#include "common/CDWGStatic.h"
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/combo_box.h"

class CDlgBridge : public CAcUiDialog {
 public:
  explicit CDlgBridge(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  // Shows the type's sample, its controls and its default values.
  void ApplyBridgeType(int type);

  int type = 0;
  int drawSteps = 0;
  double bridgeWidth = 0.0;
  double railingWidth = 0.0;
  double stepWidth = 0.0;
  int stepCount = 5;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnTypeChange() { ApplyBridgeType(m_comboType.GetCurSel()); }
  void OnStepsClicked();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CString m_installFolder;
  CComboBox m_comboType;
  CDWGStatic m_preview;
  CNumEdit m_editBridgeWidth;
  CNumEdit m_editRailingWidth;
  CButton m_checkSteps;
  CNumEdit m_editStepWidth;
  CNumEdit m_editStepCount;
};
