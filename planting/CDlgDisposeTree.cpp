/*
 * Runs the tree layout dialog: a grid of tree drawings with crown diameters, a preview, and three
 * child pages for the rectangular, circular and random layouts. Adding, deleting and clearing rows
 * change the shared settings record at once, so Cancel does not undo them, while diameters typed
 * into the grid reach it on OK. OK copies the grid into the record and the result members, checks
 * the diameters, then reads the start point and the selected page. Grid row n stands for entry n -
 * 1 of the lists.
 */
#include "planting/CDlgDisposeTree.h"

#include <cmath>
#include <cwchar>

#include "base/ArxJudgeClass.h"
#include "blocklib/library_pick.h"
#include "common/dialog_frame.h"
#include "db/entname.h"
#include "ed/piece_count.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"
#include "planting/layout_page.h"
#include "planting/resource.h"
#include "planting/tree_layout.h"
#include "ui/ddx.h"
#include "ui/message_box.h"
#include "win/files.h"

namespace {

// Radians per degree with pi cut to seven decimals: 360 degrees gives 6.2831852, a little under a
// full turn, so angles made with it need a tolerance when compared.
constexpr double kDegree = 3.1415926 / 180;
constexpr int kPathColumn = 1;
constexpr int kDiameterColumn = 2;
constexpr int kNumberEditor = 1;

// Drops the sign, so a spacing typed as -3000 counts as 3000.
double ReadField(const CNumEdit& field) { return std::fabs(field.GetValue()); }
// The whole number of a count field (its absolute value), when it is no more than a drawing holds.
std::optional<int> ReadWhole(const CNumEdit& field) { return korvelPieceCount(ReadField(field)); }
// A whole number from a field, at least 1; nothing for more than a drawing holds.
std::optional<int> ReadCount(const CNumEdit& field) {
  const double value = field.GetValue();
  // 0, 0.5 and -4 all give 1, and the negated test sends a NaN the same way. This differs from
  // ReadWhole, which would turn -4 into 4.
  if (!(value >= 1)) return 1;
  return korvelPieceCount(value);
}

}  // namespace

// The pages are registered along with the dialog because OnInitDialog creates them by their
// template ids.
void AddDisposeTreeTemplates(HINSTANCE module) {
  CDlgDisposeTree::AddTemplate(module);
  CDlgRectDTree::AddTemplate(module);
  CDlgCircelDTree::AddTemplate(module);
  CDlgRandomDTree::AddTemplate(module);
}

CDlgDisposeTree::CDlgDisposeTree(CWnd* pParent) : CAcUiDialog(IDD_DISPOSETREE, pParent) {
  MapCommand(IDC_DISPOSETREE_ADD, &CDlgDisposeTree::OnAddTree);
  MapCommand(IDC_DISPOSETREE_DELETE, &CDlgDisposeTree::OnDeleteTree);
  MapCommand(IDC_DISPOSETREE_CLEAR, &CDlgDisposeTree::OnClearTrees);
  MapCommand(IDC_DISPOSETREE_PICKSTART, &CDlgDisposeTree::OnPickStartPoint);
  MapCommand(IDC_DISPOSETREE_REGION, &CDlgDisposeTree::OnPickRegion);
  MapNotify(TCN_SELCHANGING, IDC_DISPOSETREE_TAB, &CDlgDisposeTree::OnTabSelChanging);
  MapNotify(TCN_SELCHANGE, IDC_DISPOSETREE_TAB, &CDlgDisposeTree::OnTabSelChange);
}

