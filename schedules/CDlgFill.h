#pragma once
// CDlgFill: dialog 227 "图案填充对话框", how the area is given (点选, 选择, 绘制), the pattern, colour, angle and
// scale of the fill, whether a picked area's outline is verified by rays and whether the pattern is moved after.
#include "ed/acui_color_combo.h"
#include "schedules/fill_controls.h"
#include "ui/acui_dialog.h"
#include "ui/array.h"
#include "ui/button.h"
#include "ui/combo_box.h"

class CDlgFill : public CAcUiDialog {
 public:
  explicit CDlgFill(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnModeChange();

  int fillMode = 1;
  CString patternName;
  AcCmColor fillColor;
  CString patternFolder;
  CStringArray patternNames;
  double patternAngle = 0;  // radians
  double patternScale = 1.0;
  int verifyClosedRegion = 0;
  int movePatternOrigin = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  FillControls Controls();

  CComboBox mode_;
  CButton verify_;
  CButton moveOrigin_;
  CComboBox pattern_;
  CAcUiTrueColorComboBox colour_;
  CComboBox angle_;
  CComboBox scale_;
};
