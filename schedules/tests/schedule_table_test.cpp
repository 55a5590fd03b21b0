/*
 * Pins down how a schedule grid becomes a drawn table: the cell texts in reading order, the row
 * heights and column widths, the points and scale of the legend symbols, and the padding of a
 * short row. Grid builds a small input with stray blanks in it, and TextsOf turns a CStringArray
 * into a vector that one EXPECT_EQ can compare whole. The layout tests take both the one-column
 * and the two-column form, because folding the table into halves changes the cell order and the
 * number of lines.
 */
#include "schedules/schedule_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::wstring>;

Texts TextsOf(const CStringArray& cells) {
  Texts out;
  for (INT_PTR k = 0; k < cells.GetSize(); ++k) out.push_back(cells[k].GetString());
  return out;
}

// A grid with the header and `dataRows` rows "k", " Bk ", "Tk", "k0" (block names padded to show the trimming).
ScheduleGridRows Grid(int dataRows) {
  ScheduleGridRows rows{{L"序号", L"树块", L" 树名", L"数量"}};
  for (int k = 1; k <= dataRows; ++k) {
    const std::wstring n = std::to_wstring(k);
    rows.push_back({CString(n.c_str()), CString((L" B" + n + L" ").c_str()), CString((L"T" + n).c_str()),
                    CString((n + L"0").c_str())});
  }
  return rows;
}

TEST(ScheduleTable, OneColumnTreeTableLeavesBlockNamesToTheSymbols) {
  // Three rows of four make 12 cells. The block name of each data row comes out blank, while the
  // header keeps its 树块.
  EXPECT_EQ(TextsOf(BuildTableCells(Grid(2), ScheduleKind::Trees, false)),
            (Texts{L"序号", L"树块", L"树名", L"数量", L"1", L"", L"T1", L"10", L"2", L"", L"T2", L"20"}));
}

TEST(ScheduleTable, OneColumnNurseryTableKeepsEveryCellTrimmed) {
  EXPECT_EQ(TextsOf(BuildTableCells(Grid(1), ScheduleKind::Nursery, false)),
            (Texts{L"序号", L"树块", L"树名", L"数量", L"1", L"B1", L"T1", L"10"}));
}

TEST(ScheduleTable, TwoColumnTreeTableReadsDownTheLeftHalfThenTheRight) {
  // Five data rows: rows 1 to 3 on the left, 4 and 5 on the right, the third line's right half empty.
  const Texts header{L"序号", L"树块", L" 树名", L"数量"};
  // The header is expected once per half and with the blank before 树名 kept, although the
  // one-column table trims it.
  Texts expected = header;
  expected.insert(expected.end(), header.begin(), header.end());
  // Line k pairs data row k with row k + 3. The last line has four cells, not eight: the list ends
  // after row 3 without blanks to fill it up.
  for (const Texts& line : {Texts{L"1", L"", L"T1", L"10", L"4", L"", L"T4", L"40"},
                            Texts{L"2", L"", L"T2", L"20", L"5", L"", L"T5", L"50"}, Texts{L"3", L"", L"T3", L"30"}})
    expected.insert(expected.end(), line.begin(), line.end());
  EXPECT_EQ(TextsOf(BuildTableCells(Grid(5), ScheduleKind::Trees, true)), expected);
}

TEST(ScheduleTable, TwoColumnNurseryTablePairsRowsInOrder) {
  const Texts cells = TextsOf(BuildTableCells(Grid(3), ScheduleKind::Nursery, true));
  // Eight header cells and three rows of four. A shorter list has to stop the test here, since
  // begin() + 8 would run past its end.
  ASSERT_EQ(cells.size(), 8u + 12u);
  EXPECT_EQ(Texts(cells.begin() + 8, cells.end()),
            (Texts{L"1", L"B1", L"T1", L"10", L"2", L"B2", L"T2", L"20", L"3", L"B3", L"T3", L"30"}));
}

TEST(ScheduleTable, SizesFollowTheTextHeightAndTheGridPixels) {
  // h = 4: rows 10 high; widths 80 × 4 × 1.5 / 18 = 26.667, 120 × 4 × 0.8 / 18 = 21.333, 160 → 53.333, 90 → 30.
  const ScheduleTableSize one = ComputeTableSize({80, 120, 160, 90}, 6, 4, false);
  ASSERT_EQ(one.heights.length(), 6);
  EXPECT_DOUBLE_EQ(one.heights[0], 10);
  ASSERT_EQ(one.widths.length(), 4);
  EXPECT_NEAR(one.widths[0], 26.6667, 1e-4);
  EXPECT_NEAR(one.widths[1], 21.3333, 1e-4);
  EXPECT_NEAR(one.widths[2], 53.3333, 1e-4);
  EXPECT_NEAR(one.widths[3], 30, 1e-9);
  const ScheduleTableSize two = ComputeTableSize({80, 120, 160, 90}, 6, 4, true);
  // Five of the 6 rows hold data; two to a line, they need 3 lines.
  EXPECT_EQ(two.heights.length(), 4);  // the header and three lines
  ASSERT_EQ(two.widths.length(), 8);
  EXPECT_NEAR(two.widths[5], 21.3333, 1e-4);
}

TEST(ScheduleTable, LegendPointsSitInTheMiddleOfColumnOneOfEachLine) {
  AcArray<double> heights, widths;
  for (double h : {10.0, 10.0, 10.0}) heights.append(h);
  for (double w : {20.0, 10.0, 30.0, 20.0, 10.0, 30.0}) widths.append(w);
  AcGePoint3dArray points;
  ComputeLegendPoints(AcGePoint3d(100, 50, 0), heights, widths, 3, false, points);
  ASSERT_EQ(points.length(), 2);
  // x = 100 + 20 + 10 / 2 = 125, the middle of the second column; y = 50 - 10 - 10 / 2 = 35, the
  // middle of the first line below the header.
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(125, 35, 0)));
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(125, 25, 0)));
  ComputeLegendPoints(AcGePoint3d(100, 50, 0), heights, widths, 3, true, points);
  // Two lines in two halves make 4 points. The array still held 2 from the call before, so the old
  // ones must not be counted in.
  ASSERT_EQ(points.length(), 4);
  // The right half starts one table width (20 + 10 + 30) further on: 125 + 60 = 185. Its points
  // follow all those of the left half.
  EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(185, 35, 0)));
  EXPECT_TRUE(points[3].isEqualTo(AcGePoint3d(185, 25, 0)));
}

TEST(ScheduleTable, SymbolsAreFourFifthsOfARowHigh) {
  // The symbol's height is the second argument: 0.8 × 10 / 2 = 4, and below 0.8 × 6.25 / 1 = 5.
  EXPECT_DOUBLE_EQ(LegendScale(10, 2, 6).value(), 4);
  EXPECT_DOUBLE_EQ(LegendScale(6.25, 1, 1).value(), 5);
  // A symbol lying on one horizontal line is measured by its width; one without size keeps its own scale.
  EXPECT_DOUBLE_EQ(LegendScale(10, 0, 4).value(), 2);
  EXPECT_FALSE(LegendScale(10, 0, 0).has_value());
}

TEST(ScheduleTable, RowDataIsPaddedWhereTheCellsEnd) {
  CStringArray cells, row;
  for (const wchar_t* text : {L"1", L"樟树", L"3", L"2", L"银杏"}) cells.Add(text);
  // Row 1 of width 3 starts at cell 3, and only cells 3 and 4 exist, so the third text is blank.
  GetRowData(1, cells, 3, row);
  EXPECT_EQ(TextsOf(row), (Texts{L"2", L"银杏", L""}));
}

}  // namespace
