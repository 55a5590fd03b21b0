/*
 * Runs ExcelSheetCells on small in-memory sheets and checks the size of the block it finds and the
 * texts it returns. Read stands in for the spreadsheet with a callback that looks cells up by row
 * and column, both counted from 1.
 */
#include "tools/frame/ExcelSheetCells.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using Sheet = std::map<std::pair<int, int>, const wchar_t*>;

struct Block {
  int R, C;
  CStringArray cells;
};

Block Read(const Sheet& sheet) {
  Block block{};
  ExcelSheetCells(
      [&](int row, int column) {
        auto it = sheet.find({row, column});
        return it == sheet.end() ? CString() : CString(it->second);
      },
      block.R, block.C, block.cells);
  return block;
}

TEST(ExcelSheetCells, ExtentOfTheBlock) {
  struct Case {
    const char* what;
    Sheet sheet;
    int R, C;
  };
  // Rows 2 to 10 empty are nine, so row 11 still counts; rows 2 to 11 are ten, so the block ends
  // at row 1. An empty sheet still gives one cell.
  const Case cases[] = {
      {"empty sheet", {}, 1, 1},
      {"two by three", {{{1, 1}, L"a"}, {{2, 3}, L"b"}}, 2, 3},
      {"nine empty rows are crossed", {{{1, 1}, L"a"}, {{11, 1}, L"b"}}, 11, 1},
      {"ten empty rows end it", {{{1, 1}, L"a"}, {{12, 1}, L"b"}}, 1, 1},
      {"column 31 is left out", {{{1, 1}, L"a"}, {{1, 31}, L"b"}}, 1, 1},
      {"a column first used below row 15 is left out", {{{1, 1}, L"a"}, {{16, 2}, L"b"}}, 1, 1},
      {"blanks are empty", {{{1, 1}, L"a"}, {{1, 2}, L"  "}, {{2, 1}, L" "}}, 1, 1},
  };
  for (const Case& c : cases) {
    const Block block = Read(c.sheet);
    EXPECT_EQ(block.R, c.R) << c.what;
    EXPECT_EQ(block.C, c.C) << c.what;
    EXPECT_EQ(block.cells.GetSize(), c.R * c.C) << c.what;
  }
}

// Texts row by row, untrimmed, empty cells in their places.
TEST(ExcelSheetCells, TextsRowByRowAsTheyAre) {
  const Block block = Read({{{1, 1}, L" 名称"}, {{1, 2}, L"数量"}, {{2, 2}, L"3"}});
  ASSERT_EQ(block.cells.GetSize(), 4);
  EXPECT_EQ(block.cells[0], CString(L" 名称"));
  EXPECT_EQ(block.cells[1], CString(L"数量"));
  // Cell (2, 1) is not in the sheet but keeps its place, index (2 - 1) * 2 + (1 - 1) = 2.
  EXPECT_EQ(block.cells[2], CString(L""));
  EXPECT_EQ(block.cells[3], CString(L"3"));
}

}  // namespace
