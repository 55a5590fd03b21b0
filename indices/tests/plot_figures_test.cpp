#include "indices/plot_figures.h"

#include <gtest/gtest.h>

namespace {

// Odd crossings enclose; the nearest first crossing wins, and a tie keeps the earlier candidate.
TEST(PlotFiguresTest, NearestEnclosingCandidate) {
  const AcGePoint3d at(0, 0, 0);
  struct Case {
    std::vector<std::vector<AcGePoint3d>> crossings;
    int expected;
  };
  const Case cases[] = {
      {{}, -1},
      {{{{0, -5, 0}, {0, -9, 0}}}, -1},
      {{{{0, -5, 0}}, {{0, -3, 0}}}, 1},
      {{{{0, -3, 0}}, {{0, -3, 0}}}, 0},
      {{{{0, -8, 0}, {0, -1, 0}, {0, -2, 0}}, {{0, -4, 0}}}, 1},
      {{{{0, -2, 0}, {0, -4, 0}}, {{0, -6, 0}}}, 1},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(NearestEnclosing(at, cases[i].crossings), cases[i].expected) << i;
}

// 100 m2 of footprint on 0.5 ha shows 2.00%; tiny plot areas and green areas show 0; a negative green area too.
TEST(PlotFiguresTest, RatioTexts) {
  EXPECT_EQ(PlotRatioText(100.0, 5000.0).str(), L"2.00%");
  EXPECT_EQ(PlotRatioText(100.0, 0.0).str(), L"0");
  EXPECT_EQ(PlotRatioText(0.0, 5000.0).str(), L"0.00%");
  EXPECT_EQ(GreenRatioText(1234.5, 5000.0).str(), L"24.69%");
  EXPECT_EQ(GreenRatioText(-20.0, 5000.0).str(), L"0");
  EXPECT_EQ(GreenRatioText(5e-7, 5000.0).str(), L"0");
}

}  // namespace
