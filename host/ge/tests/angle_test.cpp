#include <gtest/gtest.h>

#include "ge/angle.h"

TEST(Angle, PlanAnglesRunFromZeroToAFullTurn) {
  struct Case {
    AcGePoint3d from, to;
    double angle;
  } cases[] = {{{0, 0, 0}, {1, 0, 5}, 0.0}, {{0, 0, 0}, {0, 1, 0}, AcGe::kHalfPi}, {{1, 1, 0}, {0, 1, 0}, AcGe::kPi},
               {{0, 0, 0}, {0, -2, 0}, 1.5 * AcGe::kPi}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(AcGeAngle::of(c.from, c.to), c.angle);
  EXPECT_NEAR(AcGeAngle::normalize(-AcGe::kHalfPi), 1.5 * AcGe::kPi, 1e-15);
  EXPECT_DOUBLE_EQ(AcGeAngle::normalize(AcGe::kTwoPi), 0.0);
  EXPECT_TRUE(AcGeAngle::polar(AcGePoint3d(1, 1, 3), AcGe::kHalfPi, 2.0).isEqualTo(AcGePoint3d(1, 3, 3)));
}
