#pragma once
// CDlgFillLawn: dialog 242 "填充草坪", the density of the lawn stipple and
// the step-back value that keeps it off the surrounding lines.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/combo_box.h"

class CDlgFillLawn : public CAcUiDialog {
 public:
  explicit CDlgFillLawn(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int density = 0;
  double stepBack = 0.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CComboBox m_densityList;
  CNumEdit m_stepBackEdit;
};