void CDlgDisposeTree::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD_DISPOSETREE;
  t.caption = L"区域布置树";
  t.cx = 330;
  t.cy = 250;
  t.controls = {
      {0xffff, ControlKind::Static, L"布置树:", kChild, 7, 6, 40, 8},
      {IDC_DISPOSETREE_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 7, 16, 255, 100},
      {IDC_DISPOSETREE_ADD, ControlKind::PushButton, L"添加", kChild | WS_TABSTOP, 270, 16, 50, 14},
      {IDC_DISPOSETREE_DELETE, ControlKind::PushButton, L"删除", kChild | WS_TABSTOP, 270, 34, 50, 14},
      {IDC_DISPOSETREE_CLEAR, ControlKind::PushButton, L"清空", kChild | WS_TABSTOP, 270, 52, 50, 14},
      {IDC_DISPOSETREE_PREVIEW, ControlKind::Static, L"", kChild | SS_NOTIFY, 7, 122, 110, 100},
      {IDC_DISPOSETREE_TAB, ControlKind::Tab, L"", kChild | WS_TABSTOP, 125, 122, 195, 100},
      {0xffff, ControlKind::Static, L"布置起点:", kChild, 7, 231, 36, 8},
      {IDC_DISPOSETREE_START, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 45, 229, 70,
       13},
      {IDC_DISPOSETREE_PICKSTART, ControlKind::PushButton, L"", kChild | WS_TABSTOP | BS_OWNERDRAW, 117, 228, 16, 14},
      {0xffff, ControlKind::Static, L"布置区域:", kChild, 140, 231, 36, 8},
      {IDC_DISPOSETREE_REGION, ControlKind::PushButton, L"", kChild | WS_TABSTOP | BS_OWNERDRAW, 178, 228, 16, 14},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 212, 228, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 270, 228, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDisposeTree::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DISPOSETREE_GRID, m_grid);
  DDX_Control(pDX, IDC_DISPOSETREE_PREVIEW, m_preview);
  DDX_Control(pDX, IDC_DISPOSETREE_TAB, m_tab);
  DDX_Control(pDX, IDC_DISPOSETREE_START, m_start);
}

// OnAddTree appends the same default to the record as a number, so the two places must change
// together.
CString CDlgDisposeTree::DefaultDiameterText() const { return m_millimetre ? L"2000" : L"2.0"; }

// The old row count is the new row's index, and since row 0 is the header it also serves as the
// serial number: with the header alone, the first tree gets row 1 and number 1.
void CDlgDisposeTree::AppendRow(const CString& path, const CString& diameter) {
  const int row = m_grid.GetRowCount();
  m_grid.SetRowCount(row + 1);
  m_grid.SetRowHeight(row, 18);
  m_grid.SetItemTextFmt(row, 0, L"%d", row);
  m_grid.SetItemText(row, kPathColumn, path);
  m_grid.SetItemText(row, kDiameterColumn, diameter);
  m_grid.SetCellEditType(row, kDiameterColumn, kNumberEditor);
}

