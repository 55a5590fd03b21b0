/*
 * Asks for the size of a new table and hands it over in the public members rows and columns.
 * OnInitDialog shows their present values, and OnOK writes them back once the typed numbers have
 * passed its checks. The caller reads them after DoModal has returned IDOK.
 */
#include "tools/frame/CDlgInsertTable.h"

#include <cmath>
#include <cwchar>

#include "common/dialog_frame.h"
#include "ed/piece_count.h"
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
  // The numbers' absolute values; a table of more cells than a drawing holds keeps the dialog open.
  const auto typed = [](const CWnd& box) {
    CString text;
    box.GetWindowText(text);
    // wcstod reads the leading number and gives 0 for an empty or non-numeric text; fabs then
    // turns -3 into 3.
    return std::fabs(std::wcstod(text.GetString(), nullptr));
  };
  const std::optional<int> rowCount = korvelPieceCount(typed(rowsEdit_));
  // A refused row count makes the column count empty too, so the one test of columnCount below
  // covers both numbers.
  const std::optional<int> columnCount = rowCount ? korvelPieceCount(typed(columnsEdit_)) : std::nullopt;
  // The product is formed in double because it can pass the range of int: 100000 rows by 100000
  // columns are 10000000000 cells. The members are set after this test, so a refused entry leaves
  // them as they were.
  if (!columnCount || !korvelPieceCount(static_cast<double>(*rowCount) * *columnCount)) return;
  rows = *rowCount;
  columns = *columnCount;
  EndDialog(IDOK);
}
