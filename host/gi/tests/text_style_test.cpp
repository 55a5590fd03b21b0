#include "gi/text_style.h"

#include <gtest/gtest.h>

#include <limits>

TEST(AcGiTextStyle, LoadsOnlySettingsThatCanBeDrawn) {
  AcGiTextStyle style;
  style.setFileName(L"txt.shx");
  style.setTextSize(2.5);
  EXPECT_EQ(style.loadStyleRec(), 1);
  EXPECT_TRUE(style.isLoaded());

  style.setXScale(0.0);
  EXPECT_EQ(style.loadStyleRec(), 0);
  EXPECT_FALSE(style.isLoaded());

  style.setXScale(1.0);
  style.setObliquingAngle(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(style.loadStyleRec(), 0);
}
