/*
 * Carries a land table from its grid to the drawing or to an export. Opening the dialog fills the
 * grid through the hooks of the derived class, and each output later reads the grid back, so rows
 * the user added, removed or edited are what gets drawn or exported. Drawing, Excel and text put
 * the HeadCells rows on top; Word leaves them out. The measures that differ between tables come
 * from form_.
 */
#include "plots/tables/CLandTableDialog.h"

#include "common/dialog_frame.h"
#include "common/install_path.h"
#include "plots/tables/LandTableGrid.h"
#include "plots/tables/LandTableOutput.h"
#include "ui/ddx.h"
#include "ui/file.h"

CLandTableDialog::CLandTableDialog(UINT templateId, const LandTableForm& form, CWnd* pParent)
    : CResizableDialog(templateId, pParent), form_(form) {
  MapCommand(IDC_ADD, &CLandTableDialog::OnInsertRow);
  MapCommand(IDC_REMOVE, &CLandTableDialog::OnDeleteRow);
  // The draw button's id differs between tables, so it comes from the form and must exist in the
  // template.
  MapCommand(form.drawButton, &CLandTableDialog::OnDrawTable);
  MapCommand(IDC_EXPORT, &CLandTableDialog::OnExport);
  MapMessage(WM_LBUTTONDOWN, &CLandTableDialog::OnLButtonDownMessage);
}

void CLandTableDialog::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXPORT, m_btnExport);
  DDX_Control(pDX, IDC_GRID, m_grid);
}

LRESULT CLandTableDialog::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CLandTableDialog::OnInitDialog() {
  // The base call comes first because it binds the controls, which the hooks below write to.
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  BeforeGridFill();
  GetInstallPath(m_strInstallPath);
  m_strInstallPath = korvelFolderWithSeparator(m_strInstallPath);
  InitGrid();
  // Needs the filled grid, since it computes columns from the cells InitGrid has put there.
  AfterGridFill();
  AnchorControls();
  CenterWindow();
  return TRUE;
}

void CLandTableDialog::AnchorControls() {
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_RIGHT);
  AddAnchor(form_.drawButton, BOTTOM_RIGHT);
  AddAnchor(IDCANCEL, BOTTOM_RIGHT);
  AddAnchor(IDC_EXPORT, BOTTOM_LEFT);
}

void CLandTableDialog::InitTitledGrid(int rows, const wchar_t* const* titles, const int* widths, int columns,
                                      int titleHeight) {
  m_grid.DeleteAllItems();
  StyleTableGrid(m_grid);
  m_grid.SetRowCount(rows);
  m_grid.SetColumnCount(columns);
  // Rows and columns must exist before the first row can be fixed, sized and given its titles.
  m_grid.SetFixedRowCount(1);
  m_grid.SetRowHeight(0, titleHeight);
  for (int c = 0; c < columns; ++c) {
    m_grid.SetColumnWidth(c, widths[c]);
    if (titles) m_grid.SetItemText(0, c, titles[c]);
  }
}

void CLandTableDialog::GetGridCells(CStringArray& cells) const { ReadLandTableCells(m_grid, form_.trimLeading, cells); }

void CLandTableDialog::OnInsertRow() { InsertRowBelowFocus(m_grid); }

void CLandTableDialog::OnDeleteRow() { DeleteFocusRow(m_grid, form_.firstDeletableRow); }

void CLandTableDialog::OnDrawTable() {
  // Closing a modal dialog ends its loop but does not destroy its windows yet, so the grid and the
  // edit boxes can still be read below.
  CAcUiDialog::OnOK();
  LandTableDrawing table;
  HeadCells(table.cells);
  // The cell list is flat, so 16 head cells over 8 columns make 2 rows; a grid without columns
  // would divide by zero.
  const int headRows = m_grid.GetColumnCount() > 0 ? static_cast<int>(table.cells.GetSize()) / m_grid.GetColumnCount() : 0;
  CStringArray cells;
  GetGridCells(cells);
  table.cells.Append(cells);
  table.textHeight = TableTextHeight();
  const int drawnRows = headRows + m_grid.GetRowCount();
  // Caps the tall rows at the rows there are: 2 head rows and 10 grid rows with form_.headRows 2
  // give 2 tall rows and 10 plain ones.
  const int tallRows = drawnRows < form_.headRows ? drawnRows : form_.headRows;
  table.heights = TableRowHeights(tallRows, form_.headFactor, drawnRows - tallRows, table.textHeight);
  table.widths = TableColumnWidths(m_grid, table.textHeight, form_.divisor);
  table.caption = DrawnTitle();
  table.note = TrailNote();
  DrawAndDragLandTable(table);
}

void CLandTableDialog::OnExport() {
  const std::optional<int> choice = AskLandTableExport(*this, m_btnExport);
  if (!choice) return;
  if (*choice == 1)
    ExportExcel();
  else if (*choice == 2)
    ExportText();
  else
    ExportWord();
}

void CLandTableDialog::ExportWord() {
  CStringArray cells;
  GetGridCells(cells);
  // A list no longer than the title part is passed on whole.
  if (cells.GetSize() > form_.wordTitleCells) cells.RemoveAt(0, form_.wordTitleCells);
  const int bodyRows = m_grid.GetRowCount() - form_.titleRows;
  ExportLandTableToWord(m_strInstallPath, TemplateName(), cells, m_grid.GetColumnCount(), bodyRows);
}

void CLandTableDialog::ExportExcel() {
  CStringArray cells;
  HeadCells(cells);
  CStringArray grid;
  GetGridCells(grid);
  cells.Append(grid);
  ExportLandTableToExcel(korvelFileTitleOf(TextName()), m_grid.GetColumnCount(), cells);
}

void CLandTableDialog::ExportText() {
  CStringArray cells;
  HeadCells(cells);
  CStringArray grid;
  GetGridCells(grid);
  cells.Append(grid);
  ExportLandTableToText(m_strInstallPath, TextName(), form_.textColumnWidth, m_grid.GetColumnCount(), cells);
}
