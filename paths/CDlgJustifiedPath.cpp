/*
 * Provides the common part of dialogs with a three-way justification choice and two number boxes.
 * A derived class passes its template id and the ids of its two boxes to the constructor, and the
 * same ids to AddTemplate. DoDataExchange then binds the boxes by those stored ids, and the
 * derived class fills and reads them through m_editFirst and m_editSecond. It also calls
 * CheckJustification when opening and CheckedJustification when closing.
 */
#include "paths/CDlgJustifiedPath.h"

#include "common/dialog_frame.h"
#include "ui/ddx.h"

CDlgJustifiedPath::CDlgJustifiedPath(UINT templateId, UINT firstBox, UINT secondBox, CWnd* pParent)
    : CAcUiDialog(templateId, pParent), firstBox_(firstBox), secondBox_(secondBox) {
  MapMessage(WM_LBUTTONDOWN, &CDlgJustifiedPath::OnLButtonDownMessage);
  MapControl(BN_CLICKED, IDC_JUSTIFY_TOP, &CDlgJustifiedPath::OnTop);
  MapControl(BN_CLICKED, IDC_JUSTIFY_CENTRE, &CDlgJustifiedPath::OnCentre);
  MapControl(BN_CLICKED, IDC_JUSTIFY_BOTTOM, &CDlgJustifiedPath::OnBottom);
}

void CDlgJustifiedPath::AddTemplate(HINSTANCE module, UINT templateId, const wchar_t* caption,
                                    const wchar_t* firstLabel, UINT firstBox, const wchar_t* secondLabel,
                                    UINT secondBox, DWORD boxStyle) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  // WS_GROUP on each button puts it in a group of its own, and an automatic radio button clears
  // only the others of its group. This is why the click handlers have to clear the other two.
  constexpr DWORD kRadio = kChild | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
  // The caller's boxStyle is added to both number boxes alike; 0 adds nothing.
  const DWORD kNumber = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | boxStyle;
  DialogTemplate t;
  t.id = templateId;
  t.caption = caption;
  t.cx = 150;
  t.cy = 92;
  t.controls = {
      {0xffff, ControlKind::Static, L"", kChild | WS_BORDER, 5, 5, 140, 60},
      {0xffff, ControlKind::Static, L"对正类型:", kChild, 12, 12, 40, 10},
      {IDC_JUSTIFY_TOP, ControlKind::RadioButton, L"上", kRadio, 55, 11, 26, 10},
      {IDC_JUSTIFY_CENTRE, ControlKind::RadioButton, L"中", kRadio, 83, 11, 26, 10},
      {IDC_JUSTIFY_BOTTOM, ControlKind::RadioButton, L"下", kRadio, 111, 11, 26, 10},
      {0xffff, ControlKind::Static, firstLabel, kChild, 12, 29, 40, 10},
      {static_cast<int>(firstBox), ControlKind::Edit, L"", kNumber, 55, 27, 80, 12},
      {0xffff, ControlKind::Static, secondLabel, kChild, 12, 47, 40, 10},
      {static_cast<int>(secondBox), ControlKind::Edit, L"", kNumber, 55, 45, 80, 12},
      {IDOK, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 71, 48, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 82, 71, 48, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgJustifiedPath::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  // The ids must match those given to AddTemplate, or the members find no control to bind to.
  DDX_Control(pDX, static_cast<int>(firstBox_), m_editFirst);
  DDX_Control(pDX, static_cast<int>(secondBox_), m_editSecond);
}

void CDlgJustifiedPath::CheckJustification(int justification) {
  const unsigned checked = justification == 0   ? IDC_JUSTIFY_TOP
                           : justification == 1 ? IDC_JUSTIFY_CENTRE
                                                : IDC_JUSTIFY_BOTTOM;
  // All three buttons are set, not just the chosen one, so that a check left from before is
  // cleared. For justification 1 this gives off, on, off.
  for (unsigned id : {IDC_JUSTIFY_TOP, IDC_JUSTIFY_CENTRE, IDC_JUSTIFY_BOTTOM})
    CheckDlgButton(static_cast<int>(id), id == checked ? BST_CHECKED : BST_UNCHECKED);
}

int CDlgJustifiedPath::CheckedJustification() const {
  if (IsDlgButtonChecked(IDC_JUSTIFY_TOP) == BST_CHECKED) return 0;
  if (IsDlgButtonChecked(IDC_JUSTIFY_CENTRE) == BST_CHECKED) return 1;
  // This also covers the case that no button is checked, so the result stays within 0 to 2 and can
  // be passed back to CheckJustification.
  return 2;
}

void CDlgJustifiedPath::KeepExclusive(unsigned clicked) {
  // An automatic radio button has already changed its state when its click arrives, so the state
  // read here is the new one.
  if (IsDlgButtonChecked(static_cast<int>(clicked)) != BST_CHECKED) return;
  for (unsigned id : {IDC_JUSTIFY_TOP, IDC_JUSTIFY_CENTRE, IDC_JUSTIFY_BOTTOM})
    if (id != clicked) CheckDlgButton(static_cast<int>(id), BST_UNCHECKED);
}

LRESULT CDlgJustifiedPath::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}
