/*
 * Runs the tree list of a dialog: lays out its controls, fills the grid from the stored settings,
 * edits rows and stores them again. Grid row r, below the heading row 0, belongs to entry r - 1 of
 * rowBlockNames, and each row edit must keep the two in step. Open comes first, because it reads
 * the unit flag that picks the default sizes. Added, moved and removed rows stay in the panel
 * until SaveTreeList, whereas Clear empties the stored lists at once.
 */
#include "roads/annotation/TreeList.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/drawing_scale.h"
#include "roads/model/CDocData.h"
#include "ui/dialog_template.h"
#include "ui/window_styles.h"

namespace {

constexpr int kColumnWidths[] = {60, 150, 70, 70};
constexpr const wchar_t* kHeadings[] = {L"序号", L"树名", L"树冠直径", L"种植间隔"};

// Text that does not begin with a number gives 0, which is how SaveTreeList's size test also
// refuses words.
double Number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

void SetDataRow(CGridCtrl& grid, int row, const CString& path, const CString& crown, const CString& spacing) {
  grid.SetRowHeight(row, 18);
  grid.SetItemTextFmt(row, 0, L"%d", row);
  grid.SetItemText(row, 1, path);
  grid.SetItemText(row, 2, crown);
  grid.SetItemText(row, 3, spacing);
  grid.SetCellEditType(row, 2, 1);
  grid.SetCellEditType(row, 3, 1);
}

void SwapRows(CGridCtrl& grid, CStringArray& names, int a, int b) {
  // Column 0 is left out, because the number belongs to the row's place and not to the tree.
  for (int col = 1; col <= 3; ++col) {
    const CString text = grid.GetItemText(a, col);
    grid.SetItemText(a, col, grid.GetItemText(b, col));
    grid.SetItemText(b, col, text);
  }
  // The name list may be shorter than the grid, so the names are swapped only when both rows have
  // one.
  if (a - 1 < names.GetSize() && b - 1 < names.GetSize()) std::swap(names[a - 1], names[b - 1]);
}

}  // namespace

// Every position is counted from top, so the whole block can be set at any height of a dialog. The
// controls are added after those the template already holds.
void AddTreeListControls(DialogTemplate& t, int top) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  const std::vector<ControlTemplate> controls = {
      {0xffff, ControlKind::Static, L"树名:", kChild, 10, top + 4, 24, 10},
      {IDC_TREE_NAME, ControlKind::Edit, L"", kEdit | ES_READONLY, 36, top + 2, 250, 13},
      {IDC_TREE_CHOOSE, ControlKind::PushButton, L"...", kButton, 290, top + 2, 20, 13},
      {IDC_TREE_GRID, ControlKind::Grid, L"", kButton | WS_BORDER, 10, top + 20, 300, 90, {}, L"MFCGridCtrl"},
      {IDC_TREE_UP, ControlKind::PushButton, L"上移", kButton, 318, top + 20, 40, 14},
      {IDC_TREE_DOWN, ControlKind::PushButton, L"下移", kButton, 318, top + 38, 40, 14},
      {IDC_TREE_REMOVE, ControlKind::PushButton, L"移去", kButton, 318, top + 56, 40, 14},
      {IDC_TREE_CLEAR, ControlKind::PushButton, L"清空", kButton, 318, top + 74, 40, 14},
      {0xffff, ControlKind::Static, L"偏移距离:", kChild, 10, top + 118, 40, 10},
      {IDC_TREE_OFFSET, ControlKind::Edit, L"", kEdit, 52, top + 116, 60, 13},
      {0xffff, ControlKind::Static, L"叉口回退:", kChild, 130, top + 118, 40, 10},
      {IDC_TREE_SETBACK, ControlKind::Edit, L"", kEdit, 172, top + 116, 60, 13},
      {0xffff, ControlKind::GroupBox, L"当前树预览:", kChild, 366, top, 66, 90},
      {IDC_TREE_PREVIEW, ControlKind::Static, L"", kChild | SS_NOTIFY, 370, top + 12, 58, 74},
  };
  t.controls.insert(t.controls.end(), controls.begin(), controls.end());
}

