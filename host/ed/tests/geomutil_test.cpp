/*
 * Checks plane geometry helpers and the conversion of numbers and angles to text. Results are
 * compared with hand-worked values, and angle text is also read back to a number to show that both
 * directions agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ed/geomutil.h"

namespace {

TEST(GeomUtil, AnglesDistancesAndPolarPoints) {
  ads_point a = {1, 1, 0}, b = {1, 0, 0}, c;
  // From (1,1) to (1,0) the direction is straight down, given as 270 degrees and not as -90.
  EXPECT_DOUBLE_EQ(acutAngle(a, b), 1.5 * std::numbers::pi);
  EXPECT_DOUBLE_EQ(acutDistance(a, b), 1);
  acutPolar(a, std::numbers::pi, 2, c);
  EXPECT_DOUBLE_EQ(c[0], -1);
  // The sine of the rounded pi is not exactly 0, so y needs a tolerance, while x is exactly 1 - 2
  // = -1.
  EXPECT_NEAR(c[1], 1, 1e-15);
}

TEST(GeomUtil, IntersWithAndWithoutTheSegmentTest) {
  ads_point a = {0, 0, 0}, b = {2, 0, 2}, c = {3, -1, 0}, d = {3, 1, 0}, p;
  // The lines meet at x 3, beyond the first segment; z follows the first line.
  ASSERT_EQ(acdbInters(a, b, c, d, 0, p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 3);
  EXPECT_DOUBLE_EQ(p[1], 0);
  EXPECT_DOUBLE_EQ(p[2], 3);
  EXPECT_EQ(acdbInters(a, b, c, d, 1, p), RTNONE);
  // This line runs parallel to the first in plan, so there is no meeting point even with the
  // segment test off.
  ads_point e = {0, 1, 0}, f = {5, 1, 0};
  EXPECT_EQ(acdbInters(a, b, e, f, 0, p), RTNONE);
}

struct TextCase {
  double value;
  int unit;
  int prec;
  const wchar_t* text;
};

class RealToText : public ::testing::TestWithParam<TextCase> {};
TEST_P(RealToText, Formats) {
  ACHAR buf[64];
  ASSERT_EQ(acdbRToS(GetParam().value, GetParam().unit, GetParam().prec, buf, 64), RTNORM);
  EXPECT_STREQ(buf, GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Table, RealToText,
                         ::testing::Values(TextCase{0.0, 2, 1, L"0.0"}, TextCase{12.345, 2, 2, L"12.35"},
                                           TextCase{-3.0, 2, 0, L"-3"}, TextCase{1500.0, 1, 2, L"1.50E+03"},
                                           TextCase{2.5, -1, -1, L"2.5000"}));

class AngleToText : public ::testing::TestWithParam<TextCase> {};
TEST_P(AngleToText, Formats) {
  ACHAR buf[64];
  ASSERT_EQ(acdbAngToS(GetParam().value * std::numbers::pi / 180.0, GetParam().unit, GetParam().prec, buf, 64), RTNORM);
  EXPECT_STREQ(buf, GetParam().text);
  ads_real back = 0;
  ASSERT_EQ(acdbAngToF(buf, GetParam().unit, &back), RTNORM);
  // The text may name the same direction a full turn away: -90 prints as 270, which reads back 1
  // turn higher. The difference therefore has to be near a whole number of turns, within half a
  // second of arc.
  double turns = (back * 180.0 / std::numbers::pi - GetParam().value) / 360.0;
  EXPECT_NEAR(turns, std::round(turns), 0.5 / 3600.0 / 360.0);
}
INSTANTIATE_TEST_SUITE_P(Table, AngleToText,
                         ::testing::Values(TextCase{45.5, 0, 2, L"45.50"}, TextCase{45.50416666, 1, 4, L"45d30'15\""},
                                           TextCase{90.0, 1, 4, L"90d0'0\""}, TextCase{30.0, 3, 4, L"0.5236r"},
                                           TextCase{-90.0, 0, 0, L"270"}));

TEST(GeomUtil, RefusesUnknownUnitsAndSmallBuffers) {
  ACHAR buf[4];
  EXPECT_EQ(acdbRToS(1.0, 4, 2, buf, 4), RTERROR);
  // 12345.00 takes 8 characters and a terminator, too many for a buffer of 4.
  EXPECT_EQ(acdbRToS(12345.0, 2, 2, buf, 4), RTERROR);
  ads_real v = 0;
  EXPECT_EQ(acdbAngToF(L"abc", 1, &v), RTERROR);
}

}  // namespace