BOOL CDlgDisposeTree::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_start.SetWindowText(L"0.0, 0.0");
  m_millimetre = IsMillimetreDrawing();
  const CDocData& data = TarvoSoftData();
  // The grid has no column for the names, as its second column holds paths. They live in this
  // parallel copy, which adding and deleting keep in step with the rows.
  m_treeNames.Copy(data.treeNames);

  m_grid.SetRowCount(1);
  m_grid.SetColumnCount(3);
  m_grid.SetFixedRowCount(1);
  m_grid.SetFixedColumnCount(1);
  const wchar_t* headers[] = {L"序号", L"树名", L"树冠直径"};
  const int widths[] = {40, 270, 80};
  for (int c = 0; c < 3; ++c) {
    m_grid.SetColumnWidth(c, widths[c]);
    m_grid.SetItemText(0, c, headers[c]);
  }
  m_grid.SetRowHeight(0, 19);
  for (INT_PTR i = 0; i < data.treeFiles.GetSize(); ++i) {
    // A drawing whose diameter is not known yet (0, as tree insertion records it) offers the default.
    CString diameter = DefaultDiameterText();
    // The diameter list may be shorter than the file list, so the index is checked first; a file
    // without an entry keeps the default text.
    if (i < data.treeCrownDiameters.length() && data.treeCrownDiameters[static_cast<int>(i)] > 0)
      diameter.Format(L"%0.1f", data.treeCrownDiameters[static_cast<int>(i)]);
    AppendRow(data.treeFiles[i], diameter);
  }
  if (m_grid.GetRowCount() > 1) {
    m_grid.SetFocusCell(1, kPathColumn);
    m_preview.SetDwgFile(data.treeFiles[0]);
  }

  m_tab.InsertItem(0, L"矩形列阵");
  m_tab.InsertItem(1, L"环形列阵");
  m_tab.InsertItem(2, L"随机");
  CRect area;
  // The pages are created as siblings of the tab control, in its parent, so the tab's screen
  // rectangle is converted to this dialog's coordinates. The insets keep the tab headings
  // uncovered: a tab from (200, 200) to (500, 360) gives pages from (202, 220) to (493, 355).
  m_tab.GetWindowRect(&area);
  ScreenToClient(&area);
  area.top += 20;
  area.left += 2;
  area.right -= 7;
  area.bottom -= 5;
  m_rectPage.Create(IDD_RECTDTREE, m_tab.GetParent());
  m_circlePage.Create(IDD_CIRCELDTREE, m_tab.GetParent());
  m_randomPage.Create(IDD_RANDOMDTREE, m_tab.GetParent());
  // Selecting a tab in code sends no change notification, so the first page is shown here by hand
  // to match the selection set below.
  for (int tab = 0; tab < 3; ++tab) {
    Page(tab).MoveWindow(area);
    Page(tab).ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
  }
  m_tab.SetCurSel(0);
  CenterWindow();
  return TRUE;
}

// The order must match the tabs inserted in OnInitDialog and the cases in ReadLayoutPage. An index
// outside the three tabs gives the rectangular page.
CWnd& CDlgDisposeTree::Page(int tab) {
  switch (tab) {
    case 1: return m_circlePage;
    case 2: return m_randomPage;
    default: return m_rectPage;
  }
}

// This notification comes before the selection moves, so GetCurSel still names the page being
// left. A result of 0 lets the change go ahead.
void CDlgDisposeTree::OnTabSelChanging(NMHDR*, LRESULT* result) {
  Page(m_tab.GetCurSel()).ShowWindow(SW_HIDE);
  *result = 0;
}

// The selection has moved by now, so the same call names the page to show.
void CDlgDisposeTree::OnTabSelChange(NMHDR*, LRESULT* result) {
  Page(m_tab.GetCurSel()).ShowWindow(SW_SHOW);
  *result = 0;
}

BOOL CDlgDisposeTree::PreTranslateMessage(MSG* message) {
  if (message->message == WM_LBUTTONDOWN) {
    const CCellID focus = m_grid.GetFocusCell();
    if (focus.row > 0 && focus.row < m_grid.GetRowCount())
      m_preview.SetDwgFile(m_grid.GetItemText(focus.row, kPathColumn));
  }
  return CAcUiDialog::PreTranslateMessage(message);
}

void CDlgDisposeTree::OnAddTree() {
  const CCellID focus = m_grid.GetFocusCell();
  const CString current =
      focus.row > 0 && focus.row < m_grid.GetRowCount() ? m_grid.GetItemText(focus.row, kPathColumn) : CString();
  // The dialog gives control to the editor and hides while the user picks. A cancelled pick must
  // still reach CompleteEditorCommand and ShowWindow below, so nothing returns early in between.
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  {
    TarvoSoftResourceScope resources;
    if (const std::optional<LibraryPick> pick = PickLibraryDrawing(current, kTreeCategories, L"区域布置树")) {
      m_preview.SetDwgFile(pick->file);
      AppendRow(pick->dwg, DefaultDiameterText());
      // The stored lists change together, so that a file, its name and its diameter keep one index.
      CDocData& data = TarvoSoftData();
      data.treeFiles.Add(pick->dwg);
      data.treeCrownDiameters.append(m_millimetre ? 2000 : 2);
      m_treeNames.Add(pick->name);
      data.treeNames.Copy(m_treeNames);
      m_grid.Refresh();
    }
  }
  CompleteEditorCommand();
  ShowWindow(SW_SHOW);
}

