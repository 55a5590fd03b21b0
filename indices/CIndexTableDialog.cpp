#include "indices/CIndexTableDialog.h"

#include "base/ArxEntity.h"
#include "base/ArxTransClass.h"
#include "base/CArxDrawTable.h"
#include "common/CDlgExport.h"
#include "common/command_echo.h"
#include "common/dialog_frame.h"
#include "common/drag_translate.h"
#include "common/install_path.h"
#include "common/table_grid.h"
#include "common/text_styles.h"
#include "common/word_table_export.h"
#include "indices/IndexResources.h"
#include "pellmark/excel_oper.h"
#include "pellmark/notepad_oper.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "ui/window_styles.h"
#include "win/files.h"

namespace {

constexpr int kHeadingRowHeight = 20;
constexpr int kRowHeight = 18;
// The text file's column width in characters.
constexpr int kTextColumnWidth = 15;

// Draws the table with its top-left corner at `base` (WCS); `grouped` gathers its lines and texts in groups (the
// table that only follows the cursor has none, so that none is left empty when it goes).
void DrawIndexTable(const CStringArray& cells, const AcArray<double>& widths, const AcArray<double>& heights,
                    AcDbObjectId style, double h, const AcGePoint3d& base, bool grouped, AcArray<AcDbObjectId>& ids) {
  CArxDrawTable table;
  table.SetLayer(L"指标表");
  table.SetIsCreateGroup(grouped ? 1 : 0);
  table.SetTextStyle(style);
  table.SetTextHeight(h);
  table.SetDrawBasePoint(base);
  table.SetColWidth(widths);
  table.SetRowWidth(heights);
  CStringArray data;
  data.Copy(cells);
  table.SetTableData(data);
  table.DrawTable(ids);
}

}  // namespace

CIndexTableDialog::CIndexTableDialog(const IndexTableForm& form, CWnd* pParent)
    : CResizableDialog(form.templateId, pParent), form_(form) {
  for (const wchar_t* heading : form.headings) m_headings.Add(heading);
  MapCommand(IDC_ADD, &CIndexTableDialog::OnAddRow);
  MapCommand(IDC_REMOVE, &CIndexTableDialog::OnRemoveRow);
  MapCommand(IDC_EXPORT, &CIndexTableDialog::OnExport);
  MapCommand(IDC_DRAW, &CIndexTableDialog::OnDrawTable);
  MapMessage(WM_LBUTTONDOWN, &CIndexTableDialog::OnLButtonDownMessage);
}

void CIndexTableDialog::AddTemplate(HINSTANCE module, const IndexTableForm& form) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = form.templateId;
  t.caption = form.caption;
  t.style |= WS_THICKFRAME;
  t.cx = form.cx;
  t.cy = form.cy;
  t.fontName = L"宋体";
  t.fontSize = 9;
  const int bottom = form.cy - 20;
  const int right = form.cx - 8;
  t.controls = {
      {IDC_ADD, ControlKind::PushButton, L"添加", kButton, 8, 6, 40, 14},
      {IDC_REMOVE, ControlKind::PushButton, L"移去", kButton, 52, 6, 40, 14},
      {IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 8, 26, form.cx - 16, form.cy - 52, {},
       L"MFCGridCtrl"},
      {IDC_EXPORT, ControlKind::PushButton, L"导出", kButton, 8, bottom, 40, 14},
      {IDC_CALCULATE, ControlKind::PushButton, L"计算", kButton | WS_DISABLED, right - 132, bottom, 40, 14},
      {IDC_DRAW, ControlKind::PushButton, L"绘表", kButton, right - 88, bottom, 40, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, right - 44, bottom, 40, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CIndexTableDialog::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_EXPORT, m_btnExport);
}

LRESULT CIndexTableDialog::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CIndexTableDialog::OnInitDialog() {
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  GetInstallPath(m_strInstallPath);
  InitGrid();
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_RIGHT);
  AddAnchor(IDC_CALCULATE, BOTTOM_RIGHT);
  AddAnchor(IDC_DRAW, BOTTOM_RIGHT);
  AddAnchor(IDCANCEL, BOTTOM_RIGHT);
  AddAnchor(IDC_EXPORT, BOTTOM_LEFT);
  CenterWindow();
  return TRUE;
}

void CIndexTableDialog::InitGrid() {
  m_grid.DeleteAllItems();
  StyleTableGrid(m_grid);
  const int columns = static_cast<int>(form_.columnWidths.size());
  m_grid.SetRowCount(form_.rows);
  m_grid.SetColumnCount(columns);
  m_grid.SetFixedRowCount(1);
  m_grid.SetFixedColumnCount(1);
  for (int c = 0; c < columns; ++c) {
    m_grid.SetColumnWidth(c, form_.columnWidths[static_cast<size_t>(c)]);
    m_grid.SetItemText(0, c, form_.gridHeadings[static_cast<size_t>(c)]);
  }
  m_grid.SetRowHeight(0, kHeadingRowHeight);
  for (int r = 1; r < form_.rows; ++r) m_grid.SetRowHeight(r, kRowHeight);
  for (size_t i = 0; i < form_.fixedRows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    m_grid.SetItemText(row, 0, form_.fixedRows[i].label);
    m_grid.SetItemText(row, 2, form_.fixedRows[i].unit);
  }
}

