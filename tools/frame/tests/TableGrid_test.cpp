/*
 * Checks the table editing functions on a real CGridCtrl, where row 0 and column 0 are headers and
 * the data starts at 1. Fill brings a grid to a known state, one function changes it, and
 * DataTexts reads the data back for comparison as a whole. The edits report by their result
 * whether they changed the grid. Collecting and filling go through a flat list of texts, row by
 * row.
 */
#include "tools/frame/TableGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::wstring>>;

// The grid's data texts, header row and column left out.
Rows DataTexts(const CGridCtrl& grid) {
  Rows rows;
  for (int i = 1; i < grid.GetRowCount(); ++i) {
    // A row is added before its columns are read, so a grid with only the header column gives
    // empty rows, not an empty result.
    rows.emplace_back();
    for (int j = 1; j < grid.GetColumnCount(); ++j) rows.back().push_back(grid.GetItemText(i, j).GetString());
  }
  return rows;
}

// A grid of the data texts given, on a reset grid.
void Fill(CGridCtrl& grid, const Rows& rows) {
  ResetTableGrid(grid);
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  // The first row sets the column count, so rows must not be empty and no later row may be longer
  // than the first.
  grid.SetColumnCount(static_cast<int>(rows[0].size()) + 1);
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 0; j < rows[i].size(); ++j)
      grid.SetItemText(static_cast<int>(i) + 1, static_cast<int>(j) + 1, rows[i][j].c_str());
}

TEST(TableGrid, ResetLeavesOneDataCellWithTheHeaderSizes) {
  CGridCtrl grid;
  // Starting from two by two data cells shows that the reset also shrinks the grid and clears old
  // texts.
  Fill(grid, {{L"a", L"b"}, {L"c", L"d"}});
  ResetTableGrid(grid);
  EXPECT_EQ(grid.GetRowCount(), 2);
  EXPECT_EQ(grid.GetColumnCount(), 2);
  EXPECT_EQ(grid.GetFixedRowCount(), 1);
  EXPECT_EQ(grid.GetFixedColumnCount(), 1);
  EXPECT_EQ(grid.GetRowHeight(0), 10);
  EXPECT_EQ(grid.GetRowHeight(1), 20);
  EXPECT_EQ(grid.GetColumnWidth(0), 10);
  EXPECT_EQ(grid.GetColumnWidth(1), 60);
  EXPECT_EQ(DataTexts(grid), (Rows{{L""}}));
  EXPECT_EQ(grid.GetTextColor(), RGB(0, 0, 255));
  EXPECT_EQ(grid.GetBkColor(), RGB(0, 128, 128));
}

// Columns 0 to 3, the focus in column 2: the texts of 2 and 3 move to 3 and 4; the widths stay by position.
TEST(TableGrid, InsertColumnMovesTextsNotWidths) {
  CGridCtrl grid;
  Fill(grid, {{L"a", L"b", L"c"}, {L"d", L"e", L"f"}});
  grid.SetColumnWidth(2, 90);
  ASSERT_TRUE(InsertTableColumn(grid, 2));
  EXPECT_EQ(DataTexts(grid), (Rows{{L"a", L"", L"b", L"c"}, {L"d", L"", L"e", L"f"}}));
  // Width 90 was set on column 2 and stays there, although its text "b" is now in column 3. Column
  // 4 is the one added at the end and has the default width.
  EXPECT_EQ(grid.GetColumnWidth(2), 90);
  EXPECT_EQ(grid.GetColumnWidth(4), grid.GetDefCellWidth());
}