void CDlgDisposeTree::OnDeleteTree() {
  const int row = m_grid.GetFocusCell().row;
  if (row <= 0 || row >= m_grid.GetRowCount()) return;
  const int entry = row - 1;
  CDocData& data = TarvoSoftData();
  // Each list is checked against its own length, since the lists may differ in size when the
  // record was filled elsewhere.
  if (entry < data.treeFiles.GetSize()) data.treeFiles.RemoveAt(entry);
  if (entry < data.treeCrownDiameters.length()) data.treeCrownDiameters.removeAt(entry);
  if (entry < m_treeNames.GetSize()) m_treeNames.RemoveAt(entry);
  data.treeNames.Copy(m_treeNames);
  // Only paths and diameters move up; column 0 stays, so the serial numbers have no gap. Deleting
  // row 2 of 4 copies row 3 to 2 and row 4 to 3, then drops row 4.
  for (int r = row; r + 1 < m_grid.GetRowCount(); ++r) {
    m_grid.SetItemText(r, kPathColumn, m_grid.GetItemText(r + 1, kPathColumn));
    m_grid.SetItemText(r, kDiameterColumn, m_grid.GetItemText(r + 1, kDiameterColumn));
  }
  m_grid.SetRowCount(m_grid.GetRowCount() - 1);
  // The preview goes to the first remaining tree, or gets an empty path when only the header is
  // left.
  m_preview.SetDwgFile(m_grid.GetRowCount() > 1 ? m_grid.GetItemText(1, kPathColumn) : CString());
  m_grid.Refresh();
}

void CDlgDisposeTree::OnClearTrees() {
  CDocData& data = TarvoSoftData();
  data.treeNames.RemoveAll();
  m_treeNames.RemoveAll();
  data.treeFiles.RemoveAll();
  data.treeCrownDiameters.removeAll();
  m_grid.SetRowCount(1);
  m_preview.SetDwgFile(L"");
  // Deleting single rows leaves this remembered file alone; clearing the list forgets it too.
  data.lastTreeFile.Empty();
  m_grid.Refresh();
}

void CDlgDisposeTree::OnPickStartPoint() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  ads_point picked;
  if (acedGetPoint(nullptr, L"\n指定起点:", picked) == RTNORM) {
    CString x, y, text;
    x.Format(L"%G", picked[0]);
    y.Format(L"%G", picked[1]);
    text.Format(L"%s,%s", x.GetString(), y.GetString());
    // The picked point is kept only as text in the edit, so OnOK parses picked and typed points in
    // the same way.
    m_start.SetWindowText(text);
  }
  CompleteEditorCommand();
  ShowWindow(SW_SHOW);
}

void CDlgDisposeTree::OnPickRegion() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  ads_name picked;
  ads_point at;
  if (acedEntSel(L"\n指定区域:", picked, at) == RTNORM) {
    AcDbObjectId id;
    // A pick that is not a curve, or a cancelled one, keeps the region chosen earlier.
    if (acdbGetObjectId(id, picked) == Acad::eOk && ArxJudgeClass::Arx_JudgeIsAcDbCurve(id)) m_region = id;
  }
  CompleteEditorCommand();
  ShowWindow(SW_SHOW);
}

