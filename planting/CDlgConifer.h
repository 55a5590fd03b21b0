#pragma once
// CDlgConifer: dialog 246 "针叶林参数设置", the segment ("孤长") and spike
// ("刺长") lengths of conifer outlines. In millimetre drawings lengths still
// in metres (below 1000) open as 10000 and 5000.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"

class CDlgConifer : public CAcUiDialog {
 public:
  explicit CDlgConifer(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editArc;
  CNumEdit m_editSpike;
};

// In millimetre drawings, replaces conifer lengths still in metres (below 1000) by 10000 and 5000 in the record.
void UpgradeConiferLengthsToMillimetres();
