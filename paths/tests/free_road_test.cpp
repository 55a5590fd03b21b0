/*
 * Checks the block names and the tile width factors of the free road by calling the two functions
 * directly, with no drawing or dialog.
 */
#include <gtest/gtest.h>

#include <vector>

#include "paths/FreeRoadStyle.h"

namespace {

TEST(FreeRoadStyle, BlockNameIsTheFileNameWithoutExtension) {
  EXPECT_EQ(FreeRoadStyleBlockName(L"C:\\安装\\应用图库\\碎石路\\卵石路1.dwg"), L"卵石路1");
  // Text without a backslash falls back to 碎石路, while a short last part after one gives an empty
  // name.
  EXPECT_EQ(FreeRoadStyleBlockName(L"卵石路1.dwg"), L"碎石路");
  EXPECT_EQ(FreeRoadStyleBlockName(L""), L"碎石路");
  EXPECT_EQ(FreeRoadStyleBlockName(L"x\\ab"), L"");
}

// Rate 0.5 over the first 22 tiles: heights 2.0, 2.1, ... 3.0, 3.0, 2.9, ... 2.0 for width 2.
TEST(FreeRoadStyle, WidthFactorsSwellAndFallBack) {
  const std::vector<double> f = FreeRoadWidthFactors(0.5, 10);
  ASSERT_EQ(f.size(), 22u);
  for (int j = 0; j <= 10; ++j) {
    EXPECT_NEAR(2 * f[static_cast<size_t>(j)], 2.0 + 0.1 * j, 1e-12);
    EXPECT_NEAR(2 * f[static_cast<size_t>(21 - j)], 2.0 + 0.1 * j, 1e-12);
  }
}

}  // namespace
