/*
 * Asks for one column name and hands it back in columnName. AddTemplate registers the layout under
 * the id that the constructor passes to CDialog, so it has to run before the dialog is opened. The
 * caller should read columnName only after IDOK, since cancelling leaves it as it was.
 */
#include "schedules/CDlgAddCol.h"

#include "common/dialog_frame.h"
#include "schedules/resource.h"
#include "ui/ddx.h"
#include "ui/resources.h"

CDlgAddCol::CDlgAddCol(CWnd* pParent) : CDialog(IDD_ADDCOL, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgAddCol::OnLButtonDownMessage);
}

void CDlgAddCol::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_ADDCOL;
  t.caption = L"";
  t.cx = 160;
  t.cy = 62;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"添加列:", kChild | BS_GROUPBOX, 5, 3, 150, 34},
      {0xffff, ControlKind::Static, L"添加列名:", kChild, 12, 17, 40, 10},
      {IDC_COLUMN_NAME, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP, 55, 15, 94, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP, 40, 42, 50, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 100, 42, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgAddCol::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COLUMN_NAME, nameEdit_);
}

LRESULT CDlgAddCol::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgAddCol::OnInitDialog() {
  CDialog::OnInitDialog();
  TakeParentIcons(*this);
  CenterWindow();
  return TRUE;
}

// Blanks round the name are dropped first, so "  A " is stored as "A" and a name of blanks alone
// is refused. A refusal returns before columnName is written and before EndDialog, which keeps the
// dialog open.
void CDlgAddCol::OnOK() {
  CString name;
  nameEdit_.GetWindowText(name);
  name.Trim();
  if (name.IsEmpty()) return korvelRefuseOk(nameEdit_, L"没有列名");
  columnName = name;
  EndDialog(IDOK);
}
