/*
 * Edits the grid by moving cell texts and changing the row and column counts. Inserting enlarges
 * the grid first and then shifts texts into the new space; deleting shifts texts over the removed
 * line first and then cuts off the last one. Counts include the header, so a grid of 2 by 2 has
 * one data cell.
 */
#include "tools/frame/TableGrid.h"

namespace {

void MoveText(CGridCtrl& grid, int fromRow, int fromCol, int toRow, int toCol) {
  grid.SetItemText(toRow, toCol, grid.GetItemText(fromRow, fromCol));
  grid.SetItemText(fromRow, fromCol, L"");
}

}  // namespace

void ResetTableGrid(CGridCtrl& grid) {
  grid.DeleteAllItems();
  grid.SetTextColor(RGB(0, 0, 255));
  grid.SetTextBkColor(RGB(255, 255, 255));
  grid.SetBkColor(RGB(0, 128, 128));
  grid.SetEditable(TRUE);
  grid.SetRowCount(2);
  grid.SetColumnCount(2);
  grid.SetFixedColumnCount(1);
  grid.SetFixedRowCount(1);
  grid.SetRowHeight(0, 10);
  grid.SetRowHeight(1, 20);
  grid.SetColumnWidth(0, 10);
  grid.SetColumnWidth(1, 60);
}

bool InsertTableColumn(CGridCtrl& grid, int k) {
  const int rows = grid.GetRowCount(), cols = grid.GetColumnCount();
  if (k < 1 || k > cols) return false;
  grid.SetColumnCount(cols + 1);
  // Runs from the last column down so that each target has already been vacated. With 4 columns
  // and k = 2, column 3 moves to 4, then 2 to 3, leaving 2 empty. With k equal to the old count
  // nothing moves.
  for (int i = 1; i < rows; ++i)
    for (int j = cols - 1; j >= k; --j) MoveText(grid, i, j, i, j + 1);
  return true;
}

bool InsertTableRow(CGridCtrl& grid, int k) {
  const int rows = grid.GetRowCount(), cols = grid.GetColumnCount();
  if (k < 1 || k > rows) return false;
  grid.SetRowCount(rows + 1);
  // Bottom row first, for the same reason: going down from k would overwrite texts not yet moved.
  for (int i = rows - 1; i >= k; --i)
    for (int j = 1; j < cols; ++j) MoveText(grid, i, j, i + 1, j);
  return true;
}

bool DeleteTableColumn(CGridCtrl& grid, int k) {
  const int rows = grid.GetRowCount(), cols = grid.GetColumnCount();
  if (k < 0 || k >= cols) return false;
  // Here the order is ascending, as each text must be read before its own cell is overwritten.
  // Deleting the last column copies nothing.
  for (int i = 1; i < rows; ++i)
    for (int j = k; j < cols - 1; ++j) grid.SetItemText(i, j, grid.GetItemText(i, j + 1));
  grid.SetColumnCount(cols - 1);
  return true;
}

bool DeleteTableRow(CGridCtrl& grid, int k) {
  const int rows = grid.GetRowCount(), cols = grid.GetColumnCount();
  if (k < 0 || k >= rows) return false;
  for (int i = k; i < rows - 1; ++i)
    for (int j = 1; j < cols; ++j) grid.SetItemText(i, j, grid.GetItemText(i + 1, j));
  grid.SetRowCount(rows - 1);
  return true;
}

// Cell (i, j) lands at index (i − 1) × (C − 1) + j − 1: with C = 3, cell (2, 1) is at 2.
void CollectTableCells(const CGridCtrl& grid, CStringArray& cells) {
  cells.RemoveAll();
  for (int i = 1; i < grid.GetRowCount(); ++i)
    for (int j = 1; j < grid.GetColumnCount(); ++j) {
      CString text = grid.GetItemText(i, j);
      text.Trim();
      cells.Add(text);
    }
}

void FillTableFromList(CGridCtrl& grid, int rows, int columns, CStringArray& cells) {
  grid.SetRowCount(rows + 1);
  grid.SetColumnCount(columns + 1);
  for (int r = 1; r <= rows; ++r) grid.SetRowHeight(r, 20);
  for (int c = 1; c <= columns; ++c) grid.SetColumnWidth(c, 100);
  INT_PTR used = 0;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      // Six cells and a list of four leave the last two cells empty and used at 4; a longer list
      // keeps its remainder.
      const bool left = used < cells.GetSize();
      grid.SetItemText(r, c, left ? cells[used] : CString());
      used += left ? 1 : 0;
    }
  // The list loses what it gave in one step, so that a large import stays linear.
  cells.RemoveAt(0, used);
  grid.Refresh();
}
