/*
 * Collects the settings for one sheet: the drawing libraries and sheet sizes fill the lists, and
 * the caller's m_cells and m_nColumns fill the grid. The user works on the controls alone; the
 * results are written back in OnOK, which checks the entries one by one and closes the dialog when
 * all pass. A refusal can leave some members already updated, so they are to be read only after
 * the dialog ended with OK. m_cells changes its shape on the way: it comes in with the header row
 * and goes out without it.
 */
#include "plots/tables/CDlgDrawRole.h"

#include <cmath>

#include "base/ArkFind.h"
#include "common/dialog_frame.h"
#include "common/install_path.h"
#include "plots/PlotResources.h"
#include "plots/tables/DrawRoleLayout.h"
#include "plots/tables/LandTableGrid.h"
#include "ui/ddx.h"
#include "ui/file.h"
#include "ui/file_dialog.h"
#include "ui/resources.h"
#include "win/files.h"

namespace {

const PlotTemplateRegistration kRegistration(&CDlgDrawRole::AddTemplate);

// These are joined to the install path with no separator between, so that path has to end in one.
constexpr const wchar_t* kTitleBlocks = L"应用图库\\法定图则\\图签栏";
constexpr const wchar_t* kFrameColumns = L"应用图库\\法定图则\\图则栏";
constexpr const wchar_t* kDefaultStyle = L"默认风格.dwg";

// The drawings of a frame library by their .dwg names (the files are the DXF drawings of those names).
void FillDrawingList(CComboBox& combo, const CString& folder) {
  CStringArray names;
  ArkFind::Arx_FindFile(folder, L"*.dwg", names);
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    CString name = names[i];
    CString ending = name.Right(4);
    // The ending is compared in lower case on a copy, so the name keeps its own case: A.DXF is
    // listed as A.dwg.
    if (ending.MakeLower() == L".dxf") name = name.Left(name.GetLength() - 4) + L".dwg";
    combo.AddString(name);
  }
  // FindString matches the start of an entry without regard to case, and -1 searches from the top.
  // Without a match nothing is selected, and OnOK refuses the empty list until the user picks a
  // drawing.
  const int at = combo.FindString(-1, kDefaultStyle);
  if (at >= 0) combo.SetCurSel(at);
}

}  // namespace

CDlgDrawRole::CDlgDrawRole(CWnd* pParent) : CResizableDialog(IDD, pParent), m_editLength(0), m_editWidth(0) {
  MapControl(CBN_SELCHANGE, IDC_SHEET_SIZE, &CDlgDrawRole::OnSheetSizeChange);
  MapControl(CBN_SELCHANGE, IDC_FRAME_COLUMN, &CDlgDrawRole::OnFrameChange);
  MapCommand(IDC_BROWSE, &CDlgDrawRole::OnBrowseSavePath);
  MapCommand(IDC_MOVE_UP, &CDlgDrawRole::OnMoveRowUp);
  MapCommand(IDC_MOVE_DOWN, &CDlgDrawRole::OnMoveRowDown);
  MapCommand(IDC_INSERT_ROW, &CDlgDrawRole::OnInsertRow);
  MapCommand(IDC_DELETE_ROW, &CDlgDrawRole::OnDeleteRow);
}

void CDlgDrawRole::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  const auto label = [](const wchar_t* text, int x, int y, int cx) {
    return ControlTemplate(0xffff, ControlKind::Static, text, WS_CHILD | WS_VISIBLE, x, y, cx, 10);
  };
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"制作图则对话框";
  t.style |= WS_THICKFRAME;
  t.cx = 400;
  t.cy = 262;
  t.controls = {
      label(L"项目名称:", 7, 9, 40),
      {IDC_PROJECT, ControlKind::Edit, L"", kEdit, 50, 7, 150, 13},
      label(L"图幅:", 210, 9, 22),
      {IDC_SHEET_SIZE, ControlKind::ComboBox, L"", kList, 234, 7, 60, 200},
      label(L"图长:", 300, 9, 22),
      {IDC_LENGTH, ControlKind::Edit, L"", kEdit, 322, 7, 30, 13},
      label(L"图宽:", 355, 9, 20),
      {IDC_WIDTH, ControlKind::Edit, L"", kEdit, 370, 7, 24, 13},
      label(L"图则栏:", 7, 27, 32),
      {IDC_FRAME_COLUMN, ControlKind::ComboBox, L"", kList, 50, 25, 120, 100},
      label(L"图签栏:", 180, 27, 32),
      {IDC_TITLE_BLOCK, ControlKind::ComboBox, L"", kList, 214, 25, 120, 100},
      label(L"保存路径:", 7, 45, 40),
      {IDC_SAVE_PATH, ControlKind::Edit, L"", kEdit, 50, 43, 318, 13},
      {IDC_BROWSE, ControlKind::PushButton, L"...", kButton, 372, 43, 22, 13},
      {IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 7, 62, 386, 172, {}, L"MFCGridCtrl"},
      {IDC_MOVE_UP, ControlKind::PushButton, L"上移", kButton, 7, 241, 50, 14},
      {IDC_MOVE_DOWN, ControlKind::PushButton, L"下移", kButton, 62, 241, 50, 14},
      {IDC_INSERT_ROW, ControlKind::PushButton, L"插入行", kButton, 117, 241, 50, 14},
      {IDC_DELETE_ROW, ControlKind::PushButton, L"删除行", kButton, 172, 241, 50, 14},
      {IDOK, ControlKind::PushButton, L"确定", kButton | BS_DEFPUSHBUTTON, 343, 241, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
  korvelAddString(module, IDS_CHOOSE_SAVE_PATH, L"选择保存路径...");
}

void CDlgDrawRole::DoDataExchange(CDataExchange* pDX) {
  CResizableDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROJECT, m_editProject);
  DDX_Control(pDX, IDC_SAVE_PATH, m_editSavePath);
  DDX_Control(pDX, IDC_LENGTH, m_editLength);
  DDX_Control(pDX, IDC_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_TITLE_BLOCK, m_cmbTitleBlock);
  DDX_Control(pDX, IDC_FRAME_COLUMN, m_cmbFrame);
  DDX_Control(pDX, IDC_SHEET_SIZE, m_cmbSheetSize);
  DDX_Control(pDX, IDC_GRID, m_grid);
}

