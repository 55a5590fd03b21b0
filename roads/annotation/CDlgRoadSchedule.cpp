/*
 * Builds a road table by hand: each use of the add button turns one selection in the drawing into
 * one grid row, with blank cells left for the user. OnAddRow sorts the picks and passes them to
 * MakeRoadRow or MakeCurveRow; OnDrawTable and OnExport read the grid back together with
 * m_headers. The grid is the only store of the rows, so they go when the dialog goes. Columns are
 * known by position alone, and the widths, the headings and both row makers must agree on their
 * order.
 */
#include "roads/annotation/CDlgRoadSchedule.h"

#include <cwchar>

#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "common/dialog_frame.h"
#include "ed/frame.h"
#include "roads/annotation/RoadStatistics.h"
#include "roads/annotation/RoadTableOutput.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/message_box.h"

namespace {

// The widths add up to 592, the divisor AddTemplate uses to fit them into the heading block, so
// changing one means changing that number too.
constexpr int kWidths[CDlgRoadSchedule::kColumns] = {64, 97, 63, 76, 75, 74, 73, 70};

CString Formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

CDlgRoadSchedule::CDlgRoadSchedule(CWnd* pParent) : CResizableDialog(IDD, pParent) {
  // Eight names, then eight units, make two rows of kColumns; a blank entry holds the place of a
  // column without a unit, and leaving one out would shift those after it.
  for (const wchar_t* text : {L"道路名称", L"起止点", L"道路红线", L"建筑控制线", L"道路长度", L"道路断面", L"道路性质",
                              L"道路面积", L"", L"", L"米", L"米", L"米", L"", L"", L"平方米"})
    m_headers.Add(text);
  MapCommand(IDC_ADD, &CDlgRoadSchedule::OnAddRow);
  MapCommand(IDC_DELETE, &CDlgRoadSchedule::OnDeleteRow);
  MapCommand(IDC_DRAW, &CDlgRoadSchedule::OnDrawTable);
  MapCommand(IDC_EXPORT, &CDlgRoadSchedule::OnExport);
  MapMessage(WM_LBUTTONDOWN, &CDlgRoadSchedule::OnLButtonDownMessage);
}

void CDlgRoadSchedule::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"道路一览表";
  t.style |= WS_THICKFRAME;
  t.cx = 418;
  t.cy = 243;
  t.controls = {{0xffff, ControlKind::GroupBox, L"", kChild, 10, 7, 398, 45}};
  // The heading block repeats the two heading rows over the grid's columns.
  const wchar_t* names[] = {L"道路名称", L"起止点", L"道路红线", L"建筑控制线", L"道路长度", L"道路断面", L"道路性质", L"道路面积"};
  const wchar_t* units[] = {L"", L"", L"米", L"米", L"米", L"", L"", L"平方米"};
  int x = 12;
  for (int c = 0; c < kColumns; ++c) {
    // Scales from the grid's 592 to the box's 398 and rounds down: 64 gives 43 and 97 gives 65, so
    // the second heading starts at x 55 and the third at 120.
    const int w = kWidths[c] * 398 / 592;
    t.controls.push_back({0xffff, ControlKind::Static, names[c], kChild | SS_CENTER, x, 14, w, 10});
    if (*units[c]) t.controls.push_back({0xffff, ControlKind::Static, units[c], kChild | SS_CENTER, x, 34, w, 10});
    x += w;
  }
  t.controls.push_back({IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 10, 51, 398, 167});
  t.controls.push_back({IDC_EXPORT, ControlKind::PushButton, L"导出", kButton, 10, 225, 55, 14});
  t.controls.push_back({IDC_ADD, ControlKind::PushButton, L"增加", kButton, 167, 225, 55, 14});
  t.controls.push_back({IDC_DELETE, ControlKind::PushButton, L"删除", kButton, 229, 225, 55, 14});
  t.controls.push_back({IDC_DRAW, ControlKind::PushButton, L"绘表", kButton, 291, 225, 55, 14});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kButton, 353, 225, 55, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgRoadSchedule::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_EXPORT, m_btnExport);
}

BOOL CDlgRoadSchedule::OnInitDialog() {
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  InitGrid();
  // The grid is held at its top and bottom, so it grows in height but not in width, and the
  // buttons follow the lower edge.
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_LEFT);
  for (UINT id : {UINT{IDC_EXPORT}, UINT{IDC_ADD}, UINT{IDC_DELETE}, UINT{IDC_DRAW}, UINT{IDCANCEL}}) AddAnchor(id, BOTTOM_LEFT);
  CenterWindow();
  return TRUE;
}

