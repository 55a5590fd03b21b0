#include "common/leader_label.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The quarter turn of the label rule is 1.5707963, a little short of π / 2.
const AcGeTol kTol(1e-6, 1e-6);

TEST(LeaderLabel, TextReadsUprightLeftOfItsReadingDirection) {
  struct Case {
    AcGePoint3d to;
    AcGePoint3d position;
    double rotation;
  } cases[] = {
      // To the right: from the start, 1 above the line.
      {{10, 0, 0}, {0, 1, 0}, 0},
      // To the left: from the end towards the start, still above.
      {{-10, 0, 0}, {-10, 1, 0}, 0},
      // Straight up is not "to the left" (the bounds are exclusive): it reads upwards.
      {{0, 10, 0}, {-1, 0, 0}, M_PI / 2},
      // Straight down reads downwards and sits to the line's right.
      {{0, -10, 0}, {1, 0, 0}, 3 * M_PI / 2},
  };
  for (const Case& c : cases) {
    const LabelTextPlace place = PlaceUprightText(AcGePoint3d(0, 0, 0), c.to, 1);
    EXPECT_TRUE(place.position.isEqualTo(c.position, kTol)) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(place.rotation, c.rotation, 1e-12) << c.to.x << "," << c.to.y;
  }
}

}  // namespace