BOOL CDlgDrawRole::OnInitDialog() {
  CResizableDialog::OnInitDialog();
  TakeParentIcons(*this);
  CString install;
  GetInstallPath(install);
  FillDrawingList(m_cmbTitleBlock, install + kTitleBlocks);
  FillDrawingList(m_cmbFrame, install + kFrameColumns);
  FillTableGrid(false);
  FillSheetSizes();
  m_cmbSheetSize.SetCurSel(0);
  // Setting the selection from code sends no CBN_SELCHANGE, so the size boxes are filled by a
  // direct call.
  ShowSheetSize(0);
  AddAnchor(IDC_GRID, TOP_LEFT, BOTTOM_RIGHT);
  CenterWindow();
  return TRUE;
}

// Keeps the list and the two arrays parallel: entry i of the list has its length and width at
// index i. This holds only while the list is unsorted, so its style must not get CBS_SORT.
// Clearing all three first lets the method run again without doubling entries.
void CDlgDrawRole::FillSheetSizes() {
  m_sheetLengths.setLogicalLength(0);
  m_sheetWidths.setLogicalLength(0);
  m_cmbSheetSize.ResetContent();
  for (const SheetSize& size : SheetSizes()) {
    m_cmbSheetSize.AddString(size.name);
    m_sheetLengths.append(size.length);
    m_sheetWidths.append(size.width);
  }
}

void CDlgDrawRole::ShowSheetSize(int index) {
  // GetCurSel gives -1 when nothing is selected; the boxes then keep their values.
  if (m_sheetLengths.isEmpty() || index < 0 || index >= m_sheetLengths.length()) return;
  m_editLength.SetValue(m_sheetLengths[index]);
  m_editWidth.SetValue(m_sheetWidths[index]);
}

void CDlgDrawRole::OnSheetSizeChange() { ShowSheetSize(m_cmbSheetSize.GetCurSel()); }

void CDlgDrawRole::FillTableGrid(bool empty) {
  m_grid.DeleteAllItems();
  StyleTableGrid(m_grid);
  // A column count of zero must stop here, as the row count below is a division by it.
  if (empty || m_nColumns <= 0) {
    m_grid.SetRowCount(0);
    m_grid.SetColumnCount(0);
    return;
  }
  // Only full rows are shown: 23 cells in 5 columns make 4 rows, the last 3 cells left out.
  const int rows = static_cast<int>(m_cells.GetSize()) / m_nColumns;
  m_grid.SetRowCount(rows);
  m_grid.SetColumnCount(m_nColumns);
  m_grid.SetFixedRowCount(rows > 0 ? 1 : 0);
  for (int c = 0; c < m_nColumns; ++c) m_grid.SetColumnWidth(c, 45);
  for (int r = 0; r < rows; ++r) {
    m_grid.SetRowHeight(r, 18);
    // Cells lie row by row with the header first: row 2, column 3 of 5 columns is m_cells[13].
    for (int c = 0; c < m_nColumns; ++c) m_grid.SetItemText(r, c, m_cells[static_cast<INT_PTR>(r) * m_nColumns + c]);
  }
  // Comes after the loop, which sets each row to 18, so that the header keeps its greater height.
  if (rows > 0) m_grid.SetRowHeight(0, 70);
}

// Only a frame column with the default style in its name shows the table; choosing another empties
// the grid. Coming back fills it again from m_cells, not from what the grid held before.
void CDlgDrawRole::OnFrameChange() {
  CString frame;
  m_cmbFrame.GetWindowText(frame);
  FillTableGrid(frame.Find(L"默认风格") == -1);
}

