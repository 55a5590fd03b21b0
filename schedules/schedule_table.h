#pragma once
// The schedule table as the schedule dialogs draw and export it: the cell texts in the order the table fills them,
// the column widths and row heights, the points of the legend symbols, and the rows handed to Word. Pure
// functions over the grid's texts.
#include <optional>
#include <vector>

#include "ge/arrays.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

// The two schedules: the tree schedule (序号, 树块, 树名, ...; a legend symbol per row) and the nursery-stock
// schedule (序号, 树名, 规格, ...).
enum class ScheduleKind { Trees, Nursery };

// The grid's texts, row by row, the header row first.
using ScheduleGridRows = std::vector<std::vector<CString>>;

// The cell texts row-major for CArxDrawTable, in the one-column or the two-column layout.
CStringArray BuildTableCells(const ScheduleGridRows& rows, ScheduleKind kind, bool twoColumns);

struct ScheduleTableSize {
  AcArray<double> widths;
  AcArray<double> heights;
};
// Rows 2.5 h high (the header line and one line per row, or per two rows in the two-column layout); a column as
// wide as its grid column's pixels × h × k / 18, k = 0.8 for column 1 and 1.5 for the others, listed twice in the
// two-column layout.
ScheduleTableSize ComputeTableSize(const std::vector<int>& columnPixels, int gridRows, double h, bool twoColumns);

// The middle of column 1 of each table line below the header, from the table's top-left corner `base`; in the
// two-column layout the left series, then the right one, whose x is moved by the widths of the first half
// (`gridColumns` of them).
void ComputeLegendPoints(const AcGePoint3d& base, const AcArray<double>& heights, const AcArray<double>& widths,
                         int gridColumns, bool twoColumns, AcGePoint3dArray& points);

// The scale that makes a symbol four fifths of a row high: 0.8 × row height / extent height. A symbol without
// height (all on one horizontal line) is measured by its width instead; one without any size has none.
std::optional<double> LegendScale(double rowHeight, double extentHeight, double extentWidth);

// The `columns` cells of row k of a flat row-major list, "" where the list ends.
void GetRowData(int k, const CStringArray& cells, int columns, CStringArray& row);
