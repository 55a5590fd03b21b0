/*
 * Checks area texts in hectares with four decimals: flag 0 divides by 1e4, flags 1 and 2 by 1e10.
 */
#include "plots/hectares.h"

#include <gtest/gtest.h>

namespace {

TEST(HectaresText, MetresAndMillimetres) {
  EXPECT_EQ(HectaresText(25000.0, 0), CString(L"2.5000"));
  EXPECT_EQ(HectaresText(2.5e10, 1), CString(L"2.5000"));
  EXPECT_EQ(HectaresText(2.5e10, 2), CString(L"2.5000"));
  EXPECT_EQ(HectaresText(1500.0, 0), CString(L"0.1500"));
}

}  // namespace
