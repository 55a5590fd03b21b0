/*
 * Shows a table of label texts in an editable grid and hands back the edited texts. The caller
 * sets m_nRows, m_nCols and m_cells, a flat list in row order, before the dialog opens. FillGrid
 * moves the list into the grid, and OnOK has ReadGrid build it anew.
 */
#include "plots/CDlgPlotDimData.h"

#include "common/dialog_frame.h"
#include "plots/PlotResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"

namespace {
const PlotTemplateRegistration kTemplate(&CDlgPlotDimData::AddTemplate);
}  // namespace

CDlgPlotDimData::CDlgPlotDimData(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgPlotDimData::OnLButtonDownMessage);
}

void CDlgPlotDimData::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"地块标注";
  t.cx = 300;
  t.cy = 160;
  t.controls = {
      {IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 5, 5, 290, 128},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 180, 140, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 240, 140, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgPlotDimData::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_grid);
}

BOOL CDlgPlotDimData::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  FillGrid();
  CenterWindow();
  return TRUE;
}

LRESULT CDlgPlotDimData::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgPlotDimData::FillGrid() {
  m_grid.DeleteAllItems();
  m_grid.SetTextColor(RGB(0, 0, 255));
  m_grid.SetTextBkColor(RGB(255, 255, 255));
  m_grid.SetBkColor(RGB(0, 128, 128));
  m_grid.SetEditable(TRUE);
  m_grid.SetRowCount(m_nRows);
  m_grid.SetColumnCount(m_nCols);
  // No row or column is fixed, so every cell holds data and none serves as a heading.
  m_grid.SetFixedRowCount(0);
  m_grid.SetFixedColumnCount(0);
  for (int r = 0; r < m_nRows; ++r) m_grid.SetRowHeight(r, 19);
  for (int c = 0; c < m_nCols; ++c) m_grid.SetColumnWidth(c, 80);
  for (int r = 0; r < m_nRows; ++r) {
    for (int c = 0; c < m_nCols; ++c) {
      // Each text is removed once placed, so the front is always the next one. With two columns,
      // the third text lands in row 1, column 0. A short list leaves the remaining cells unfilled.
      if (m_cells.IsEmpty()) continue;
      m_grid.SetItemText(r, c, m_cells[0]);
      m_cells.RemoveAt(0);
    }
  }
}

void CDlgPlotDimData::ReadGrid() {
  // Drops any texts that did not fit the grid, so the list ends up with exactly one trimmed entry
  // per cell, blank ones included.
  m_cells.RemoveAll();
  for (int r = 0; r < m_grid.GetRowCount(); ++r) {
    for (int c = 0; c < m_grid.GetColumnCount(); ++c) {
      CString text = m_grid.GetItemText(r, c);
      text.Trim();
      m_cells.Add(text);
    }
  }
}

void CDlgPlotDimData::OnOK() {
  // Read while the grid window still exists.
  ReadGrid();
  EndDialog(IDOK);
}