TEST(TableGrid, InsertRowAndDeleteRowAndColumn) {
  struct Case {
    const char* what;
    // The four edits share this signature, so one table can drive them all.
    bool (*edit)(CGridCtrl&, int);
    int at;
    bool changed;
    Rows after;
  };
  // An insert goes before the given index. With two data rows the row count is 3, so index 3
  // appends below row 2 and 4 is refused; -1 stands for no focused cell. A delete needs an
  // existing index, so column 3 is refused. A refused edit must leave the texts as they were.
  const Case cases[] = {
      {"row above 1", InsertTableRow, 1, true, {{L"", L""}, {L"a", L"b"}, {L"c", L"d"}}},
      {"row below 2", InsertTableRow, 3, true, {{L"a", L"b"}, {L"c", L"d"}, {L"", L""}}},
      {"row past the end", InsertTableRow, 4, false, {{L"a", L"b"}, {L"c", L"d"}}},
      {"no focus", InsertTableColumn, -1, false, {{L"a", L"b"}, {L"c", L"d"}}},
      {"delete row 1", DeleteTableRow, 1, true, {{L"c", L"d"}}},
      {"delete column 2", DeleteTableColumn, 2, true, {{L"a"}, {L"c"}}},
      {"delete column 3", DeleteTableColumn, 3, false, {{L"a", L"b"}, {L"c", L"d"}}},
  };
  for (const Case& c : cases) {
    CGridCtrl grid;
    Fill(grid, {{L"a", L"b"}, {L"c", L"d"}});
    EXPECT_EQ(c.edit(grid, c.at), c.changed) << c.what;
    EXPECT_EQ(DataTexts(grid), c.after) << c.what;
  }
}

TEST(TableGrid, DeletingTheOnlyDataColumnLeavesTheHeaderColumn) {
  CGridCtrl grid;
  ResetTableGrid(grid);
  ASSERT_TRUE(DeleteTableColumn(grid, 1));
  EXPECT_EQ(grid.GetColumnCount(), 1);
  CStringArray cells;
  CollectTableCells(grid, cells);
  EXPECT_TRUE(cells.IsEmpty());
}

// Blank cells keep their places, trimmed to nothing.
TEST(TableGrid, CollectedTextsAreTrimmedRowByRow) {
  CGridCtrl grid;
  Fill(grid, {{L" 乔木 ", L"  "}, {L"", L"12"}});
  CStringArray cells;
  CollectTableCells(grid, cells);
  ASSERT_EQ(cells.GetSize(), 4);
  EXPECT_EQ(cells[0], CString(L"乔木"));
  EXPECT_EQ(cells[1], CString(L""));
  EXPECT_EQ(cells[2], CString(L""));
  EXPECT_EQ(cells[3], CString(L"12"));
}

// The list fills row by row and loses what it gave; a short list leaves empty cells, surplus stays in it.
TEST(TableGrid, FillFromListSizesAndConsumes) {
  struct Case {
    int rows, columns;
    std::vector<const wchar_t*> list;
    Rows grid;
    int left;
  };
  // Two by two from three texts leaves the fourth cell empty and the list used up. One by two
  // takes "a" and "b" and leaves one text. With no rows there is no cell to fill, so the list
  // keeps its text whatever the column count.
  const Case cases[] = {
      {2, 2, {L"a", L"b", L"c"}, {{L"a", L"b"}, {L"c", L""}}, 0},
      {1, 2, {L"a", L"b", L"c"}, {{L"a", L"b"}}, 1},
      {0, 3, {L"a"}, {}, 1},
  };
  for (const Case& c : cases) {
    CGridCtrl grid;
    // The old texts would show up in the comparison if the fill did not resize the grid and
    // overwrite them.
    Fill(grid, {{L"x", L"y", L"z"}});
    CStringArray cells;
    for (const wchar_t* text : c.list) cells.Add(text);
    FillTableFromList(grid, c.rows, c.columns, cells);
    EXPECT_EQ(DataTexts(grid), c.grid);
    EXPECT_EQ(cells.GetSize(), c.left);
    // Data rows and columns get fixed sizes here, while the header row and column keep their 10
    // pixels.
    for (int r = 1; r <= c.rows; ++r) EXPECT_EQ(grid.GetRowHeight(r), 20);
    for (int k = 1; k <= c.columns; ++k) EXPECT_EQ(grid.GetColumnWidth(k), 100);
    EXPECT_EQ(grid.GetRowHeight(0), 10);
    EXPECT_EQ(grid.GetColumnWidth(0), 10);
  }
}

}  // namespace
