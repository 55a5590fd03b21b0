#pragma once
// CDlgDrawBugle: DRAWROADBUGLE's dialog (template 212, "绘制喇叭口　"): the widened length A, the flare length B
// and the widening C, shown from the module's remembered values and written back by OK as absolute values.
#include "common/CNumEdit.h"
#include "ui/button.h"
#include "ui/dialog.h"

class CDlgDrawBugle : public CDialog {
 public:
  enum { IDD = 212, IDC_WIDEN_LENGTH = 266, IDC_BUGLE_LENGTH = 267, IDC_WIDEN_AMOUNT = 268 };

  explicit CDlgDrawBugle(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  double widenLength = 0.0;
  double bugleLength = 0.0;
  double widenAmount = 0.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editWidenLength;
  CNumEdit m_editBugleLength;
  CNumEdit m_editWidenAmount;
  CButton m_btnOK;
  CButton m_btnCancel;
  int m_unitFlag = 0;
};
