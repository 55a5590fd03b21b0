/*
 * Measures the filled block of a sheet through the caller's cellText, columns first because the
 * row search looks only at those columns, then copies the block row by row.
 */
#include "tools/frame/ExcelSheetCells.h"

namespace {

constexpr int kColumnSearchRows = 15;
constexpr int kMaxColumns = 30;
constexpr int kMaxRows = 5000;
constexpr int kEmptyRowsThatEnd = 10;

bool IsBlank(CString text) { return text.Trim().IsEmpty(); }

}  // namespace

void ExcelSheetCells(const std::function<CString(int, int)>& cellText, int& R, int& C, CStringArray& cells) {
  C = 1;
  // A text in row 1, column 4 makes row 2 start at column 5, since only a wider row can change C.
  for (int row = 1; row <= kColumnSearchRows; ++row)
    for (int column = C + 1; column <= kMaxColumns; ++column)
      if (!IsBlank(cellText(row, column))) C = column;
  R = 1;
  int emptyRows = 0;
  // With texts in rows 1 and 12 only, rows 2 to 11 are ten empty ones and R stays 1.
  for (int row = 1; row <= kMaxRows && emptyRows < kEmptyRowsThatEnd; ++row) {
    bool filled = false;
    for (int column = 1; column <= C && !filled; ++column) filled = !IsBlank(cellText(row, column));
    if (filled) {
      R = row;
      emptyRows = 0;
    } else {
      ++emptyRows;
    }
  }
  cells.RemoveAll();
  cells.SetSize(static_cast<INT_PTR>(R) * C);
  INT_PTR next = 0;
  for (int row = 1; row <= R; ++row)
    for (int column = 1; column <= C; ++column) cells[next++] = cellText(row, column);
}
