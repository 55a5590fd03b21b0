/*
 * Checks the planned flight against coordinates worked out by hand, then the fallback depth and
 * the case with no whole tread.
 */
#include "buildings/step_geometry.h"

#include <gtest/gtest.h>

namespace {

// A tolerance is needed because the points come from a normalized direction and products of
// doubles.
bool Same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

TEST(StepGeometry, FlightIsShortenedToWholeTreads) {
  // Along +X, length 9, treads of 2: shortened to 8, five tread lines, width 3.
  const auto flight = PlanStepFlight(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 0), 3.0, 2.0);
  ASSERT_TRUE(flight);
  EXPECT_TRUE(Same(flight->left.first, AcGePoint3d(0, 1.5, 0)) && Same(flight->left.second, AcGePoint3d(8, 1.5, 0)));
  EXPECT_TRUE(Same(flight->right.first, AcGePoint3d(0, -1.5, 0)) && Same(flight->right.second, AcGePoint3d(8, -1.5, 0)));
  // 9 / 2 = 4.5 leaves four whole treads, which have five edges.
  ASSERT_EQ(flight->treads.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Same(flight->treads[i].first, AcGePoint3d(2.0 * i, 1.5, 0)));
    EXPECT_TRUE(Same(flight->treads[i].second, AcGePoint3d(2.0 * i, -1.5, 0)));
  }
  // The arrow is 7 treads long around the middle (4, 0): from -3 to 11, barbs at 7 +- 1.
  const std::vector<AcGePoint3d> arrow = {{-3, 0, 0}, {11, 0, 0}, {7, 1, 0}, {7, -1, 0}, {11, 0, 0}};
  ASSERT_EQ(flight->arrow.size(), arrow.size());
  for (size_t k = 0; k < arrow.size(); ++k) EXPECT_TRUE(Same(flight->arrow[k], arrow[k])) << k;
}

TEST(StepGeometry, ZeroDepthMeansTwoAndAShortLineNoFlight) {
  const auto flight = PlanStepFlight(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 4, 0), 1.0, 0.0);
  ASSERT_TRUE(flight);
  // Depth 0 is replaced by 2, so length 4 gives two treads and three edges; the flight runs north,
  // which puts its left side at x = -0.5.
  EXPECT_EQ(flight->treads.size(), 3u);
  EXPECT_TRUE(Same(flight->left.first, AcGePoint3d(-0.5, 0, 0)));
  // Length 1 is half a tread of 2.
  EXPECT_FALSE(PlanStepFlight(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), 3.0, 2.0));
}

}  // namespace