void TreeListPanel::Open() {
  int scale = 1000;
  GetDrawingScale(scale, unitFlag);
  CDocData& settings = RoadDocData();
  const double offsetValue = Number(settings.m_strTreeOffset);
  // An offset that looks like the other unit's resets both values to this unit's defaults instead
  // of converting them: 2500 in a metre drawing becomes 2.0. In a millimetre drawing only the
  // metre default 2.0 is recognised. The settings change at once, before any save.
  if (unitFlag == 0 && offsetValue > 1000.0) {
    settings.m_strTreeSetback = L"15.0";
    settings.m_strTreeOffset = L"2.0";
  } else if (unitFlag != 0 && std::abs(offsetValue - 2.0) < 0.0001) {
    settings.m_strTreeSetback = L"15000";
    settings.m_strTreeOffset = L"2000";
  }
  setback.SetWindowText(settings.m_strTreeSetback);
  offset.SetWindowText(settings.m_strTreeOffset);
  // A working copy, so that moving and removing rows leaves the stored names alone until the list
  // is saved.
  rowBlockNames.Copy(settings.m_treeBlockNames);
  FillTreeGrid();
}

void TreeListPanel::FillTreeGrid() {
  const CDocData& settings = RoadDocData();
  const int n = static_cast<int>(settings.m_treeFiles.GetSize());
  grid.DeleteAllItems();
  // Windows colour values hold blue in the high byte, so this is blue text, and 0x808000 below is
  // teal.
  grid.SetTextColor(0xFF0000);
  grid.SetTextBkColor(0xFFFFFF);
  grid.SetBkColor(0x808000);
  grid.SetEditable(TRUE);
  grid.SetColumnCount(4);
  grid.SetRowCount(n + 1);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(1);
  grid.SetRowHeight(0, 20);
  for (int col = 0; col < 4; ++col) {
    grid.SetColumnWidth(col, kColumnWidths[col]);
    grid.SetItemText(0, col, kHeadings[col]);
  }
  // Used for trees beyond the end of the stored crown or spacing list, which may be shorter than
  // the file list.
  const CString crown = unitFlag ? L"6000" : L"6.0", spacing = unitFlag ? L"15000" : L"15.0";
  for (int i = 0; i < n; ++i)
    SetDataRow(grid, i + 1, settings.m_treeFiles[i], i < settings.m_treeCrowns.GetSize() ? settings.m_treeCrowns[i] : crown,
               i < settings.m_treeSpacings.GetSize() ? settings.m_treeSpacings[i] : spacing);
  // With no trees there is no row to focus, and the name box and preview are left as they are.
  if (n < 1) return;
  grid.SetFocusCell(1, 1);
  name.SetWindowText(settings.m_treeFiles[0]);
  ShowTreePreview(settings.m_treeFiles[0]);
}

void TreeListPanel::ShowTreePreview(const CString& path) { preview.SetDwgFile(path); }

void TreeListPanel::AddTreeRow(const CString& path, const CString& blockName) {
  const int row = grid.GetRowCount();
  CString crown = unitFlag ? L"6000" : L"6.0", spacing = unitFlag ? L"15000" : L"15.0";
  // Above 1 means there is already a tree, and the new row takes the crown and spacing of the last
  // one. With three trees the count is 4, so row 4 copies row 3.
  if (row > 1) {
    crown = grid.GetItemText(row - 1, 2);
    spacing = grid.GetItemText(row - 1, 3);
  }
  // The row must exist before SetDataRow can write to it.
  grid.SetRowCount(row + 1);
  SetDataRow(grid, row, path, crown, spacing);
  grid.Refresh();
  rowBlockNames.Add(blockName);
}

