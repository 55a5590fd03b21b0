/*
 * Checks the dimension lookup, its failure and the style lists. The expected numbers and names are
 * typed out here and not read from the table, so a changed entry that a case covers shows up.
 */
#include "parking/stall_table.h"

#include <gtest/gtest.h>

namespace {

TEST(StallTable, DimensionsOfClassAndStyle) {
  const struct {
    const wchar_t* vehicleClass;
    const wchar_t* style;
    StallDimensions expected;
  } cases[] = {
      {L"小型车类Ⅰ", L"平行前进停车", {9.5, 3.3, 4.0, 0}},
      {L"小型车类Ⅰ", L"90度前进停车", {3.3, 6.5, 10.0, 0}},
      {L"小型车类Ⅱ", L"45度交叉前进停车", {4.0, 4.9, 4.0, 0}},
      {L"大型车类Ⅰ", L"90度前进发车", {3.6, 11.4, 12.0, 11.9}},
      {L"大型车类Ⅱ", L"平行后退发车", {13.2, 3.5, 4.5, 0}},
      {L"大型车类Ⅱ", L"90度前进发车", {3.5, 9.2, 10.0, 9.7}},
      {L"any bus", L"45度前进发车", {4.95, 9.0, 6.0, 5.5}},
  };
  // The last case has a class that no block is named for; it must come out as the last block's 45
  // degree row.
  for (const auto& c : cases) {
    StallDimensions d;
    ASSERT_TRUE(LookUpStallDimensions(c.vehicleClass, c.style, d)) << CString(c.style).GetString();
    EXPECT_DOUBLE_EQ(d.spacing, c.expected.spacing);
    EXPECT_DOUBLE_EQ(d.bandWidth, c.expected.bandWidth);
    EXPECT_DOUBLE_EQ(d.aisleWidth, c.expected.aisleWidth);
    EXPECT_DOUBLE_EQ(d.departAisleWidth, c.expected.departAisleWidth);
  }
}

TEST(StallTable, StyleOutsideTheClassLeavesTheDimensions) {
  // The starting values 1 to 4 are there to be kept, so a write on the failing path would show.
  StallDimensions d{1, 2, 3, 4};
  EXPECT_FALSE(LookUpStallDimensions(L"小型车类Ⅰ", L"90度前进发车", d));
  EXPECT_FALSE(LookUpStallDimensions(L"大型车类Ⅰ", L"", d));
  EXPECT_DOUBLE_EQ(d.spacing, 1);
  EXPECT_DOUBLE_EQ(d.departAisleWidth, 4);
}

TEST(StallTable, SmallClassesOfferParkingStylesOthersDepartureStyles) {
  // Either small class gets its names from the first small block; the count and the two ends check
  // that list and its order.
  const CStringArray small = ParkingStyles(L"小型车类Ⅱ");
  ASSERT_EQ(small.GetSize(), 8);
  EXPECT_EQ(small[0], CString(L"平行前进停车"));
  EXPECT_EQ(small[7], CString(L"90度后退停车"));
  const CStringArray large = ParkingStyles(L"大型车类Ⅰ");
  ASSERT_EQ(large.GetSize(), 5);
  EXPECT_EQ(large[0], CString(L"平行后退发车"));
  EXPECT_EQ(large[4], CString(L"90度前进发车"));
}

}  // namespace
