#include "common/arc_bulge.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(ArcBulge, MinorAndMajorArcsOfARadius) {
  const struct {
    AcGePoint3d p, q;
    double r, minor, major;
  } cases[] = {
      {{0, 0, 0}, {20, 0, 0}, 10, 1.0, 1.0},                             // a half circle either way
      {{10, 0, 0}, {0, 10, 0}, 10, std::tan(M_PI / 8), std::tan(3 * M_PI / 8)},  // a quarter and three quarters
      {{0, 0, 0}, {30, 0, 0}, 10, 0.0, 0.0},                             // no arc of radius 10 spans 30
      {{5, 5, 0}, {5, 5, 0}, 10, 0.0, 0.0},                              // no chord
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(MinorArcBulge(c.p, c.q, c.r), c.minor, 1e-12);
    EXPECT_NEAR(MajorArcBulge(c.p, c.q, c.r), c.major, 1e-12);
  }
}

}  // namespace
