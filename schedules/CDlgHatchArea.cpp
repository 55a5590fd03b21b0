/*
 * Lists hatch areas by pattern and exports the list to Excel. The caller fills hatchNames and
 * hatchAreas before the dialog opens, since InitGrid copies them into the grid once, during
 * OnInitDialog. From then on the grid is the source: the export reads its cells, and edits made
 * there are not written back to the arrays.
 */
#include "schedules/CDlgHatchArea.h"

#include "common/dialog_frame.h"
#include "pellmark/excel_oper.h"
#include "schedules/resource.h"
#include "ui/ddx.h"
#include "ui/resources.h"

namespace {
constexpr int kColumns = 3;
}

CDlgHatchArea::CDlgHatchArea(CWnd* pParent) : CResizableDialog(IDD_HATCHAREA, pParent) {
  MapCommand(IDC_EXPORT_EXCEL, &CDlgHatchArea::OnExportToExcel);
  MapMessage(WM_LBUTTONDOWN, &CDlgHatchArea::OnLButtonDownMessage);
}

void CDlgHatchArea::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_HATCHAREA;
  t.caption = L"填充图案面积统计";
  t.cx = 188;
  t.cy = 193;
  // The sizing border lets the user resize the dialog; the anchors set in OnInitDialog then
  // stretch the grid and keep both buttons at the lower right.
  t.style |= WS_THICKFRAME;
  t.controls = {
      {IDC_SCHEDULE_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 7, 7, 174, 158},
      {IDC_EXPORT_EXCEL, ControlKind::PushButton, L"导出到Excel", kChild | WS_TABSTOP, 71, 171, 56, 15},
      {IDCANCEL, ControlKind::PushButton, L"关闭", kChild | WS_TABSTOP, 131, 171, 50, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgHatchArea::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXPORT_EXCEL, exportButton_);
  DDX_Control(pDX, IDCANCEL, closeButton_);
  DDX_Control(pDX, IDC_SCHEDULE_GRID, grid);
}

LRESULT CDlgHatchArea::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgHatchArea::OnInitDialog() {
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  // The grid is bound to its control by the data exchange that the base OnInitDialog triggers, so
  // it can only be filled after that call.
  InitGrid();
  AddAnchor(IDC_SCHEDULE_GRID, TOP_LEFT, BOTTOM_RIGHT);
  AddAnchor(IDC_EXPORT_EXCEL, BOTTOM_RIGHT);
  AddAnchor(IDCANCEL, BOTTOM_RIGHT);
  CenterWindow();
  return TRUE;
}

void CDlgHatchArea::InitGrid() {
  grid.DeleteAllItems();
  grid.SetTextColor(RGB(0, 0, 255));
  grid.SetTextBkColor(RGB(255, 255, 255));
  grid.SetBkColor(RGB(0, 128, 128));
  grid.SetEditable(TRUE);
  // One row more than there are patterns, for the header: 4 patterns give 5 rows, and pattern k
  // stands in row k + 1.
  grid.SetRowCount(static_cast<int>(hatchNames.GetSize()) + 1);
  grid.SetColumnCount(kColumns);
  grid.SetFixedRowCount(1);
  const wchar_t* headers[kColumns] = {L"序号", L"名称", L"面积"};
  const int widths[kColumns] = {50, 95, 95};
  for (int c = 0; c < kColumns; ++c) {
    grid.SetColumnWidth(c, widths[c]);
    grid.SetItemText(0, c, headers[c]);
  }
  for (INT_PTR k = 0; k < hatchNames.GetSize(); ++k) {
    const int row = static_cast<int>(k) + 1;
    grid.SetRowHeight(row, 20);
    grid.SetItemTextFmt(row, 0, L"%d", row);
    grid.SetItemText(row, 1, hatchNames[k]);
    // The areas may be fewer than the names; a name without an area keeps an empty cell instead of
    // reading past the array.
    if (k < hatchAreas.GetSize()) grid.SetItemText(row, 2, hatchAreas[k]);
  }
}

CStringArray CDlgHatchArea::ExportCells() const {
  CStringArray cells;
  if (grid.GetRowCount() <= 1) return cells;
  cells.Add(L"工程名称:      填充图案面积统计");
  // Pads the title to a full row. The cells are one flat list cut by column count, so with 2
  // patterns it holds 3 title cells and 3 x 3 grid cells, 12 in all; a missing pad would shift
  // each later cell.
  for (int c = 1; c < grid.GetColumnCount(); ++c) cells.Add(L"");
  for (int r = 0; r < grid.GetRowCount(); ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c) cells.Add(grid.GetItemText(r, c));
  return cells;
}

void CDlgHatchArea::OnExportToExcel() {
  CStringArray cells = ExportCells();
  if (cells.IsEmpty()) {
    grid.SetFocus();
    return;
  }
  CExcelOper excel;
  // AddWorkBook is tried only once Excel has started. If either fails, the export ends without a
  // message.
  if (!excel.InitExcel() || !excel.AddWorkBook()) return;
  CString caption;
  GetWindowText(caption);
  excel.SetTableName(caption);
  excel.WriteToExcel(grid.GetColumnCount(), cells);
}
