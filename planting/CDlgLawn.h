#pragma once
// CDlgLawn: dialog 210 "绘制草坪", how the lawn's region is given and its
// density. It opens contracted to its frame; "示意图>>" shows the picture of
// a stippled lawn, and a click on the picture draws as "绘制" does.
#include "common/CExpandingDialog.h"
#include "ui/combo_box.h"

class CDlgLawn : public CExpandingDialog {
 public:
  explicit CDlgLawn(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int density = 5;
  int mode = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnPictureClicked();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CComboBox m_modeList;
  CComboBox m_densityList;
};
