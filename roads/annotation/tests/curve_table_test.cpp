/*
 * Checks the text side of the curve table: the order of the labels, the cell cut from an element's
 * text and the cells of one table row. The cases work on plain strings and need no drawing.
 */
#include "roads/annotation/CurveTable.h"

#include <gtest/gtest.h>

#include "common/word_table_export.h"
#include "roads/annotation/RoadTableOutput.h"

namespace {

CStringArray Strings(std::initializer_list<const wchar_t*> texts) {
  CStringArray out;
  for (const wchar_t* text : texts) out.Add(text);
  return out;
}

TEST(CurveTable, LabelsSortAsTextCaseSensitively) {
  CStringArray labels = Strings({L"JD2", L"JD10", L"jd3", L"JD1", L"ZD7"});
  SortCurveLabels(labels);
  // Upper case sorts before lower case; 10 before 2.
  const CStringArray expected = Strings({L"JD1", L"JD10", L"JD2", L"ZD7", L"jd3"});
  ASSERT_EQ(labels.GetSize(), expected.GetSize());
  for (INT_PTR k = 0; k < labels.GetSize(); ++k) EXPECT_EQ(labels[k], expected[k]) << k;
}

TEST(CurveTable, ElementCellsAreWhatFollowsTheFirstEquals) {
  // Only the first equals sign cuts, the space after it is kept, and a text without one is taken
  // whole.
  const struct {
    const wchar_t* text;
    const wchar_t* cell;
  } cases[] = {{L"R= 50.00", L" 50.00"}, {L"α= 90d0'0\"", L" 90d0'0\""}, {L"T=a=b", L"a=b"}, {L"157.08", L"157.08"},
               {L"", L""}};
  for (const auto& c : cases) EXPECT_EQ(CurveElementCell(c.text), CString(c.cell)) << c.text;
}

TEST(CurveTable, TableRowsArePaddedPastTheEndOfTheCells) {
  const CStringArray cells = Strings({L"a", L"b", L"c", L"d", L"e"});
  CStringArray row;
  // Row 1 of three columns starts at cell 3, so it gets d, e and one empty cell.
  GetTableRowCells(1, 3, cells, row);
  ASSERT_EQ(row.GetSize(), 3);
  EXPECT_EQ(row[0], CString(L"d"));
  EXPECT_EQ(row[1], CString(L"e"));
  EXPECT_EQ(row[2], CString(L""));
  // Row 4 would start at cell 12, past all five; the reused array must not keep its old texts.
  GetTableRowCells(4, 3, cells, row);
  EXPECT_EQ(row[0], CString(L""));
}

}  // namespace
