#pragma once
// CDlgTreeScheduleSet: dialog 272 "表格格式", the layout (one or two columns) and text height of the schedule
// tables, and the font of their text style "绿化", which OK applies at once.
#include "common/CFontCombo.h"
#include "common/CNumEdit.h"
#include "ui/button.h"
#include "ui/dialog.h"

class CDlgTreeScheduleSet : public CDialog {
 public:
  explicit CDlgTreeScheduleSet(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSingleColumn();
  void OnDoubleColumn();

  CString tableLayout;
  double tableTextHeight = 4.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CButton singleColumn_;
  CButton doubleColumn_;
  CNumEdit heightEdit_;
  CFontCombo fontCombo_;
};
