#pragma once
// CDlgFreeRoad (dialog 249, "绘制自由小路"): the style drawing, width, width
// variation rate and edge lines of DRAWTARVOROAD, and which of its three
// modes to run: "绘制" (1) a new path along a spline, "填充" (2) tiles
// between picked edges, "补充" (3) single tiles between picked points.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"

class CDlgFreeRoad : public CAcUiDialog {
 public:
  explicit CDlgFreeRoad(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int mode = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnBrowse();
  void OnFill() { Store(2); }
  void OnSupplement() { Store(3); }
  void OnRateChange();
  // Stores the boxes into the settings record and closes for the mode; a
  // width below 1e-7, or an empty style for modes 2 and 3, keeps it open.
  void Store(int closingMode);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CEdit m_editStyle;
  CNumEdit m_editWidth;
  CComboBox m_comboRate;
  CButton m_checkEdgeLines;
};