void CDlgDrawRole::OnBrowseSavePath() {
  CString typed;
  m_editSavePath.GetWindowText(typed);
  // Browsing replaces the folder only: D:\a\b.dwg keeps b.dwg, while a text without a separator
  // gets the default file name.
  const CString name = korvelLastFolderSeparator(typed) < 0 ? CString(L"区块图则.dwg") : korvelFileNameOf(typed);
  CBrowseForFolder browser(GetSafeHwnd(), nullptr, IDS_CHOOSE_SAVE_PATH);
  wchar_t current[MAX_PATH] = {};
  GetCurrentDirectory(MAX_PATH, current);
  browser.SetInitialSelection(current);
  if (!browser.SelectFolder()) return;
  m_editSavePath.SetWindowText(korvelFolderWithSeparator(browser.GetSelectedFolder()) + name);
}

void CDlgDrawRole::ExchangeRows(int a, int b) {
  for (int c = 0; c < m_grid.GetColumnCount(); ++c) {
    const CString first = m_grid.GetItemText(a, c);
    m_grid.SetItemText(a, c, m_grid.GetItemText(b, c));
    m_grid.SetItemText(b, c, first);
  }
}

void CDlgDrawRole::OnMoveRowUp() {
  const CCellID focus = m_grid.GetFocusCell();
  // Row 0 is the header, so row 1 is the highest place a plot row can reach. A negative focus row
  // is refused by the same test.
  if (focus.row <= 1 || focus.row >= m_grid.GetRowCount()) return;
  ExchangeRows(focus.row - 1, focus.row);
  // The focus goes with the row, so repeated presses carry the same row on.
  m_grid.SetFocusCell(focus.row - 1, focus.col);
  m_grid.Refresh();
}

void CDlgDrawRole::OnMoveRowDown() {
  const CCellID focus = m_grid.GetFocusCell();
  if (focus.row <= 0 || focus.row >= m_grid.GetRowCount() - 1) return;
  ExchangeRows(focus.row, focus.row + 1);
  m_grid.SetFocusCell(focus.row + 1, focus.col);
  m_grid.Refresh();
}

void CDlgDrawRole::OnInsertRow() { InsertRowBelowFocus(m_grid); }

void CDlgDrawRole::OnDeleteRow() { DeleteFocusRow(m_grid, 0); }

void CDlgDrawRole::OnOK() {
  m_editProject.GetWindowText(m_strProjectName);
  CString typed;
  m_editSavePath.GetWindowText(typed);
  if (CString(typed).Trim().IsEmpty()) return korvelRefuseOk(m_editSavePath, L"没有保存路径");
  CString path;
  if (!NormalizeSheetPath(typed, path)) {
    korvelRefuseOk(m_editSavePath, L"保存路径没有文件名");
    m_editSavePath.SetSel(0, -1);
    return;
  }
  m_strOutputPath = path;
  CString install;
  GetInstallPath(install);
  CString titleBlock;
  m_cmbTitleBlock.GetWindowText(titleBlock);
  if (titleBlock.IsEmpty()) return korvelRefuseOk(m_cmbTitleBlock, L"没有图签栏");
  m_strTitleBlockPath = install + kTitleBlocks + L"\\" + titleBlock;
  CString frame;
  m_cmbFrame.GetWindowText(frame);
  if (frame.IsEmpty()) return korvelRefuseOk(m_cmbFrame, L"没有图则栏");
  m_strFramePath = install + kFrameColumns + L"\\" + frame;
  // The sign is dropped, so -360 counts as 360; anything under 0.0001 is refused as zero.
  m_dLength = std::fabs(m_editLength.GetValue());
  m_dWidth = std::fabs(m_editWidth.GetValue());
  if (m_dLength < 0.0001) return korvelRefuseOk(m_editLength, L"图长必须大于0");
  if (m_dWidth < 0.0001) return korvelRefuseOk(m_editWidth, L"图宽必须大于0");
  // Read back from the grid, which OnFrameChange may have emptied; the count is then 0 and both
  // lists stay empty.
  m_nColumns = m_grid.GetColumnCount();
  m_cells.RemoveAll();
  m_plotNumbers.RemoveAll();
  if (m_grid.GetRowCount() > 0 && m_grid.GetColumnCount() > 0) {
    CString header = m_grid.GetItemText(0, 0);
    header.Remove(L'\n');
    // Starts below the header: a grid of 4 rows and 5 columns gives 15 cells.
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
      for (int c = 0; c < m_grid.GetColumnCount(); ++c) m_cells.Add(m_grid.GetItemText(r, c));
      // Plot numbers are taken from column 0 only under this heading, line breaks in it ignored;
      // with another heading m_plotNumbers stays empty.
      if (header == L"地块编号") m_plotNumbers.Add(m_grid.GetItemText(r, 0));
    }
  }
  CResizableDialog::OnOK();
}
