#pragma once
// CDlgEditCurveElement: the curve element editing dialog of EDITCURVEELEMENT (template 205, "曲线要素编辑"):
// the label (read-only) and its five element strings, shown without their "α=", "R=", ... heads.
#include "ui/acui_dialog.h"

class CDlgEditCurveElement : public CAcUiDialog {
 public:
  explicit CDlgEditCurveElement(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  CString m_strLabel;
  CString m_strAngle;
  CString m_strRadius;
  CString m_strTangent;
  CString m_strLength;
  CString m_strExternal;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};

// The part of an element string after its first "=", the whole string when it has none.
CString CurveElementValue(const CString& text);
