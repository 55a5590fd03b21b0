#include "buildings/single_arch_layout.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* name;
  int rows, cols;
  double rowOffset, colOffset, angleDegrees;
  std::vector<AcGePoint3d> expected;
};

// A building 20 wide and 10 deep placed at (100, 50).
TEST(SingleArchLayout, CopiesGoRowByRowInTheirDirections) {
  const std::vector<Case> cases = {
      // Offsets 0: columns against the angle, rows a quarter turn to its right, spaced by width and depth.
      {"zero offsets", 2, 3, 0.0, 0.0, 0.0, {{80, 50, 0}, {60, 50, 0}, {100, 40, 0}, {80, 40, 0}, {60, 40, 0}}},
      // Offsets 5: columns along the angle, rows to its left, spaced by width + 5 and depth + 5.
      {"positive offsets", 2, 2, 5.0, 5.0, 0.0, {{125, 50, 0}, {100, 65, 0}, {125, 65, 0}}},
      // At 90 degrees a positive column offset runs north and a negative row offset east.
      {"turned", 2, 2, -2.0, 5.0, 90.0, {{100, 75, 0}, {112, 50, 0}, {112, 75, 0}}},
      {"single", 1, 1, 5.0, 5.0, 0.0, {}},
  };
  for (const Case& c : cases) {
    const auto positions =
        SingleArchArrayPositions({100, 50, 0}, c.rows, c.cols, c.rowOffset, c.colOffset, 20, 10, c.angleDegrees * M_PI / 180);
    ASSERT_EQ(positions.size(), c.expected.size()) << c.name;
    for (size_t k = 0; k < positions.size(); ++k) {
      EXPECT_NEAR(positions[k].x, c.expected[k].x, 1e-9) << c.name << " " << k;
      EXPECT_NEAR(positions[k].y, c.expected[k].y, 1e-9) << c.name << " " << k;
    }
  }
}

}  // namespace
