/*
 * Presents curve elements in an editable grid and passes the edited rows on to be drawn or
 * exported. Cells handed in before the dialog opens are moved into the grid once, and from then on
 * the grid holds the only copy, so drawing, export and GetGridCells read from it. Drawing closes
 * the dialog first, while export leaves it open.
 */
#include "roads/annotation/CDlgCurveTable.h"

#include "common/dialog_frame.h"
#include "roads/annotation/RoadTableOutput.h"
#include "ui/ddx.h"

namespace {

constexpr int kColumns = 6;

}  // namespace

CDlgCurveTable::CDlgCurveTable(CWnd* pParent) : CResizableDialog(IDD, pParent) {
  // FillGrid indexes these titles by column, so their number must stay equal to kColumns.
  for (const wchar_t* title : {L" 交点   ", L" 转角 α", L" 半径 R", L" 切线长T", L" 曲线长L", L" 外距  E"})
    m_titles.Add(title);
  MapCommand(IDC_DRAW, &CDlgCurveTable::OnDrawTable);
  MapCommand(IDC_EXPORT, &CDlgCurveTable::OnExport);
  MapMessage(WM_LBUTTONDOWN, &CDlgCurveTable::OnLButtonDownMessage);
}

void CDlgCurveTable::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"曲线要素表";
  t.style |= WS_THICKFRAME;
  t.cx = 334;
  t.cy = 219;
  t.controls = {
      {IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 10, 8, 316, 186},
      {IDC_EXPORT, ControlKind::PushButton, L"导出", kChild | WS_TABSTOP, 9, 202, 55, 14},
      {IDC_DRAW, ControlKind::PushButton, L"绘表", kChild | WS_TABSTOP, 205, 201, 55, 14},
      {IDOK, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 270, 201, 55, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgCurveTable::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_EXPORT, m_btnExport);
}

BOOL CDlgCurveTable::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange, which ties m_grid to its window;
  // FillGrid needs that.
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  FillGrid(m_cells);
  // Two anchors make the grid stretch with the dialog, while the buttons with one anchor keep
  // their size and follow their corner.
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_RIGHT);
  AddAnchor(IDC_DRAW, BOTTOM_RIGHT);
  AddAnchor(IDOK, BOTTOM_RIGHT);
  AddAnchor(IDC_EXPORT, BOTTOM_LEFT);
  CenterWindow();
  return TRUE;
}

LRESULT CDlgCurveTable::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgCurveTable::FillGrid(CStringArray& cells) {
  m_grid.DeleteAllItems();
  StyleTableGrid(m_grid);
  // The division counts full rows only: 12 cells give 1 + 2 = 3 rows, and an empty array leaves
  // just the heading row.
  const int rows = 1 + static_cast<int>(cells.GetSize()) / kColumns;
  m_grid.SetRowCount(rows);
  m_grid.SetColumnCount(kColumns);
  m_grid.SetFixedRowCount(1);
  m_grid.SetRowHeight(0, 30);
  for (int c = 0; c < kColumns; ++c) {
    m_grid.SetColumnWidth(c, 75);
    m_grid.SetItemText(0, c, m_titles[c]);
  }
  INT_PTR next = 0;
  for (int r = 1; r < rows; ++r) {
    m_grid.SetRowHeight(r, 20);
    for (int c = 0; c < kColumns; ++c, ++next) m_grid.SetItemText(r, c, next < cells.GetSize() ? cells[next] : CString());
  }
  // The caller's array is emptied here, so a second call with the same array would show no body
  // rows.
  cells.RemoveAll();
}

void CDlgCurveTable::GetGridCells(CStringArray& cells) const { ReadRoadTableCells(m_grid, 1, cells); }

void CDlgCurveTable::OnDrawTable() {
  // The titles stand in for the grid's heading row, at the height of a body row.
  RoadTableDrawing table = MakeRoadTableDrawing(m_titles, 1, 1.8, m_grid, 1);
  table.layer = L"曲线要素";
  // The table has already been copied out of the grid, so the dialog can close before the user
  // drags the result into place.
  EndDialog(IDOK);
  DrawAndDragRoadTable(table);
}

void CDlgCurveTable::OnExport() {
  RoadTableExport table = MakeRoadTableExport(L"曲线要素一览表.dot", L"曲线要素一览表.txt", m_titles, m_grid, 1);
  ExportRoadTable(*this, m_btnExport, table);
}