void TreeListPanel::MoveUp() {
  const int r = grid.GetFocusCell().row;
  // Row 1 is the top tree; moving it further would swap it with the headings.
  if (r > 1 && r < grid.GetRowCount()) {
    SwapRows(grid, rowBlockNames, r - 1, r);
    // The focus goes along with the tree, so pressing the button again moves the same tree on.
    grid.SetFocusCell(r - 1, 0);
  }
  grid.Refresh();
}

void TreeListPanel::MoveDown() {
  const int r = grid.GetFocusCell().row;
  // The last row has nothing below it to swap with, hence the count less one.
  if (r > 0 && r < grid.GetRowCount() - 1) {
    SwapRows(grid, rowBlockNames, r, r + 1);
    grid.SetFocusCell(r + 1, 0);
  }
  grid.Refresh();
}

void TreeListPanel::Remove() {
  const int r = grid.GetFocusCell().row;
  if (r > 0 && r < grid.GetRowCount()) {
    grid.DeleteRow(r);
    // Rows above the removed one keep their numbers. After removing row 2 of 4, the old rows 3 and
    // 4 are renumbered 2 and 3.
    for (int row = r; row < grid.GetRowCount(); ++row) grid.SetItemTextFmt(row, 0, L"%d", row);
    if (r - 1 < rowBlockNames.GetSize()) rowBlockNames.RemoveAt(r - 1);
  }
  grid.Refresh();
}

void TreeListPanel::Clear() {
  CDocData& settings = RoadDocData();
  // SaveTreeList refuses a grid without trees, so an empty list reaches the settings only from
  // here. The offset and setback are not touched.
  settings.m_treeFiles.RemoveAll();
  settings.m_treeCrowns.RemoveAll();
  settings.m_treeSpacings.RemoveAll();
  settings.m_treeBlockNames.RemoveAll();
  rowBlockNames.RemoveAll();
  grid.SetRowCount(1);
  grid.Refresh();
  name.SetWindowText(L"");
  ShowTreePreview(L"");
}

void TreeListPanel::FollowFocusRow() {
  const int r = grid.GetFocusCell().row;
  // With the focus on the heading or outside the rows, the name and preview keep showing the last
  // tree.
  if (r < 1 || r >= grid.GetRowCount()) return;
  const CString path = grid.GetItemText(r, 1);
  name.SetWindowText(path);
  ShowTreePreview(path);
}

bool TreeListPanel::SaveTreeList() {
  // Only the heading row is left, so there is nothing to store; the focus goes to the name box.
  if (grid.GetRowCount() < 2) {
    name.SetFocus();
    return false;
  }
  // Every row is checked before anything is stored, so a refusal leaves the stored list as it was.
  CStringArray files, crowns, spacings;
  for (int r = 1; r < grid.GetRowCount(); ++r) {
    CString cells[3];
    for (int col = 1; col <= 3; ++col) {
      cells[col - 1] = grid.GetItemText(r, col);
      cells[col - 1].Trim();
      const bool empty = cells[col - 1].IsEmpty();
      // A crown or spacing of no size plants nothing or never ends its row.
      if (empty || (col > 1 && Number(cells[col - 1]) <= 0.0)) {
        // The focus goes to the first failing cell, so the user sees which entry was refused.
        grid.SetFocusCell(r, col);
        return false;
      }
    }
    files.Add(cells[0]);
    crowns.Add(cells[1]);
    spacings.Add(cells[2]);
  }
  CDocData& settings = RoadDocData();
  // The three lists have one entry per row, so equal indexes mean the same tree. The block names
  // come from rowBlockNames, which the row edits kept in the same order.
  settings.m_treeFiles.Copy(files);
  settings.m_treeCrowns.Copy(crowns);
  settings.m_treeSpacings.Copy(spacings);
  settings.m_treeBlockNames.Copy(rowBlockNames);
  // The setback and offset are stored as typed, and only after every row has passed.
  setback.GetWindowText(settings.m_strTreeSetback);
  offset.GetWindowText(settings.m_strTreeOffset);
  return true;
}
