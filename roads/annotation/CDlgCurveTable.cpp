#include "roads/annotation/CDlgCurveTable.h"

#include "common/dialog_frame.h"
#include "roads/annotation/RoadTableOutput.h"
#include "ui/ddx.h"

namespace {

constexpr int kColumns = 6;

}  // namespace

CDlgCurveTable::CDlgCurveTable(CWnd* pParent) : CResizableDialog(IDD, pParent) {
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
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  FillGrid(m_cells);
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
  m_grid.SetTextColor(RGB(0, 0, 255));
  m_grid.SetTextBkColor(RGB(255, 255, 255));
  m_grid.SetBkColor(RGB(0, 128, 128));
  m_grid.SetEditable(TRUE);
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
  cells.RemoveAll();
}

void CDlgCurveTable::GetGridCells(CStringArray& cells) const { ReadRoadTableCells(m_grid, 1, cells); }

void CDlgCurveTable::OnDrawTable() {
  RoadTableDrawing table;
  table.cells.Copy(m_titles);
  CStringArray body;
  GetGridCells(body);
  table.cells.Append(body);
  const double h = RoadTableTextHeight();
  table.widths = RoadTableColumnWidths(m_grid, h);
  for (int r = 0; r < m_grid.GetRowCount(); ++r) table.heights.append(1.8 * h);
  table.layer = L"曲线要素";
  EndDialog(IDOK);
  DrawAndDragRoadTable(table);
}

void CDlgCurveTable::OnExport() {
  RoadTableExport table;
  table.templateName = L"曲线要素一览表.dot";
  table.textName = L"曲线要素一览表.txt";
  table.columns = kColumns;
  table.headings.Copy(m_titles);
  GetGridCells(table.body);
  ExportRoadTable(*this, m_btnExport, table);
}
