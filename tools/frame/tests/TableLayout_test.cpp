/*
 * Checks how a table's drawn sizes follow from the text height and the grid's pixels.
 * TableTextHeight settles the height for the drawing's unit, and its result feeds the row and
 * column functions.
 */
#include "tools/frame/TableLayout.h"

#include <gtest/gtest.h>

namespace {

// Text height 5 in metres: u = 10, a 20-pixel row 10 × 20 / 18, a 60-pixel column 60 × 10 / 15 = 40.
TEST(TableLayout, SizesFollowTheGridPixels) {
  struct Case {
    double height;
    int unitFlag;
    double textHeight, row, column;
  };
  // With flag 1, 99.5 is taken times 1000 but 100 stays as it is. For 99.5 this gives u = 2 *
  // 99500 = 199000 and a column of 60 * 199000 / 15 = 796000.
  const Case cases[] = {
      {5, 0, 5, 10.0 * 20 / 18, 40},
      {5, 1, 5000, 10000.0 * 20 / 18, 40000},
      {100, 1, 100, 200.0 * 20 / 18, 800},
      {99.5, 1, 99500, 199000.0 * 20 / 18, 796000},
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const double h = TableTextHeight(c.height, c.unitFlag);
    EXPECT_DOUBLE_EQ(h, c.textHeight);
    const AcArray<double> rows = TableRowHeights({20}, h), columns = TableColumnWidths({60}, h);
    EXPECT_DOUBLE_EQ(rows[0], c.row);
    EXPECT_DOUBLE_EQ(columns[0], c.column);
  }
}

// An imported grid: rows of 20 pixels, columns of 100.
TEST(TableLayout, ImportedGridSizes) {
  const AcArray<double> rows = TableRowHeights({20, 20}, 5), columns = TableColumnWidths({100}, 5);
  EXPECT_DOUBLE_EQ(rows[1], 2 * 5 * 20 / 18.0);
  EXPECT_DOUBLE_EQ(columns[0], 100 * 2 * 5 / 15.0);
}

}  // namespace
