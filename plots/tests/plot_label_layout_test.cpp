/*
 * Checks the arithmetic of plot labels without a drawing: the grid of captions and values, the
 * text height and the two kinds of ring. Captions and values carry their index, so an expected
 * cell list, read row by row, shows where each pair lands.
 */
#include "plots/plot_label_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CStringArray Names(const wchar_t* prefix, int n) {
  CStringArray list;
  for (int i = 0; i < n; ++i) {
    CString s;
    s.Format(L"%s%d", prefix, i);
    list.Add(s);
  }
  return list;
}

std::vector<CString> Cells(const CStringArray& cells) { return std::vector<CString>(cells.GetData(), cells.GetData() + cells.GetSize()); }

TEST(PlotLabelLayout, ElevenLeftRightTwoPerLine) {
  CStringArray cells;
  // Eleven pairs at two per line need 11 / 2 rounded up = 6 columns; two bands of a caption row
  // above a value row make 4 rows. The twelfth place is padded in both rows.
  const LabelGrid grid = LayoutLabel(0, 2, Names(L"c", 11), Names(L"v", 11), cells);
  EXPECT_EQ(grid.rows, 4);
  EXPECT_EQ(grid.cols, 6);
  const std::vector<CString> expected = {L"c0", L"c1", L"c2", L"c3", L"c4", L"c5", L"v0", L"v1", L"v2", L"v3",
                                         L"v4", L"v5", L"c6", L"c7", L"c8", L"c9", L"c10", L"", L"v6", L"v7",
                                         L"v8", L"v9", L"v10", L""};
  EXPECT_EQ(Cells(cells), expected);
}

TEST(PlotLabelLayout, FiveLeftRightFourPerLineLeavesTheLastRowsToTheGrid) {
  CStringArray cells;
  // 5 / 4 rounded up gives 2 columns, and four bands give 8 rows. Three bands hold the five pairs,
  // so the list stops at 12 of 16 cells.
  const LabelGrid grid = LayoutLabel(0, 4, Names(L"c", 5), Names(L"v", 5), cells);
  EXPECT_EQ(grid.rows, 8);
  EXPECT_EQ(grid.cols, 2);
  const std::vector<CString> expected = {L"c0", L"c1", L"v0", L"v1", L"c2", L"c3",
                                         L"v2", L"v3", L"c4", L"",   L"v4", L""};
  EXPECT_EQ(Cells(cells), expected);
}

TEST(PlotLabelLayout, FiveUpDownTwoPerLine) {
  CStringArray cells;
  // A value sits to the right of its caption here, and pairs run down first: 0 to 2 on the left, 3
  // and 4 on the right.
  const LabelGrid grid = LayoutLabel(1, 2, Names(L"c", 5), Names(L"v", 5), cells);
  EXPECT_EQ(grid.rows, 3);
  EXPECT_EQ(grid.cols, 4);
  const std::vector<CString> expected = {L"c0", L"v0", L"c3", L"v3", L"c1", L"v1",
                                         L"c4", L"v4", L"c2", L"v2", L"",   L""};
  EXPECT_EQ(Cells(cells), expected);
}

TEST(PlotLabelLayout, TextHeightIsWholeAndThousandfoldInMillimetres) {
  struct Case {
    double setting;
    int unitFlag;
    double expected;
  } cases[] = {{2.5, 0, 2.0}, {5.0, 1, 5000.0}, {5.0, 0, 5.0}, {150.0, 1, 150.0}, {99.9, 2, 99000.0}};
  // The fraction is dropped before scaling: 99.9 becomes 99 and then 99000, not 99900.
  for (const auto& c : cases) EXPECT_EQ(LabelTextHeight(c.setting, c.unitFlag), c.expected) << c.setting;
}

TEST(PlotLabelLayout, KnockOutRingRunsDownAcrossAndBack) {
  // The point is the upper left corner: 20 - 14.4 = 5.6 and 10 + 36 = 46. Its z of 3 is dropped.
  const AcArray<AcGePoint3d> ring = LabelKnockOutRing({10, 20, 3}, 36, 14.4);
  const std::vector<AcGePoint3d> expected = {{10, 20, 0}, {10, 5.6, 0}, {46, 5.6, 0}, {46, 20, 0}, {10, 20, 0}};
  ASSERT_EQ(ring.length(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_LT(ring[i].distanceTo(expected[i]), 1e-9) << i;
}

TEST(PlotLabelLayout, TextBoxPointsBecomeARing) {
  // Corners given as lower-left, upper-right, lower-right, upper-left: the ring goes along the bottom, up
  // the right side and back along the top.
  AcArray<AcGePoint3d> box;
  box.append({0, 0, 0});
  box.append({6, 2, 0});
  box.append({6, 0, 0});
  box.append({0, 2, 0});
  const AcArray<AcGePoint3d> ring = OrderTextBoxRing(box);
  const std::vector<AcGePoint3d> expected = {{0, 0, 0}, {6, 0, 0}, {6, 2, 0}, {0, 2, 0}};
  ASSERT_EQ(ring.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_LT(ring[i].distanceTo(expected[i]), 1e-9) << i;
  box.removeLast();
  EXPECT_EQ(OrderTextBoxRing(box).length(), 0);
}

}  // namespace