// Reads the selected page into the result members and the settings record; false keeps the dialog
// open. The rectangular and circular layouts need a start point, while the random one needs a
// region instead. Angles and the random tree count go to the members alone and are not remembered
// in the record.
bool CDlgDisposeTree::ReadLayoutPage(bool hasStartPoint) {
  CDocData& data = TarvoSoftData();
  switch (m_tab.GetCurSel()) {
    case 0:
      if (!hasStartPoint) return false;
      m_layoutKind = 0;
      // Angles keep their sign: -30 turns the array the other way, not by 30.
      m_arrayAngle = m_rectPage.m_angle.GetValue() * kDegree;
      {
        const std::optional<int> rows = ReadWhole(m_rectPage.m_rows), columns = ReadWhole(m_rectPage.m_columns);
        // Both counts are checked before either is stored, so a refused column count does not
        // leave a new row count in the record.
        if (!rows || !columns) return false;
        data.layoutRows = *rows;
        data.layoutColumns = *columns;
      }
      data.layoutRowSpacing = ReadField(m_rectPage.m_rowSpacing);
      data.layoutColumnSpacing = ReadField(m_rectPage.m_columnSpacing);
      return true;
    case 1:
      if (!hasStartPoint) return false;
      m_layoutKind = 1;
      m_startAngle = m_circlePage.m_startAngle.GetValue() * kDegree;
      m_endAngle = m_circlePage.m_endAngle.GetValue() * kDegree;
      {
        const std::optional<int> rings = ReadCount(m_circlePage.m_rings), items = ReadCount(m_circlePage.m_items);
        if (!rings || !items) return false;
        data.layoutRingCount = *rings;
        data.layoutRingItems = *items;
      }
      data.layoutRingSpacing = ReadField(m_circlePage.m_spacing);
      // A spacing under 0.0001, zero included, is replaced by one drawing unit instead of being
      // refused.
      if (data.layoutRingSpacing < 1e-4) data.layoutRingSpacing = 1;
      return true;
    default:
      if (m_region.isNull()) {
        GetDlgItem(IDC_DISPOSETREE_REGION)->SetFocus();
        return false;
      }
      if (const std::optional<int> trees = ReadCount(m_randomPage.m_count)) {
        m_layoutKind = 2;
        m_treeCount = *trees;
        return true;
      }
      return false;
  }
}

void CDlgDisposeTree::OnOK() {
  CDocData& data = TarvoSoftData();
  // The record is rewritten before the checks below, so a refused OK has already stored the grid's
  // rows. The result lists are emptied first because OK may be pressed again after a refusal,
  // which would otherwise add the rows twice.
  data.treeNames.Copy(m_treeNames);
  data.treeFiles.RemoveAll();
  data.treeCrownDiameters.removeAll();
  m_treeFiles.RemoveAll();
  m_crownDiameters.removeAll();
  for (int row = 1; row < m_grid.GetRowCount(); ++row) {
    const CString path = m_grid.GetItemText(row, kPathColumn);
    // Text that does not start with a number reads as 0 and is caught by the check below; "2.5m"
    // reads as 2.5.
    const double diameter = std::wcstod(m_grid.GetItemText(row, kDiameterColumn).GetString(), nullptr);
    data.treeFiles.Add(path);
    data.treeCrownDiameters.append(diameter);
    m_treeFiles.Add(path);
    m_crownDiameters.append(diameter);
  }
  // Without a tree there is nothing to lay out, so the dialog stays open without a message.
  if (m_treeFiles.IsEmpty()) return;
  // A crown of no size would plant trees of scale 0 or turned inside out: the row is shown to be mended.
  for (int i = 0; i < m_crownDiameters.length(); ++i) {
    // A NaN fails this test as well and is refused.
    if (m_crownDiameters[i] > 0) continue;
    MessageBox(L"树冠直径必须大于零!", L"区域布置树", MB_OK);
    m_grid.SetFocusCell(i + 1, kDiameterColumn);
    return;
  }
  CString text;
  m_start.GetWindowText(text);
  const std::optional<AcGePoint3d> start = ParseLayoutStartPoint(text);
  if (start) m_startPoint = *start;
  if (!ReadLayoutPage(start.has_value())) {
    // The focus moves to the start point only when that was the cause: the random page does not
    // need it, and a refused count leaves the focus where it was.
    if (!start && m_tab.GetCurSel() != 2) m_start.SetFocus();
    return;
  }
  CAcUiDialog::OnOK();
}
