#pragma once
// CDlgPlaneSpace (dialog 305, "平面间距计算"): 选择 asks for two pipes and
// shows their horizontal spacing and clear distance. It has no OK or Cancel
// button: its close box or Esc ends it.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"

class CDlgPlaneSpace : public CAcUiDialog {
 public:
  explicit CDlgPlaneSpace(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnSelect();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editSpacing;
  CNumEdit m_editClear;
};

// CALPIPEHSPACE's body: the dialog, modal, with the module's resources.
void CalPipeHSpaceDialog();