void CIndexTableDialog::GetGridData(CStringArray& cells) const {
  cells.RemoveAll();
  if (m_grid.GetRowCount() <= 1) return;
  for (int r = 1; r < m_grid.GetRowCount(); ++r)
    for (int c = 0; c < m_grid.GetColumnCount(); ++c) {
      CString text = m_grid.GetItemText(r, c);
      text.Trim();
      cells.Add(text);
    }
}

void CIndexTableDialog::HeadedCells(CStringArray& cells) const {
  CStringArray data;
  GetGridData(data);
  cells.Copy(m_headings);
  cells.Append(data);
}

void CIndexTableDialog::OnAddRow() {
  const int r = m_grid.GetFocusCell().row;
  // From the first added row on, the label column is edited like the others.
  if (r >= 0 && r < m_grid.GetRowCount()) m_grid.SetFixedColumnCount(0);
  InsertRowBelowFocus(m_grid);
}

void CIndexTableDialog::OnRemoveRow() { DeleteFocusRow(m_grid, 1); }

void CIndexTableDialog::OnExport() {
  CRect rect;
  m_btnExport.GetWindowRect(&rect);
  int choice = -1;
  {
    IndexResourceScope resources;
    CDlgExport chooser(this, CDlgExport::kIndex);
    chooser.m_rcAnchor = rect;
    if (chooser.DoModal() == IDOK) choice = chooser.m_nSelect;
  }
  if (choice == 1)
    ExportTableToExcel();
  else if (choice == 2)
    ExportTableToNotepad();
  else if (choice >= 0)
    ExportTableToWord();
}

void CIndexTableDialog::ExportTableToExcel() {
  CStringArray cells;
  HeadedCells(cells);
  CExcelOper excel;
  if (!excel.InitExcel()) return;
  excel.AddWorkBook();
  // The workbook is named after its table, as the text file and the Word document are.
  excel.SetTableName(korvelFileTitleOf(form_.textFile));
  excel.WriteToExcel(static_cast<int>(m_headings.GetSize()), cells);
}

void CIndexTableDialog::ExportTableToNotepad() {
  CStringArray cells;
  HeadedCells(cells);
  const CString path = m_strInstallPath + L"导出文件\\" + form_.textFile;
  if (_waccess(path, 0) == 0) DeleteFile(path);
  NotepadOper notepad;
  notepad.SetExportPara(kTextColumnWidth, path);
  if (!notepad.ExportToNotepad(static_cast<int>(m_headings.GetSize()), cells))
    korvelMessageBox(nullptr, notepad.FailureText(), L"导出到记事本", MB_OK);
}

void CIndexTableDialog::ExportTableToWord() {
  CStringArray cells;
  GetGridData(cells);
  const int columns = static_cast<int>(m_headings.GetSize());
  const int rows = columns > 0 ? static_cast<int>(cells.GetSize()) / columns : 0;
  if (rows == 0) return;
  ExportRowsToWordTemplate(m_strInstallPath + L"模板\\" + form_.wordTemplate, cells, columns, rows, 2);
}

void CIndexTableDialog::OnDrawTable() {
  CResizableDialog::OnOK();
  CStringArray cells;
  HeadedCells(cells);
  // What the placement makes (the style, the layer, the table following the cursor) is one undo step, taken back
  // whole when the placement is cancelled.
  {
    CmdEchoOff quiet;
    RunUndo(L"BE");
  }
  AcDbObjectId style;
  GetOrCreateScaledTextStyle(L"指标", style);
  const double h = TableTextHeight();
  const AcArray<double> heights = TableRowHeights(0, 0, m_grid.GetRowCount(), h);
  const AcArray<double> widths = TableColumnWidths(m_grid, h, kRowHeight);
  AcArray<AcDbObjectId> dragged;
  DrawIndexTable(cells, widths, heights, style, h, AcGePoint3d::kOrigin, false, dragged);
  DragBasePoint = ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d::kOrigin);
  ads_point picked;
  const int status = DragEntities(dragged, L"\n指定插入点:", DragTranslateCallback, picked);
  if (status == RTNORM) {
    for (AcDbObjectId id : dragged) ArxEntity::Arx_EraseEntity(id);
    DragBasePoint = AcGePoint3d(picked[0], picked[1], picked[2]);
    AcArray<AcDbObjectId> placed;
    DrawIndexTable(cells, widths, heights, style, h, ArxTransClass::Arx_UcsToWcsPoint(DragBasePoint), true, placed);
  }
  CmdEchoOff quiet;
  RunUndo(L"E");
  if (status != RTNORM) RunUndo(L"1");
}
