/*
 * Shows road statistics as a table and recomputes them for all roads, one grade or a pick. OnAll
 * and OnCompute refill the grid while the dialog stays open. OnSelect instead closes it, and
 * CalRoadTotal does the picking, computes the rows and opens a new dialog with them, so m_nSelect
 * and m_rows are the link between the dialog and that loop.
 */
#include "roads/annotation/CDlgCalRoadArea.h"

#include "base/ArxSelectEntity.h"
#include "common/dialog_frame.h"
#include "roads/annotation/RoadStatistics.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

constexpr UINT IDD_CALROADAREA = 217;
enum : int {
  IDC_GRID = 237,
  IDC_COMPUTE = 268,
};
// The two columns of width 0 are hidden but still take text, so a row always uses up six cells.
constexpr int kColumnWidths[] = {80, 60, 0, 100, 0, 100};

}  // namespace

CDlgCalRoadArea::CDlgCalRoadArea(CWnd* pParent)
    : CRoadGradeDialog(IDD_CALROADAREA, pParent) {
  MapCommand(IDC_ALL, &CDlgCalRoadArea::OnAll);
  MapCommand(IDC_SELECT, &CDlgCalRoadArea::OnSelect);
  MapCommand(IDC_COMPUTE, &CDlgCalRoadArea::OnCompute);
}

void CDlgCalRoadArea::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_CALROADAREA;
  t.caption = L"道路统计";
  t.cx = 277;
  t.cy = 171;
  // The frame ends at y 126; the type and grade controls from 133 down lie below it, in the part
  // that only the expanded dialog shows.
  t.controls = {
      {IDC_FRAME, ControlKind::Static, L"", kChild, 0, 1, 277, 125},
      {IDC_GRID, ControlKind::Grid, L"", kChild | WS_TABSTOP | WS_BORDER, 12, 10, 254, 92},
      {IDC_TOGGLE, ControlKind::PushButton, L"分级>>", kButton, 11, 108, 50, 14},
      {IDC_ALL, ControlKind::PushButton, L"全部", kButton, 157, 108, 50, 14},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kButton, 216, 108, 50, 14},
      {0xffff, ControlKind::Static, L"道路类型:", kChild, 12, 135, 44, 10},
      {IDC_TYPE, ControlKind::ComboBox, L"", kList, 57, 133, 70, 60, {L"公路型", L"城市型", L"居住型"}},
      {0xffff, ControlKind::Static, L"道路等级:", kChild, 153, 135, 44, 10},
      {IDC_GRADE, ControlKind::ComboBox, L"", kList, 198, 133, 70, 80},
      {IDC_COMPUTE, ControlKind::PushButton, L"计算", kButton | BS_DEFPUSHBUTTON, 212, 154, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgCalRoadArea::DoDataExchange(CDataExchange* pDX) {
  CRoadGradeDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_grid);
}

BOOL CDlgCalRoadArea::OnInitDialog() {
  CRoadGradeDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_nSelect = 0;
  ShowStoredGrade();
  // Empties m_rows while showing it, so the caller must fill it before each DoModal.
  FillGrid(m_rows);
  CenterWindow();
  return TRUE;
}

void CDlgCalRoadArea::FillGrid(CStringArray& cells) {
  // Whole rows only: 18 cells give 3 rows, and so do 20, with the last two left in the array.
  const int rows = static_cast<int>(cells.GetSize()) / 6;
  m_grid.DeleteAllItems();
  m_grid.SetTextColor(RGB(0, 0, 255));
  m_grid.SetTextBkColor(RGB(255, 255, 255));
  m_grid.SetBkColor(RGB(0, 128, 128));
  m_grid.SetEditable(TRUE);
  m_grid.SetColumnCount(6);
  m_grid.SetRowCount(rows);
  m_grid.SetFixedColumnCount(1);
  m_grid.SetFixedRowCount(1);
  for (int col = 0; col < 6; ++col) m_grid.SetColumnWidth(col, kColumnWidths[col]);
  for (int row = 0; row < rows; ++row) {
    m_grid.SetRowHeight(row, 20);
    for (int col = 0; col < 6; ++col) {
      CString text;
      if (cells.GetSize() > 0) {
        // The cell at index k lands in row k / 6, column k % 6: index 9 goes to row 1, column 3.
        text = cells[0];
        cells.RemoveAt(0);
      }
      m_grid.SetItemText(row, col, text);
    }
  }
}

void CDlgCalRoadArea::OnAll() {
  StoreGrade();
  AcDbObjectIdArray roads;
  SelectAllRoadCenterLines(roads);
  CStringArray rows;
  ComputeRoadStatistics(roads, rows);
  FillGrid(rows);
}

void CDlgCalRoadArea::OnCompute() {
  StoreGrade();
  CString grade;
  m_comboGrade.GetWindowText(grade);
  AcDbObjectIdArray roads;
  SelectRoadsOfGrade(grade, roads);
  CStringArray rows;
  ComputeRoadStatistics(roads, rows);
  FillGrid(rows);
}

void CDlgCalRoadArea::OnSelect() {
  // The next opening is a new dialog object, and ShowStoredGrade can bring this choice back only
  // if it is stored now.
  StoreGrade();
  m_nSelect = 1;
  EndDialog(IDOK);
}

void CalRoadTotal() {
  CStringArray rows;
  AppendStartHeadings(rows);
  for (;;) {
    RoadResourceScope resources;
    CDlgCalRoadArea dialog;
    // A copy is handed over, because FillGrid uses up the dialog's own array.
    dialog.m_rows.Append(rows);
    dialog.DoModal();
    // Only OnSelect sets 1, so closing the dialog in another way ends the command.
    if (dialog.m_nSelect != 1) return;
    AcArray<AcDbObjectId> picked;
    ArxSelectEntity::Arx_SelectEntity(L"\n选择道路:", picked);
    AcDbObjectIdArray roads;
    // Picked entities that are not road centre lines are dropped without a message.
    for (int i = 0; i < picked.length(); ++i)
      if (IsRoadCenterLine(picked[i])) roads.append(picked[i]);
    ComputeRoadStatistics(roads, rows);
  }
}
