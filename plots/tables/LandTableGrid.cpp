/*
 * Moves cell text between lists and a grid and derives columns from it. The grid's own text is the
 * data: numbers are parsed from the cells on each call, so the value columns must be filled before
 * the share or per-person columns are computed.
 */
#include "plots/tables/LandTableGrid.h"

#include <cmath>
#include <cwchar>

#include "plots/tables/LandTableFigures.h"

namespace {

double CellValue(const CGridCtrl& grid, int row, int column) {
  return std::wcstod(grid.GetItemText(row, column).GetString(), nullptr);
}

}  // namespace

void FillLandTableGrid(CGridCtrl& grid, int firstRow, CStringArray& cells) {
  // Cells are taken only in the inner loop, so the grid must have its columns before this call.
  // With 4 columns, 6 cells fill one row and half of the next, whose last two cells become empty.
  for (int row = firstRow; cells.GetSize() > 0; ++row)
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
      const CString text = cells.GetSize() > 0 ? cells[0] : CString();
      if (cells.GetSize() > 0) cells.RemoveAt(0);
      if (row < grid.GetRowCount()) grid.SetItemText(row, c, text);
    }
}

void ReadLandTableCells(const CGridCtrl& grid, bool trimLeading, CStringArray& cells) {
  cells.RemoveAll();
  for (int r = 0; r < grid.GetRowCount(); ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
      CString text = grid.GetItemText(r, c);
      text.TrimRight(L" \t");
      if (trimLeading) text.TrimLeft(L" \t");
      cells.Add(text);
    }
}

void FillShareColumn(CGridCtrl& grid, int first, int last, int valueColumn, int shareColumn,
                     const std::vector<bool>* counted) {
  double total = 0.0;
  for (int r = first; r <= last; ++r) {
    const size_t k = static_cast<size_t>(r - first);
    // A row beyond the end of the flags is not counted.
    if (!counted || (k < counted->size() && (*counted)[k])) total += std::fabs(CellValue(grid, r, valueColumn));
  }
  if (total <= 1e-9) return;
  // Uncounted rows get a share as well: counted rows of 30 and 10 give 75.00 and 25.00, and an
  // uncounted subtotal of 40 gives 100.00.
  for (int r = first; r <= last; ++r)
    grid.SetItemText(r, shareColumn, FormatFigure(L"%0.2f", std::fabs(CellValue(grid, r, valueColumn)) * 100 / total));
}

void FillPerCapitaColumn(CGridCtrl& grid, int first, int areaColumn, int perCapitaColumn, double p,
                         const wchar_t* skipName) {
  for (int r = first; r < grid.GetRowCount(); ++r) {
    if (skipName && grid.GetItemText(r, 1).Find(skipName) != -1) continue;
    grid.SetItemText(r, perCapitaColumn,
                     p < 1.0 ? CString(L"0.00") : FormatFigure(L"%0.2f", CellValue(grid, r, areaColumn) * 10000 / p));
  }
  grid.Refresh();
}

