#include "common/LeaderLabel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The quarter turn of the label rule is 1.5707963, a little short of π / 2.
const AcGeTol kTol(1e-6, 1e-6);

TEST(LeaderLabel, TextReadsUprightAboveItsLine) {
  // To the right: from the bend point, 1 above the line.
  LabelTextPlace place = PlaceLabelText(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 1);
  EXPECT_TRUE(place.position.isEqualTo(AcGePoint3d(0, 1, 0), kTol));
  EXPECT_NEAR(place.rotation, 0, 1e-12);
  // To the left: from the end point towards the bend point, still above.
  place = PlaceLabelText(AcGePoint3d(0, 0, 0), AcGePoint3d(-10, 0, 0), 1);
  EXPECT_TRUE(place.position.isEqualTo(AcGePoint3d(-10, 1, 0), kTol));
  EXPECT_NEAR(place.rotation, 0, 1e-12);
  // Straight up is not "to the left" (the bounds are exclusive, a quarter turn being 1.5707963...).
  place = PlaceLabelText(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0), 1);
  EXPECT_TRUE(place.position.isEqualTo(AcGePoint3d(-1, 0, 0), kTol));
  EXPECT_NEAR(place.rotation, M_PI / 2, 1e-12);
  // Straight down is not "to the left" either: it reads downwards and sits to the line's right.
  place = PlaceLabelText(AcGePoint3d(0, 0, 0), AcGePoint3d(0, -10, 0), 1);
  EXPECT_TRUE(place.position.isEqualTo(AcGePoint3d(1, 0, 0), kTol));
  EXPECT_NEAR(place.rotation, 3 * M_PI / 2, 1e-12);
}

// The raised "2" follows the text where the text as written ends, its foot 0.85 H above the line the text stands
// g above, whichever way the text reads.
TEST(LeaderLabel, RaisedTwoFollowsTheTextsEnd) {
  const double height = 4, gap = height / 6;
  EXPECT_TRUE(RaisedTwoPosition(AcGePoint3d(30, 10 + gap, 0), 0, height, gap)
                  .isEqualTo(AcGePoint3d(30, 10 + 0.85 * height, 0), kTol));
  // Reading upwards the text's "above" is to the left.
  EXPECT_TRUE(RaisedTwoPosition(AcGePoint3d(-gap, 30, 0), M_PI / 2, height, gap)
                  .isEqualTo(AcGePoint3d(-0.85 * height, 30, 0), kTol));
}

}  // namespace
