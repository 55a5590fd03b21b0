#include "tools/frame/CDlgInsertTable.h"

#include <cstdlib>
#include <cwchar>

#include "common/dialog_frame.h"
#include "tools/frame/hatch_table_ids.h"
#include "ui/ddx.h"
#include "ui/resources.h"

CDlgInsertTable::CDlgInsertTable(CWnd* pParent) : CDialog(IDD_INSERTTABLE, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgInsertTable::OnLButtonDownMessage);
}

void CDlgInsertTable::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD_INSERTTABLE;
  t.caption = L"插入表格";
  t.cx = 136;
  t.cy = 91;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"表格参数", kChild | BS_GROUPBOX, 7, 4, 122, 56},
      {0xffff, ControlKind::Static, L"列数:", kChild, 17, 20, 30, 10},
      {IDC_INSERT_COLUMNS, ControlKind::Edit, L"", kEdit, 52, 18, 66, 13},
      {0xffff, ControlKind::Static, L"行数:", kChild, 17, 39, 30, 10},
      {IDC_INSERT_ROWS, ControlKind::Edit, L"", kEdit, 52, 37, 66, 13},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP, 15, 68, 50, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 72, 68, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgInsertTable::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INSERT_COLUMNS, columnsEdit_);
  DDX_Control(pDX, IDC_INSERT_ROWS, rowsEdit_);
}

LRESULT CDlgInsertTable::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgInsertTable::OnInitDialog() {
  CDialog::OnInitDialog();
  TakeParentIcons(*this);
  CString text;
  text.Format(L"%d", rows);
  rowsEdit_.SetWindowText(text);
  text.Format(L"%d", columns);
  columnsEdit_.SetWindowText(text);
  return TRUE;
}

void CDlgInsertTable::OnOK() {
  CString text;
  rowsEdit_.GetWindowText(text);
  rows = std::abs(static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)));
  columnsEdit_.GetWindowText(text);
  columns = std::abs(static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)));
  EndDialog(IDOK);
}
