// The land tables' own grid operations on a grid of known texts.
#include <gtest/gtest.h>

#include <vector>

#include "plots/tables/LandTableGrid.h"
#include "testing/grid_rows.h"

namespace {

TEST(FillLandTableGrid, RowByRowFromTheFrontAndSurplusConsumed) {
  CGridCtrl grid;
  LoadGrid(grid, {{L"t1", L"t2"}, {L"", L""}, {L"", L""}});
  CStringArray cells;
  for (const wchar_t* text : {L"a", L"b", L"c", L"d", L"e", L"f", L"g"}) cells.Add(text);
  // Filling starts at row 1, so the titles stay. Four cells take a to d; e, f and g find no place
  // but are removed from the array as well.
  FillLandTableGrid(grid, 1, cells);
  EXPECT_EQ(GridTexts(grid), (GridRows{{L"t1", L"t2"}, {L"a", L"b"}, {L"c", L"d"}}));
  EXPECT_EQ(cells.GetSize(), 0);
  cells.Add(L"x");
  LoadGrid(grid, {{L"", L""}, {L"", L""}});
  // The opposite case: one text for four cells fills the first and leaves the others as they were.
  FillLandTableGrid(grid, 0, cells);
  EXPECT_EQ(GridTexts(grid), (GridRows{{L"x", L""}, {L"", L""}}));
}

TEST(ReadLandTableCells, SpacesAndTabsCutFromBothEndsOrTheEndOnly) {
  CGridCtrl grid;
  LoadGrid(grid, {{L"  \t甲\t ", L"    非市属"}});
  CStringArray cells;
  ReadLandTableCells(grid, true, cells);
  EXPECT_EQ(cells[0], L"甲");
  EXPECT_EQ(cells[1], L"非市属");
  // Cutting at the end only keeps the indentation that marks a subclass. The indexes start at 0
  // again, so the second call replaces the first result.
  ReadLandTableCells(grid, false, cells);
  EXPECT_EQ(cells[0], L"  \t甲");
  EXPECT_EQ(cells[1], L"    非市属");
}

TEST(FillShareColumn, SharesOfTheCountedTotal) {
  CGridCtrl grid;
  LoadGrid(grid, {{L"h", L""}, {L"-1", L"0.00"}, {L"3", L"0.00"}, {L"x", L"keep"}});
  // Rows 1 to 2 are covered, with areas in column 0 and shares in column 1. Magnitudes count: 1 +
  // 3 = 4 gives 25 and 75, and row 3 is out of range.
  FillShareColumn(grid, 1, 2, 0, 1);
  EXPECT_EQ(GridTexts(grid), (GridRows{{L"h", L""}, {L"-1", L"25.00"}, {L"3", L"75.00"}, {L"x", L"keep"}}));
  LoadGrid(grid, {{L"2", L""}, {L"2", L""}, {L"1", L""}});
  // Only the flagged rows form the total, 2 + 2 = 4, yet the unflagged row still gets its share of
  // it, 1 / 4.
  const std::vector<bool> counted = {true, true, false};
  FillShareColumn(grid, 0, 2, 0, 1, &counted);
  EXPECT_EQ(GridTexts(grid), (GridRows{{L"2", L"50.00"}, {L"2", L"50.00"}, {L"1", L"25.00"}}));
  LoadGrid(grid, {{L"0", L"0.00"}});
  // A total of 0 leaves the cell alone rather than dividing by it.
  FillShareColumn(grid, 0, 0, 0, 1);
  EXPECT_EQ(grid.GetItemText(0, 1), L"0.00");
}

TEST(FillPerCapitaColumn, AreaOverTheEnteredPopulationSkippingTheTotal) {
  struct Case {
    double population;
    CString perCapita;
  };
  // 2 ha over 1000 people is 20000 / 1000 = 20.00. A population of 0.5 is not used as a divisor,
  // which would give 40000, but yields 0.00 like a negative one.
  const Case cases[] = {{1000, L"20.00"}, {0.5, L"0.00"}, {-20, L"0.00"}};
  for (const Case& c : cases) {
    CGridCtrl grid;
    LoadGrid(grid, {{L"代号", L"用地名称", L"面积", L"人均"}, {L"R", L"居住用地", L"2.0000", L"9"},
                {L"", L"城市建设用地合计", L"2.0000", L"7.00"}});
    // The row whose name contains 合计 is skipped and keeps its own figure.
    FillPerCapitaColumn(grid, 1, 2, 3, c.population, L"合计");
    EXPECT_EQ(grid.GetItemText(1, 3), c.perCapita) << c.population;
    EXPECT_EQ(grid.GetItemText(2, 3), L"7.00");
    EXPECT_EQ(grid.GetItemText(0, 3), L"人均");
  }
}

}  // namespace
