#pragma once
// CDlgVehicleHarbor: DRAWROADHARBOR's dialog (template 235, "绘制车港"): the entry taper L1, the bay L2, the exit
// taper L3 and the depth W, shown from the module's remembered values; OK takes absolute values, anything below
// 0.0001 (or not a number) as 1.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgVehicleHarbor : public CAcUiDialog {
 public:
  enum { IDD = 235, IDC_L1 = 322, IDC_L2 = 323, IDC_L3 = 324, IDC_W = 325 };

  explicit CDlgVehicleHarbor(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  double entryLength = 0.0;
  double bayLength = 0.0;
  double exitLength = 0.0;
  double bayWidth = 0.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editL1;
  CNumEdit m_editL2;
  CNumEdit m_editL3;
  CNumEdit m_editW;
  CButton m_btnOK;
  CButton m_btnCancel;
  int m_unitFlag = 0;
};
