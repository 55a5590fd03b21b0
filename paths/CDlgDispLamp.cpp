/*
 * Edits an ordered list of lamp drawings, each with a height and an interval, in a grid whose row
 * 0 is the header. Opening fills the rows from three parallel lists in the shared settings.
 * Browsing, moving and removing then work on the grid alone, while clearing empties the stored
 * lists as well. OnOK checks the whole grid and replaces the lists in one go. Column 0 holds
 * nothing but the row's number, so it stays put when lamps trade places and is rewritten when rows
 * close up.
 */
#include "paths/CDlgDispLamp.h"

#include <cwchar>

#include "blocklib/library_pick.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"
#include "ui/ddx.h"
#include "ui/message_box.h"
#include "win/files.h"

namespace {

// The same ids appear in the template, the constructor's maps and DoDataExchange, and have to
// agree in all three.
enum : unsigned {
  IDD_DISP_LAMP = 265,
  IDC_LAMP_GRID = 228,
  IDC_LAMP_BROWSE = 232,
  IDC_LAMP_REMOVE = 237,
  IDC_LAMP_PATH = 318,
  IDC_LAMP_UP = 320,
  IDC_LAMP_DOWN = 321,
  IDC_LAMP_CLEAR = 323,
  IDC_LAMP_OFFSET = 324,
  IDC_LAMP_SETBACK = 325,
  IDC_LAMP_PREVIEW = 326,
};

constexpr int kPathColumn = 1, kHeightColumn = 2, kIntervalColumn = 3;
constexpr UINT kNumberEditor = 1;

// %G drops trailing zeros, so 4.50 shows as 4.5 and 15.0 as 15.
CString Formatted(double value) {
  CString text;
  text.Format(L"%G", value);
  return text;
}

// A cell's text read as a number; false when it is empty.
bool CellNumber(const CGridCtrl& grid, int row, int col, double& value) {
  CString text = grid.GetItemText(row, col);
  text.Trim();
  if (text.IsEmpty()) return false;
  // Text that is no number becomes 0 and still returns true; OnOK then turns it down with its test
  // for values above zero.
  value = std::wcstod(text.GetString(), nullptr);
  return true;
}

}  // namespace

CDlgDispLamp::CDlgDispLamp(CWnd* pParent) : CAcUiDialog(IDD_DISP_LAMP, pParent) {
  MapCommand(IDC_LAMP_BROWSE, &CDlgDispLamp::OnBrowseLamp);
  MapCommand(IDC_LAMP_UP, &CDlgDispLamp::OnMoveUp);
  MapCommand(IDC_LAMP_DOWN, &CDlgDispLamp::OnMoveDown);
  MapCommand(IDC_LAMP_REMOVE, &CDlgDispLamp::OnRemoveLamp);
  MapCommand(IDC_LAMP_CLEAR, &CDlgDispLamp::OnClearLamps);
  MapMessage(WM_LBUTTONDOWN, &CDlgDispLamp::OnLButtonDownMessage);
}

void CDlgDispLamp::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD_DISP_LAMP;
  t.caption = L"沿线布置路灯";
  t.cx = 330;
  t.cy = 196;
  t.controls = {
      {0xffff, ControlKind::Static, L"路灯:", kChild, 7, 9, 24, 10},
      {IDC_LAMP_PATH, ControlKind::Edit, L"", kBox, 32, 7, 180, 12},
      {IDC_LAMP_BROWSE, ControlKind::PushButton, L"...", kButton, 214, 7, 18, 12},
      {IDC_LAMP_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 7, 24, 225, 120},
      {IDC_LAMP_UP, ControlKind::PushButton, L"上移", kButton, 7, 150, 40, 14},
      {IDC_LAMP_DOWN, ControlKind::PushButton, L"下移", kButton, 52, 150, 40, 14},
      {IDC_LAMP_REMOVE, ControlKind::PushButton, L"移去", kButton, 97, 150, 40, 14},
      {IDC_LAMP_CLEAR, ControlKind::PushButton, L"清空", kButton, 142, 150, 40, 14},
      {0xffff, ControlKind::Static, L"偏移距离:", kChild, 7, 174, 40, 10},
      {IDC_LAMP_OFFSET, ControlKind::Edit, L"", kBox, 48, 172, 50, 12},
      {0xffff, ControlKind::Static, L"叉口回退:", kChild, 106, 174, 40, 10},
      {IDC_LAMP_SETBACK, ControlKind::Edit, L"", kBox, 147, 172, 50, 12},
      {0xffff, ControlKind::GroupBox, L"当前路灯预览", kChild, 238, 4, 86, 110},
      {IDC_LAMP_PREVIEW, ControlKind::Static, L"", kChild | SS_NOTIFY, 243, 16, 76, 92},
      {IDOK, ControlKind::PushButton, L"确定", kButton | BS_DEFPUSHBUTTON, 250, 150, 60, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 250, 170, 60, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDispLamp::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LAMP_PATH, m_editLamp);
  DDX_Control(pDX, IDC_LAMP_GRID, m_grid);
  DDX_Control(pDX, IDC_LAMP_OFFSET, m_editOffset);
  DDX_Control(pDX, IDC_LAMP_SETBACK, m_editSetback);
  DDX_Control(pDX, IDC_LAMP_PREVIEW, m_preview);
}

