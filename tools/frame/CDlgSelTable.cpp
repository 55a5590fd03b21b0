/*
 * Lets the user pick one name from a list. The caller fills names before DoModal, OnInitDialog
 * copies them into the drop-down list, and OnOK turns the selected position into chosen.
 */
#include "tools/frame/CDlgSelTable.h"

#include "common/dialog_frame.h"
#include "tools/frame/hatch_table_ids.h"
#include "ui/ddx.h"
#include "ui/resources.h"

CDlgSelTable::CDlgSelTable(CWnd* pParent) : CAcUiDialog(IDD_SELTABLE, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgSelTable::OnLButtonDownMessage);
}

void CDlgSelTable::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_SELTABLE;
  t.caption = L"导入项目";
  t.cx = 175;
  t.cy = 27;
  t.controls = {
      {IDC_SELTABLE_LIST, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 7, 7, 110,
       100},
      {IDOK, ControlKind::PushButton, L"选择", kChild | WS_TABSTOP, 122, 6, 46, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgSelTable::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SELTABLE_LIST, list_);
}

LRESULT CDlgSelTable::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgSelTable::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  list_.ResetContent();
  // The list has no sorting style, so an item's position is also its index in names; OnOK depends
  // on this.
  for (INT_PTR k = 0; k < names.GetSize(); ++k) list_.AddString(names[k]);
  // Selecting the first item agrees with the starting value 1 of chosen.
  list_.SetCurSel(0);
  CenterWindow();
  return TRUE;
}

void CDlgSelTable::OnOK() {
  // List positions count from 0, so the third name, at position 2, gives 3.
  chosen = list_.GetCurSel() + 1;
  EndDialog(IDOK);
}
