#pragma once
// CDlgCreatePlotNo: a new class for the class catalogue, its code, name and colour. A sub-code begins with its
// parent's code and adds one character (taken as typed); a main class is one character (trimmed, upper-cased).
#include "ui/acui_color_combo.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/edit.h"

class CDlgCreatePlotNo : public CAcUiDialog {
 public:
  enum { IDD = 212, IDC_COLOR = 220, IDC_CODE = 222, IDC_NAME = 223 };

  explicit CDlgCreatePlotNo(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  // 1: a code under m_strParentCode; 0: a new main class.
  int m_bSubCode = 1;
  CString m_strParentCode;
  // The new class as accepted, and its colour index as decimal text.
  CString m_strCode;
  CString m_strName;
  CString m_strColor;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  CButton m_btnOK;
  CButton m_btnCancel;
  CEdit m_editCode;
  CEdit m_editName;
  CAcUiColorComboBox m_colorBox;
};
