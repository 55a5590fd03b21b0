// The land tables' grid operations on a grid of known texts, and the sizes of the drawn table.
#include <gtest/gtest.h>

#include <vector>

#include "plots/tables/LandTableGrid.h"

namespace {

using Rows = std::vector<std::vector<CString>>;

void Load(CGridCtrl& grid, const Rows& rows) {
  grid.SetRowCount(static_cast<int>(rows.size()));
  grid.SetColumnCount(rows.empty() ? 0 : static_cast<int>(rows[0].size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) grid.SetItemText(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
}

Rows Texts(const CGridCtrl& grid) {
  Rows rows(static_cast<size_t>(grid.GetRowCount()));
  for (int r = 0; r < grid.GetRowCount(); ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c) rows[static_cast<size_t>(r)].push_back(grid.GetItemText(r, c));
  return rows;
}

TEST(FillLandTableGrid, RowByRowFromTheFrontAndSurplusConsumed) {
  CGridCtrl grid;
  Load(grid, {{L"t1", L"t2"}, {L"", L""}, {L"", L""}});
  CStringArray cells;
  for (const wchar_t* text : {L"a", L"b", L"c", L"d", L"e", L"f", L"g"}) cells.Add(text);
  FillLandTableGrid(grid, 1, cells);
  EXPECT_EQ(Texts(grid), (Rows{{L"t1", L"t2"}, {L"a", L"b"}, {L"c", L"d"}}));
  EXPECT_EQ(cells.GetSize(), 0);
  cells.Add(L"x");
  Load(grid, {{L"", L""}, {L"", L""}});
  FillLandTableGrid(grid, 0, cells);
  EXPECT_EQ(Texts(grid), (Rows{{L"x", L""}, {L"", L""}}));
}

TEST(ReadLandTableCells, SpacesAndTabsCutFromBothEndsOrTheEndOnly) {
  CGridCtrl grid;
  Load(grid, {{L"  \t甲\t ", L"    非市属"}});
  CStringArray cells;
  ReadLandTableCells(grid, true, cells);
  EXPECT_EQ(cells[0], L"甲");
  EXPECT_EQ(cells[1], L"非市属");
  ReadLandTableCells(grid, false, cells);
  EXPECT_EQ(cells[0], L"  \t甲");
  EXPECT_EQ(cells[1], L"    非市属");
}

TEST(InsertRowBelowFocus, EmptyRowBelowTheFocusedRow) {
  struct Case {
    int focus;
    Rows after;
  };
  const Case cases[] = {
      {1, {{L"h"}, {L"a"}, {L""}, {L"b"}}},
      {2, {{L"h"}, {L"a"}, {L"b"}, {L""}}},
      {-1, {{L"h"}, {L"a"}, {L"b"}}},
  };
  for (const Case& c : cases) {
    CGridCtrl grid;
    Load(grid, {{L"h"}, {L"a"}, {L"b"}});
    grid.SetFocusCell(c.focus, c.focus < 0 ? -1 : 0);
    InsertRowBelowFocus(grid);
    EXPECT_EQ(Texts(grid), c.after) << c.focus;
  }
}

TEST(DeleteFocusRow, TheTitleRowStaysWhenBodyRowsStartAtOne) {
  struct Case {
    int focus;
    int firstBodyRow;
    Rows after;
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
    Load(grid, {{L"h"}, {L"a"}, {L"b"}});
    grid.SetFocusCell(c.focus, c.focus < 0 ? -1 : 0);
    DeleteFocusRow(grid, c.firstBodyRow);
    EXPECT_EQ(Texts(grid), c.after) << c.focus;
  }
}

TEST(FillShareColumn, SharesOfTheCountedTotal) {
  CGridCtrl grid;
  Load(grid, {{L"h", L""}, {L"-1", L"0.00"}, {L"3", L"0.00"}, {L"x", L"keep"}});
  FillShareColumn(grid, 1, 2, 0, 1);
  EXPECT_EQ(Texts(grid), (Rows{{L"h", L""}, {L"-1", L"25.00"}, {L"3", L"75.00"}, {L"x", L"keep"}}));
  Load(grid, {{L"2", L""}, {L"2", L""}, {L"1", L""}});
  const std::vector<bool> counted = {true, true, false};
  FillShareColumn(grid, 0, 2, 0, 1, &counted);
  EXPECT_EQ(Texts(grid), (Rows{{L"2", L"50.00"}, {L"2", L"50.00"}, {L"1", L"25.00"}}));
  Load(grid, {{L"0", L"0.00"}});
  FillShareColumn(grid, 0, 0, 0, 1);
  EXPECT_EQ(grid.GetItemText(0, 1), L"0.00");
}

TEST(FillPerCapitaColumn, AreaOverTheEnteredPopulationSkippingTheTotal) {
  struct Case {
    double population;
    CString perCapita;
  };
  const Case cases[] = {{1000, L"20.00"}, {0.5, L"0.00"}, {-20, L"0.00"}};
  for (const Case& c : cases) {
    CGridCtrl grid;
    Load(grid, {{L"代号", L"用地名称", L"面积", L"人均"}, {L"R", L"居住用地", L"2.0000", L"9"},
                {L"", L"城市建设用地合计", L"2.0000", L"7.00"}});
    FillPerCapitaColumn(grid, 1, 2, 3, c.population, L"合计");
    EXPECT_EQ(grid.GetItemText(1, 3), c.perCapita) << c.population;
    EXPECT_EQ(grid.GetItemText(2, 3), L"7.00");
    EXPECT_EQ(grid.GetItemText(0, 3), L"人均");
  }
}

TEST(ScaledTableTextHeight, MillimetreDrawingsScaleSmallHeights) {
  const struct {
    int stored, unitFlag;
    double h;
  } cases[] = {{5, 0, 5}, {5, 1, 5000}, {150, 1, 150}, {99, 1, 99000}, {150, 0, 150}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ScaledTableTextHeight(c.stored, c.unitFlag), c.h);
}

TEST(LandTableSizes, ColumnWidthsAndRowHeights) {
  CGridCtrl grid;
  grid.SetColumnCount(2);
  grid.SetColumnWidth(0, 120);
  grid.SetColumnWidth(1, 50);
  const AcArray<double> by18 = LandTableColumnWidths(grid, 5, 18);
  EXPECT_DOUBLE_EQ(by18[0], 60);
  EXPECT_DOUBLE_EQ(by18[1], 25);
  EXPECT_DOUBLE_EQ(LandTableColumnWidths(grid, 5, 15)[0], 72);
  const AcArray<double> heights = LandTableRowHeights(1, 2.4, 2, 5);
  ASSERT_EQ(heights.length(), 3);
  EXPECT_DOUBLE_EQ(heights[0], 12);
  EXPECT_DOUBLE_EQ(heights[1], 9);
  EXPECT_DOUBLE_EQ(heights[2], 9);
}

}  // namespace
