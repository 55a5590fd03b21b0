/*
 * Styles a table dialog's grid, adds and removes rows at the focus, and derives the drawn table's
 * sizes. Row edits shift cell text from row to row; the size functions scale with the text height
 * they are given.
 */
#include "common/table_grid.h"

#include <cmath>

#include "common/drawing_scale.h"

namespace {

void CopyRow(CGridCtrl& grid, int from, int to) {
  for (int c = 0; c < grid.GetColumnCount(); ++c) grid.SetItemText(to, c, grid.GetItemText(from, c));
}

}  // namespace

void StyleTableGrid(CGridCtrl& grid) {
  grid.SetTextColor(RGB(0, 0, 255));
  grid.SetTextBkColor(RGB(255, 255, 255));
  grid.SetBkColor(RGB(0, 128, 128));
  grid.SetEditable(TRUE);
}

void InsertRowBelowFocus(CGridCtrl& grid) {
  const int r = grid.GetFocusCell().row;
  const int count = grid.GetRowCount();
  if (r >= 0 && r < count) {
    grid.SetRowCount(count + 1);
    // Bottom up, so that no row is overwritten before it is copied: with 4 rows and the focus on
    // 1, row 2 goes to 3 after 3 has gone to 4, and row 2 is then blanked.
    for (int row = count; row > r + 1; --row) CopyRow(grid, row - 1, row);
    for (int c = 0; c < grid.GetColumnCount(); ++c) grid.SetItemText(r + 1, c, L"");
  }
  grid.Refresh();
}

void DeleteFocusRow(CGridCtrl& grid, int firstBodyRow) {
  const int r = grid.GetFocusCell().row;
  const int count = grid.GetRowCount();
  if (r >= firstBodyRow && r < count) {
    // Top down for the same reason; the last row is left over and cut off afterwards.
    for (int row = r; row < count - 1; ++row) CopyRow(grid, row + 1, row);
    grid.SetRowCount(count - 1);
  }
  grid.Refresh();
}

double ScaledTableTextHeight(int storedHeight, int unitFlag) {
  double h = storedHeight;
  // With the flag set a stored 5 becomes 5000, while 350 stays 350.
  if (unitFlag != 0 && h < 100) h *= 1000;
  return h;
}

double TableTextHeight() {
  int stored = 5;
  GetScaleTextHeight(stored);
  int scale = 0;
  int unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  return ScaledTableTextHeight(stored, unitFlag);
}

AcArray<double> TableColumnWidths(const CGridCtrl& grid, double h, double divisor) {
  AcArray<double> widths;
  // A 100-pixel column with h 5 and divisor 10 becomes 100 * 1.8 * 5 / 10 = 90. The divisor must
  // not be 0.
  for (int c = 0; c < grid.GetColumnCount(); ++c) widths.append(std::fabs(grid.GetColumnWidth(c) * 1.8 * h / divisor));
  return widths;
}

AcArray<double> TableRowHeights(int headRows, double headFactor, int bodyRows, double h) {
  AcArray<double> heights;
  for (int r = 0; r < headRows; ++r) heights.append(headFactor * h);
  for (int r = 0; r < bodyRows; ++r) heights.append(1.8 * h);
  return heights;
}
