#pragma once
// CDlgCurveElement: the curve element dialog of DIMCURVEELEMENT (template 204, "曲线要素标注"): the label's
// number and prefix and the five elements, each of which the user may change before the label is drawn.
#include "ui/acui_dialog.h"
#include "ui/dialog_template.h"

class CDlgCurveElement : public CAcUiDialog {
 public:
  explicit CDlgCurveElement(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);
  // The fields 序号, 交点, 转角α, 半径R, 切径长T, 曲线长L, 外距E (ids 236 to 242) in a group box with 确定 and
  // 取消: the layout this dialog shares with the editing dialog, which has no 序号 and a read-only 交点.
  static DialogTemplate FieldsTemplate(UINT id, const wchar_t* caption, bool editing);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int m_nNumber = 1;
  CString m_strPrefix;
  double m_dAngle = 0.0;  // radians
  double m_dRadius = 0.0;
  double m_dTangent = 0.0;
  double m_dLength = 0.0;
  double m_dExternal = 0.0;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};

// A press anywhere on a curve dialog's face drags it, as a press on its caption would.
LRESULT DragCurveDialog(CWnd& dialog, WPARAM wParam, LPARAM lParam);
