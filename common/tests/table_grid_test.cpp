// The table dialogs' grid operations on a grid of known texts, and the sizes of the drawn table.
#include <gtest/gtest.h>

#include <vector>

#include "common/table_grid.h"
#include "testing/grid_rows.h"

namespace {

TEST(InsertRowBelowFocus, EmptyRowBelowTheFocusedRow) {
  struct Case {
    int focus;
    GridRows after;
  };
  const Case cases[] = {
      {1, {{L"h"}, {L"a"}, {L""}, {L"b"}}},
      {2, {{L"h"}, {L"a"}, {L"b"}, {L""}}},
      {-1, {{L"h"}, {L"a"}, {L"b"}}},
  };
  for (const Case& c : cases) {
    CGridCtrl grid;
    LoadGrid(grid, {{L"h"}, {L"a"}, {L"b"}});
    grid.SetFocusCell(c.focus, c.focus < 0 ? -1 : 0);
    InsertRowBelowFocus(grid);
    EXPECT_EQ(GridTexts(grid), c.after) << c.focus;
  }
}

TEST(DeleteFocusRow, TheTitleRowStaysWhenBodyRowsStartAtOne) {
  struct Case {
    int focus;
    int firstBodyRow;
    GridRows after;
  };
  const Case cases[] = {
      {1, 1, {{L"h"}, {L"b"}}},
      {2, 1, {{L"h"}, {L"a"}}},
      {0, 1, {{L"h"}, {L"a"}, {L"b"}}},
      {0, 0, {{L"a"}, {L"b"}}},
      {-1, 0, {{L"h"}, {L"a"}, {L"b"}}},
  };
  for (const Case& c : cases) {
    CGridCtrl grid;
    LoadGrid(grid, {{L"h"}, {L"a"}, {L"b"}});
    grid.SetFocusCell(c.focus, c.focus < 0 ? -1 : 0);
    DeleteFocusRow(grid, c.firstBodyRow);
    EXPECT_EQ(GridTexts(grid), c.after) << c.focus;
  }
}

TEST(ScaledTableTextHeight, MillimetreDrawingsScaleSmallHeights) {
  const struct {
    int stored, unitFlag;
    double h;
  } cases[] = {{5, 0, 5}, {5, 1, 5000}, {150, 1, 150}, {99, 1, 99000}, {150, 0, 150}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ScaledTableTextHeight(c.stored, c.unitFlag), c.h);
}

TEST(TableSizes, ColumnWidthsAndRowHeights) {
  CGridCtrl grid;
  grid.SetColumnCount(2);
  grid.SetColumnWidth(0, 120);
  grid.SetColumnWidth(1, 50);
  const AcArray<double> by18 = TableColumnWidths(grid, 5, 18);
  EXPECT_DOUBLE_EQ(by18[0], 60);
  EXPECT_DOUBLE_EQ(by18[1], 25);
  EXPECT_DOUBLE_EQ(TableColumnWidths(grid, 5, 15)[0], 72);
  const AcArray<double> heights = TableRowHeights(1, 2.4, 2, 5);
  ASSERT_EQ(heights.length(), 3);
  EXPECT_DOUBLE_EQ(heights[0], 12);
  EXPECT_DOUBLE_EQ(heights[1], 9);
  EXPECT_DOUBLE_EQ(heights[2], 9);
}

}  // namespace