LRESULT CDlgDispLamp::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgDispLamp::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  // Has to run before InitLampGrid, which picks its default heights and intervals by this flag.
  GetDrawingScale(scale, m_unitFlag);
  const CDocData& settings = TarvoSoftData();
  m_editSetback.SetValue(m_unitFlag ? 0.0 : settings.lampSetback);
  m_editOffset.SetValue(m_unitFlag ? 0.0 : settings.lampOffset);
  InitLampGrid();
  CenterWindow();
  return TRUE;
}

// Rebuilds the grid from nothing: one fixed header row, one fixed number column, then a row per
// stored file, so file i lands in row i + 1. The file list decides how many rows there are.
void CDlgDispLamp::InitLampGrid() {
  const CDocData& settings = TarvoSoftData();
  m_grid.DeleteAllItems();
  m_grid.SetEditable(TRUE);
  m_grid.SetColumnCount(4);
  m_grid.SetRowCount(1);
  m_grid.SetFixedRowCount(1);
  m_grid.SetFixedColumnCount(1);
  // Both arrays need one entry per column; the loop below runs over the same four.
  const wchar_t* headers[] = {L"序号", L"路灯名", L"路灯高度", L"路灯间隔"};
  const int widths[] = {60, 150, 70, 70};
  for (int c = 0; c < 4; ++c) {
    m_grid.SetItemText(0, c, headers[c]);
    m_grid.SetColumnWidth(c, widths[c]);
  }
  m_grid.SetRowHeight(0, 20);
  for (INT_PTR i = 0; i < settings.lampFiles.GetSize(); ++i) {
    // The height and interval lists may be shorter than the file list; a lamp beyond their end
    // gets the default, 4500 or 4.5 high and 15000 or 15.0 apart by the drawing unit.
    const CString height = i < settings.lampHeights.length() ? Formatted(settings.lampHeights[i])
                                                             : CString(m_unitFlag ? L"4500" : L"4.5");
    const CString interval = i < settings.lampIntervals.length() ? Formatted(settings.lampIntervals[i])
                                                                 : CString(m_unitFlag ? L"15000" : L"15.0");
    AppendLampRow(settings.lampFiles[i], height, interval);
  }
  if (m_grid.GetRowCount() > 1) {
    // Focus set in code brings no mouse press, so the path box and the preview are filled here by
    // hand.
    m_grid.SetFocusCell(1, kPathColumn);
    m_editLamp.SetWindowText(settings.lampFiles[0]);
    ShowLampPreview(settings.lampFiles[0]);
  }
}

void CDlgDispLamp::AppendLampRow(const CString& path, const CString& height, const CString& interval) {
  // Without a position the row goes to the end, and its index is also its visible number, since
  // the header takes row 0. The first lamp is thus number 1.
  const int row = m_grid.InsertRow(nullptr);
  m_grid.SetRowHeight(row, 18);
  m_grid.SetItemTextFmt(row, 0, L"%d", row);
  m_grid.SetItemText(row, kPathColumn, path);
  m_grid.SetItemText(row, kHeightColumn, height);
  m_grid.SetItemText(row, kIntervalColumn, interval);
  m_grid.SetCellEditType(row, kHeightColumn, kNumberEditor);
  m_grid.SetCellEditType(row, kIntervalColumn, kNumberEditor);
}

void CDlgDispLamp::ShowLampPreview(const CString& path) {
  m_preview.SetDwgFile(path);
  m_preview.Invalidate();
}

// Sees a press before it is dispatched, including one meant for a child control such as the grid,
// which the dialog's own WM_LBUTTONDOWN handler would not receive. The range test leaves the path
// box and preview alone while no lamp row has the focus.
BOOL CDlgDispLamp::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_LBUTTONDOWN) {
    const int r = m_grid.GetFocusCell().row;
    if (r >= 1 && r < m_grid.GetRowCount()) {
      const CString path = m_grid.GetItemText(r, kPathColumn);
      m_editLamp.SetWindowText(path);
      ShowLampPreview(path);
    }
  }
  return CAcUiDialog::PreTranslateMessage(pMsg);
}

void CDlgDispLamp::OnBrowseLamp() {
  CString current;
  m_editLamp.GetWindowText(current);
  static constexpr LibraryCategories kLampCategories{L"立面\\绿化\\立面灯", L"三维\\绿化\\三维路灯",
                                                    L"平面\\园林绿化\\平面灯"};
  // Hands control to the editor while the library is open; CompleteEditorCommand below must follow
  // on every way out, picked or not, before the dialog is shown again.
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  {
    // The inner block ends this scope before the editor command is completed.
    TarvoSoftResourceScope resources;
    if (const std::optional<LibraryPick> pick = PickLibraryDrawing(current, kLampCategories, L"沿线布置路灯")) {
      const CString& path = pick->dwg;
      m_editLamp.SetWindowText(path);
      ShowLampPreview(path);
      // The index of the last lamp row, or 0 when only the header exists. A new lamp copies the
      // last row's height and interval as they stand in the grid, edits included: after a row with
      // 6 and 20 it starts with 6 and 20.
      const int last = m_grid.GetRowCount() - 1;
      if (last < 1)
        AppendLampRow(path, m_unitFlag ? L"4500" : L"4.5", m_unitFlag ? L"15000" : L"15.0");
      else
        AppendLampRow(path, m_grid.GetItemText(last, kHeightColumn), m_grid.GetItemText(last, kIntervalColumn));
      m_grid.Refresh();
    }
  }
  CompleteEditorCommand();
  ShowWindow(SW_SHOW);
}

