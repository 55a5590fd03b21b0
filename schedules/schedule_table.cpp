/*
 * Flattens the grid's texts into table cells and works out the sizes, legend points and symbol
 * scale that go with them. The functions share no state but must agree on the layout: the
 * two-column table has 1 + rows / 2 lines, both where cells are listed and where heights are
 * counted.
 */
#include "schedules/schedule_table.h"

#include <cmath>

namespace {

constexpr double kRowHeightFactor = 2.5;

CString Trimmed(CString text) {
  text.Trim();
  return text;
}

// A data row as drawn: trimmed; the tree schedule's block names make way for the legend symbols.
void AddDataRow(const std::vector<CString>& row, ScheduleKind kind, CStringArray& cells) {
  for (size_t c = 0; c < row.size(); ++c) cells.Add(kind == ScheduleKind::Trees && c == 1 ? CString() : Trimmed(row[c]));
}

}  // namespace

CStringArray BuildTableCells(const ScheduleGridRows& rows, ScheduleKind kind, bool twoColumns) {
  CStringArray cells;
  if (rows.empty()) return cells;
  if (!twoColumns) {
    for (const CString& text : rows[0]) cells.Add(Trimmed(text));
    for (size_t r = 1; r < rows.size(); ++r) AddDataRow(rows[r], kind, cells);
    return cells;
  }
  for (int half = 0; half < 2; ++half)
    for (const CString& text : rows[0]) cells.Add(text);
  // The nursery rows run across the halves: rows 1 and 2 share the first line, 3 and 4 the next.
  if (kind == ScheduleKind::Nursery) {
    for (size_t r = 1; r < rows.size(); ++r) AddDataRow(rows[r], kind, cells);
    return cells;
  }
  // The tree schedule reads down the left half, then down the right one.
  const size_t lines = rows.size() / 2;
  // With 6 grid rows lines is 3: the left half takes rows 1 to 3, the right one rows 4 and 5. Just
  // the last line can lack a right half, so the list ends short without shifting any cell.
  for (size_t j = 1; j <= lines; ++j) {
    AddDataRow(rows[j], kind, cells);
    if (lines + j < rows.size()) AddDataRow(rows[lines + j], kind, cells);
  }
  return cells;
}

ScheduleTableSize ComputeTableSize(const std::vector<int>& columnPixels, int gridRows, double h, bool twoColumns) {
  ScheduleTableSize size;
  for (int half = 0; half < (twoColumns ? 2 : 1); ++half)
    for (size_t c = 0; c < columnPixels.size(); ++c) size.widths.append(columnPixels[c] * h * (c == 1 ? 0.8 : 1.5) / 18);
  const int lines = twoColumns ? 1 + gridRows / 2 : gridRows;
  for (int r = 0; r < lines; ++r) size.heights.append(kRowHeightFactor * h);
  return size;
}

void ComputeLegendPoints(const AcGePoint3d& base, const AcArray<double>& heights, const AcArray<double>& widths,
                         int gridColumns, bool twoColumns, AcGePoint3dArray& points) {
  points.setLogicalLength(0);
  if (heights.isEmpty() || widths.length() < 2) return;
  const double x = base.x + widths[0] + widths[1] / 2;
  double shift = 0;
  for (int c = 0; c < gridColumns && c < widths.length(); ++c) shift += widths[c];
  for (int half = 0; half < (twoColumns ? 2 : 1); ++half) {
    // Starts at the header's lower edge and steps half a row before and after each point: with
    // heights of 5 the points lie 7.5, 12.5, ... below base. Point k belongs to grid row k + 1 in
    // the tree schedule's reading order.
    double y = base.y - heights[0];
    for (int i = 1; i < heights.length(); ++i) {
      y -= heights[i] / 2;
      points.append(AcGePoint3d(x + half * shift, y, 0));
      y -= heights[i] / 2;
    }
  }
}

std::optional<double> LegendScale(double rowHeight, double extentHeight, double extentWidth) {
  const double size = std::fabs(extentHeight) > 1e-9 ? std::fabs(extentHeight) : std::fabs(extentWidth);
  if (size <= 1e-9) return std::nullopt;
  return 0.8 * rowHeight / size;
}

void GetRowData(int k, const CStringArray& cells, int columns, CStringArray& row) {
  row.RemoveAll();
  for (int c = 0; c < columns; ++c) {
    // Widened before multiplying, so that a large k does not overflow int on 64-bit builds.
    const INT_PTR at = static_cast<INT_PTR>(k) * columns + c;
    row.Add(at < cells.GetSize() ? cells[at] : CString());
  }
}
