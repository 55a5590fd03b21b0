/*
 * Shows the tree list on its own, opening it through m_trees once the dialog is set up and ending
 * with OK only when SaveTreeList returns true.
 */
#include "roads/annotation/CDlgVirescenceDisp.h"

#include "ui/dialog_template.h"
#include "ui/window_styles.h"

CDlgVirescenceDisp::CDlgVirescenceDisp(CWnd* pParent) : CTreeListDialog(IDD, pParent) {}

void CDlgVirescenceDisp::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绿化沿线布置";
  t.cx = 437;
  t.cy = 149;
  t.controls = {{0xffff, ControlKind::GroupBox, L"", kChild, 2, 1, 433, 140}};
  AddTreeListControls(t, 6);
  t.controls.push_back({IDOK, ControlKind::PushButton, L"确定", kButton | BS_DEFPUSHBUTTON, 250, 122, 55, 14});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kButton, 312, 122, 55, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

BOOL CDlgVirescenceDisp::OnInitDialog() {
  // The base call has to come before m_trees.Open, since it is what binds the dialog's control
  // members to their windows.
  CTreeListDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_trees.Open();
  CenterWindow();
  return TRUE;
}

void CDlgVirescenceDisp::OnOK() {
  // On false nothing else happens, so the dialog stays open with the entries as typed.
  if (m_trees.SaveTreeList()) EndDialog(IDOK);
}