LRESULT CDlgRoadSchedule::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgRoadSchedule::InitGrid() {
  m_grid.DeleteAllItems();
  StyleTableGrid(m_grid);
  m_grid.SetColumnCount(kColumns);
  m_grid.SetRowCount(0);
  for (int c = 0; c < kColumns; ++c) m_grid.SetColumnWidth(c, kWidths[c]);
}

// The array must not be empty, since width and grade come from roads[0]; length and area are
// summed over all the pieces. The width arrives as text, and text that does not start with a
// number becomes 0.0. Name, end points, control line and cross section stay blank.
void CDlgRoadSchedule::MakeRoadRow(AcDbObjectIdArray roads, CStringArray& row) {
  row.RemoveAll();
  CString width, grade;
  GetRoadWidth(roads[0], width);
  GetRoadGrade(roads[0], grade);
  for (const CString& cell : {CString(), CString(), Formatted(L"%0.1f", std::wcstod(width.GetString(), nullptr)),
                              CString(), Formatted(L"%0.3f", SumRoadLengths(roads)), CString(), grade,
                              Formatted(L"%0.3f", SumRoadAreas(roads))})
    row.Add(cell);
}

void CDlgRoadSchedule::MakeCurveRow(AcDbObjectIdArray curves, CStringArray& row) {
  row.RemoveAll();
  for (int c = 0; c < kColumns; ++c) row.Add(c == 4 ? Formatted(L"%0.3f", SumRoadLengths(curves)) : CString());
}

void CDlgRoadSchedule::OnAddRow() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择道路:", picked);
  AcDbObjectIdArray roads, curves;
  for (AcDbObjectId id : picked) {
    if (IsRoadCenterLine(id))
      roads.append(id);
    else if (ArxJudgeClass::Arx_JudgeIsAcDbCurve(id))
      curves.append(id);
  }
  // One road centre line among the picks decides the kind of row: with two centre lines and three
  // plain curves, the row covers the two and drops the curves. If the picks hold neither, row
  // stays empty and the grid is not changed.
  CStringArray row;
  if (!roads.isEmpty())
    MakeRoadRow(roads, row);
  else if (!curves.isEmpty())
    MakeCurveRow(curves, row);
  if (!row.IsEmpty()) {
    const int r = m_grid.GetRowCount();
    m_grid.SetRowCount(r + 1);
    m_grid.SetRowHeight(r, 20);
    for (int c = 0; c < kColumns; ++c) m_grid.SetItemText(r, c, row[c]);
    m_grid.Invalidate();
  }
  CompleteEditorCommand(TRUE);
}

void CDlgRoadSchedule::OnDeleteRow() {
  const int row = m_grid.GetFocusCell().row;
  if (row >= 0 && row < m_grid.GetRowCount() &&
      korvelMessageBox(this, L"是否真的删除该行?", L"删除行", MB_YESNO) == IDYES) {
    // With four rows and row 1 deleted, rows 2 and 3 are copied onto 1 and 2, then the spare last
    // row is cut off. Deleting the last row copies nothing.
    for (int r = row; r + 1 < m_grid.GetRowCount(); ++r)
      for (int c = 0; c < kColumns; ++c) m_grid.SetItemText(r, c, m_grid.GetItemText(r + 1, c));
    m_grid.SetRowCount(m_grid.GetRowCount() - 1);
  }
  m_grid.Invalidate();
}

void CDlgRoadSchedule::GetGridCells(CStringArray& cells) const { ReadRoadTableCells(m_grid, 0, cells); }

void CDlgRoadSchedule::OnDrawTable() {
  // The cells are collected while the dialog is still up; the table is placed in the drawing only
  // after EndDialog.
  RoadTableDrawing table = MakeRoadTableDrawing(m_headers, 2, 2.2, m_grid, 0);
  table.layer = L"道路一览表";
  table.caption = L"道路一览表";
  EndDialog(IDOK);
  DrawAndDragRoadTable(table);
}

void CDlgRoadSchedule::OnExport() {
  RoadTableExport table = MakeRoadTableExport(L"道路一览表.dot", L"道路一览表.txt", m_headers, m_grid, 0);
  ExportRoadTable(*this, m_btnExport, table);
}

void RoadSchedule() {
  RoadResourceScope resources;
  CDlgRoadSchedule dlg(acedGetAcadFrame());
  dlg.DoModal();
}
