#include "indices/area_totals.h"

#include <gtest/gtest.h>

namespace {

// Every building counts in the total; only an exact class name adds to its
// class.
TEST(AreaTotalsTest, ClassesTakeOnlyTheirExactName) {
  ArchAreaTotals totals;
  AddArchArea(totals, L"居住", 100.0);
  AddArchArea(totals, L"公建", 20.0);
  AddArchArea(totals, L"工业", 3.0);
  AddArchArea(totals, L"", 0.5);
  AddArchArea(totals, L"居住 ", 1000.0);
  AddArchArea(totals, L"居住", 7.0);
  EXPECT_DOUBLE_EQ(totals.total, 1130.5);
  EXPECT_DOUBLE_EQ(totals.residential, 107.0);
  EXPECT_DOUBLE_EQ(totals.publicWorks, 20.0);
  EXPECT_DOUBLE_EQ(totals.industrial, 3.0);
}

}  // namespace
