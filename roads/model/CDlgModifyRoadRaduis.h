#pragma once
// CDlgModifyRoadRaduis: MODIFYROADRADIUS's dialog (template 239, "道路圆角半径修改"). It holds the new radius;
// each press of 修改 hides it while the user picks rounded corners one after another, each filleted anew.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgModifyRoadRaduis : public CAcUiDialog {
 public:
  enum { IDD = 239, IDC_RADIUS = 239, IDC_MODIFY = 263 };

  explicit CDlgModifyRoadRaduis(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnModify();

  AcDbObjectId m_lastCurve;  // the last picked corner; emptied at each press of 修改

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editRadius;
  CButton m_btnModify;
};

// The body of MODIFYROADRADIUS.
void ModifyRoadRadius();
