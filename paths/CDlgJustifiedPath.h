#pragma once
// What the straight path and walkway dialogs share: the three justification
// radio buttons "上", "中" and "下" (each a group of its own in the template,
// so the dialog keeps them exclusive itself), two number boxes, the
// template's layout and moving the dialog by its client area.
#include "common/CNumEdit.h"
#include "ui/acui_dialog.h"

class CDlgJustifiedPath : public CAcUiDialog {
 protected:
  enum : unsigned { IDC_JUSTIFY_TOP = 306, IDC_JUSTIFY_CENTRE = 307, IDC_JUSTIFY_BOTTOM = 308 };

  CDlgJustifiedPath(UINT templateId, UINT firstBox, UINT secondBox, CWnd* pParent);
  // The template: a sunken frame around the radio buttons and the two boxes
  // with their labels, then "绘制" and "取消".
  static void AddTemplate(HINSTANCE module, UINT templateId, const wchar_t* caption, const wchar_t* firstLabel,
                          UINT firstBox, const wchar_t* secondLabel, UINT secondBox, DWORD boxStyle);
  void DoDataExchange(CDataExchange* pDX) override;

  // Checks the button of a justification: 0 "上", 1 "中", any other value "下".
  void CheckJustification(int justification);
  // 0 when "上" is checked, else 1 when "中" is checked, else 2.
  int CheckedJustification() const;

  CNumEdit m_editFirst;
  CNumEdit m_editSecond;

 private:
  void OnTop() { KeepExclusive(IDC_JUSTIFY_TOP); }
  void OnCentre() { KeepExclusive(IDC_JUSTIFY_CENTRE); }
  void OnBottom() { KeepExclusive(IDC_JUSTIFY_BOTTOM); }
  // A click that left its button checked clears the other two.
  void KeepExclusive(unsigned clicked);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  UINT firstBox_;
  UINT secondBox_;
};
