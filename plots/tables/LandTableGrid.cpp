#include "plots/tables/LandTableGrid.h"

#include <cmath>
#include <cwchar>

#include "common/drawing_scale.h"
#include "plots/tables/LandTableFigures.h"

namespace {

double CellValue(const CGridCtrl& grid, int row, int column) {
  return std::wcstod(grid.GetItemText(row, column).GetString(), nullptr);
}

void CopyRow(CGridCtrl& grid, int from, int to) {
  for (int c = 0; c < grid.GetColumnCount(); ++c) grid.SetItemText(to, c, grid.GetItemText(from, c));
}

}  // namespace

void StyleLandTableGrid(CGridCtrl& grid) {
  grid.SetTextColor(RGB(0, 0, 255));
  grid.SetTextBkColor(RGB(255, 255, 255));
  grid.SetBkColor(RGB(0, 128, 128));
  grid.SetEditable(TRUE);
}

void FillLandTableGrid(CGridCtrl& grid, int firstRow, CStringArray& cells) {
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

void InsertRowBelowFocus(CGridCtrl& grid) {
  const int r = grid.GetFocusCell().row;
  const int count = grid.GetRowCount();
  if (r >= 0 && r < count) {
    grid.SetRowCount(count + 1);
    for (int row = count; row > r + 1; --row) CopyRow(grid, row - 1, row);
    for (int c = 0; c < grid.GetColumnCount(); ++c) grid.SetItemText(r + 1, c, L"");
  }
  grid.Refresh();
}

void DeleteFocusRow(CGridCtrl& grid, int firstBodyRow) {
  const int r = grid.GetFocusCell().row;
  const int count = grid.GetRowCount();
  if (r >= firstBodyRow && r < count) {
    for (int row = r; row < count - 1; ++row) CopyRow(grid, row + 1, row);
    grid.SetRowCount(count - 1);
  }
  grid.Refresh();
}

void FillShareColumn(CGridCtrl& grid, int first, int last, int valueColumn, int shareColumn,
                     const std::vector<bool>* counted) {
  double total = 0.0;
  for (int r = first; r <= last; ++r) {
    const size_t k = static_cast<size_t>(r - first);
    if (!counted || (k < counted->size() && (*counted)[k])) total += std::fabs(CellValue(grid, r, valueColumn));
  }
  if (total <= 1e-9) return;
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

double ScaledTableTextHeight(int storedHeight, int unitFlag) {
  double h = storedHeight;
  if (unitFlag != 0 && h < 100) h *= 1000;
  return h;
}

double LandTableTextHeight() {
  int stored = 5;
  GetScaleTextHeight(stored);
  int scale = 0;
  int unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  return ScaledTableTextHeight(stored, unitFlag);
}

AcArray<double> LandTableColumnWidths(const CGridCtrl& grid, double h, double divisor) {
  AcArray<double> widths;
  for (int c = 0; c < grid.GetColumnCount(); ++c) widths.append(std::fabs(grid.GetColumnWidth(c) * 1.8 * h / divisor));
  return widths;
}

AcArray<double> LandTableRowHeights(int headRows, double headFactor, int bodyRows, double h) {
  AcArray<double> heights;
  for (int r = 0; r < headRows; ++r) heights.append(headFactor * h);
  for (int r = 0; r < bodyRows; ++r) heights.append(1.8 * h);
  return heights;
}
