/*
 * Checks how cars are laid out along a curve: their half size along and across it, the distances
 * of their centres, their rotations and their stall corners. The rows are written as length,
 * width, spacing and angle in degrees, and the expected distances follow from the half footprint.
 */
#include "parking/car_row_layout.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

std::vector<double> Distances(const std::vector<CarStation>& stations) {
  std::vector<double> out;
  for (const CarStation& s : stations) out.push_back(s.distance);
  return out;
}

// ASSERT_EQ leaves this helper but not the calling test, so a test that goes on to index the
// stations must check their count itself.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << i;
}

TEST(CarRowLayout, HalfFootprintAlongTheCurve) {
  const struct {
    CarRow row;
    double half;
  } cases[] = {
      {{5, 2.5, 0, 0}, 2.5},          // along the curve: half the length
      {{5, 2.5, 0, 90}, 1.25},        // square to it: half the width
      {{5, 2.5, 0, 30}, 2.5},         // (2.5 / 2) / sin 30
      {{5, 2.5, 0, 150}, 2.5},        // turned the other way, the same footprint
      {{5, 2.5, 0, 120}, 1.25 / std::sin(3.1415926 / 3)},
  };
  for (const auto& c : cases) EXPECT_NEAR(CarHalfFootprint(c.row), c.half, 1e-6) << c.row.angle;
}

TEST(CarRowLayout, HalfDepthAcrossTheCurve) {
  EXPECT_DOUBLE_EQ(CarRowHalfDepth({5, 2.5, 0, 0}), 1.25);
  EXPECT_DOUBLE_EQ(CarRowHalfDepth({5, 2.5, 0, 90}), 2.5);
  EXPECT_NEAR(CarRowHalfDepth({4, 3, 0, 30}), 5 * 0.5 / 2, 1e-7);
}

// Length 5, width 2.5, at 90 degrees on a span of 30: a car every 2.5 from 1.25 while the next fits.
TEST(CarRowLayout, SquareCarsFillTheSpan) {
  const std::vector<CarStation> stations = PlanCarStations({{5, 2.5, 0, 90}}, 0, 30);
  std::vector<double> expected;
  // The centres run from 1.25 to 28.75, twelve cars; the last one ends exactly at 30 and is still
  // kept.
  for (double s = 1.25; s < 30; s += 2.5) expected.push_back(s);
  ExpectNear(Distances(stations), expected);
}

TEST(CarRowLayout, SpacingValueAddsHalfOfItself) {
  // Half of 2 is added to the length of 5, so the step is 6 from a first centre at 3 + 2.5 = 5.5.
  ExpectNear(Distances(PlanCarStations({{5, 2.5, 2, 0}}, 3, 20)), {5.5, 11.5, 17.5});
  ExpectNear(Distances(PlanCarStations({{5, 2.5, 0, 30}}, 0, 16)), {2.5, 7.5, 12.5});
}

TEST(CarRowLayout, RowsAreTakenInTurn) {
  // Half footprints of 2.5 and 1 put neighbouring centres 3.5 apart, whichever row comes first.
  const std::vector<CarStation> stations = PlanCarStations({{5, 2.5, 0, 0}, {5, 2, 0, 90}}, 0, 20);
  ExpectNear(Distances(stations), {2.5, 6, 9.5, 13, 16.5});
  ASSERT_EQ(stations.size(), 5u);
  EXPECT_EQ(stations[0].row, 0);
  EXPECT_EQ(stations[1].row, 1);
  EXPECT_EQ(stations[4].row, 0);
}

TEST(CarRowLayout, ARowThatDoesNotAdvanceEndsTheSpan) {
  // A length of 0 at angle 0 gives no footprint, so the position would never move on; the plan
  // must stop instead of repeating.
  EXPECT_TRUE(PlanCarStations({{0, 2.5, 0, 0}}, 0, 30).empty());
  EXPECT_TRUE(PlanCarStations({}, 0, 30).empty());
}

TEST(CarRowLayout, RotationsFollowTheDirectionToTheNextCar) {
  AcGePoint2dArray places;
  places.append(AcGePoint2d(0, 0));
  places.append(AcGePoint2d(0, 10));
  places.append(AcGePoint2d(10, 10));
  // The single angle of 90 serves all three places and is added to the direction to the next one:
  // up for the first, along x for the second. The last has no next place and is expected at 90
  // too.
  const std::vector<double> r = CarRotations(places, {90});
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NEAR(r[0], 3.1415926 / 2 + std::atan2(1, 0), 1e-9);
  EXPECT_NEAR(r[1], 3.1415926 / 2, 1e-9);
  EXPECT_NEAR(r[2], 3.1415926 / 2, 1e-9);
  AcGePoint2dArray one;
  one.append(AcGePoint2d(5, 5));
  EXPECT_NEAR(CarRotations(one, {30})[0], 3.1415926 / 6, 1e-12);
}

TEST(CarRowLayout, StallOutlineAboutTheCentre) {
  const AcGePoint2dArray k = CarStallCorners({10, 20}, 0, 5, 2.5);
  ASSERT_EQ(k.length(), 4);
  EXPECT_NEAR(k[0].x, 12.5, 1e-6);
  EXPECT_NEAR(k[0].y, 21.25, 1e-6);
  EXPECT_NEAR(k[1].x, 7.5, 1e-6);
  EXPECT_NEAR(k[1].y, 21.25, 1e-6);
  EXPECT_NEAR(k[2].x, 7.5, 1e-6);
  EXPECT_NEAR(k[2].y, 18.75, 1e-6);
  EXPECT_NEAR(k[3].x, 12.5, 1e-6);
  EXPECT_NEAR(k[3].y, 18.75, 1e-6);
}

}  // namespace