void CDlgDispLamp::SwapRows(int a, int b) {
  // Starts at column 1 so that the numbers in column 0 keep counting from the top.
  for (int c = 1; c < m_grid.GetColumnCount(); ++c) {
    const CString text = m_grid.GetItemText(a, c);
    m_grid.SetItemText(a, c, m_grid.GetItemText(b, c));
    m_grid.SetItemText(b, c, text);
  }
}

void CDlgDispLamp::OnMoveUp() {
  const int r = m_grid.GetFocusCell().row;
  // Row 0 is the header and row 1 has nothing above it, so moving starts at row 2; the test also
  // turns away a grid with no focused row.
  if (r > 1 && r < m_grid.GetRowCount()) {
    SwapRows(r - 1, r);
    // The focus follows the lamp, so pressing the button again carries the same lamp further.
    m_grid.SetFocusCell(r - 1, 0);
  }
  m_grid.Refresh();
}

void CDlgDispLamp::OnMoveDown() {
  const int r = m_grid.GetFocusCell().row;
  if (r > 0 && r < m_grid.GetRowCount() - 1) {
    SwapRows(r, r + 1);
    m_grid.SetFocusCell(r + 1, 0);
  }
  m_grid.Refresh();
}

void CDlgDispLamp::OnRemoveLamp() {
  const int r = m_grid.GetFocusCell().row;
  if (r > 0 && r < m_grid.GetRowCount()) {
    m_grid.DeleteRow(r);
    // Rows below the removed one have moved up by one: with row 2 of 4 gone, the old 3 and 4 are
    // renumbered 2 and 3.
    for (int row = r; row < m_grid.GetRowCount(); ++row) m_grid.SetItemTextFmt(row, 0, L"%d", row);
  }
  m_grid.Refresh();
}

void CDlgDispLamp::OnClearLamps() {
  CDocData& settings = TarvoSoftData();
  // The stored lists are emptied at once, without waiting for OK.
  settings.lampHeights.removeAll();
  settings.lampIntervals.removeAll();
  settings.lampFiles.RemoveAll();
  m_grid.DeleteNonFixedRows();
  m_editLamp.SetWindowText(L"");
  ShowLampPreview(L"");
  m_grid.Refresh();
}

void CDlgDispLamp::FocusCell(int row, int col, const wchar_t* why) {
  m_grid.SetFocusCell(row, col);
  CString said;
  // Joins the row number, the column's header text and the reason, as in 第2行的路灯高度必须大于0, so
  // changing a header changes the message too.
  said.Format(L"第%d行的%s%s", row, m_grid.GetItemText(0, col).GetString(), why);
  korvelRefuseOk(m_grid, said.GetString());
}

// Every row is checked before any is stored: a path that is empty, or a
// height or an interval that is missing or not above zero (a lamp row that
// never advances along the curve), keeps the dialog open on that cell and
// the stored list as it was.
void CDlgDispLamp::OnOK() {
  const int rows = m_grid.GetRowCount();
  // The count includes the header, so 1 means no lamps.
  if (rows <= 1) return korvelRefuseOk(m_editLamp, L"没有路灯");
  CStringArray files;
  AcArray<double> heights, intervals;
  for (int r = 1; r < rows; ++r) {
    CString path = m_grid.GetItemText(r, kPathColumn);
    path.Trim();
    double height = 0.0, interval = 0.0;
    if (path.IsEmpty()) return FocusCell(r, kPathColumn, L"为空");
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // refused along with zero and negative values.
    if (!CellNumber(m_grid, r, kHeightColumn, height) || !(height > 0))
      return FocusCell(r, kHeightColumn, L"必须大于0");
    if (!CellNumber(m_grid, r, kIntervalColumn, interval) || !(interval > 0))
      return FocusCell(r, kIntervalColumn, L"必须大于0");
    files.Add(path);
    heights.append(height);
    intervals.append(interval);
  }
  CDocData& settings = TarvoSoftData();
  // Append adds to what is there, so the old files must go first or they would stay ahead of the
  // new ones. The three lists are replaced together, keeping index r - 1 of each for the lamp in
  // row r.
  settings.lampFiles.RemoveAll();
  settings.lampFiles.Append(files);
  settings.lampHeights = heights;
  settings.lampIntervals = intervals;
  settings.lampSetback = m_editSetback.GetValue();
  settings.lampOffset = m_editOffset.GetValue();
  EndDialog(IDOK);
}
