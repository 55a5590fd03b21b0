#pragma once
// CDlgRailRoad (dialog 269, "绘制铁路"): the railway's width and the length
// of its black and white intervals; "开始" stores them as positive values.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"

class CDlgRailRoad : public CAcUiDialog {
 public:
  explicit CDlgRailRoad(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  double railWidth = 500.0;
  double spacing = 4000.0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editWidth;
  CNumEdit m_editSpacing;
};
