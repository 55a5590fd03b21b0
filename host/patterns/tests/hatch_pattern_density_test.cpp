#include "patterns/hatch_pattern_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using gi::HatchPattern;
using gi::PatternFamily;

namespace {

HatchPattern linesEvery(double spacing, std::vector<double> dashes = {}) {
  PatternFamily family;
  family.offset.set(0.0, spacing);
  family.dashes = std::move(dashes);
  return HatchPattern{L"LINES", L"", {family}};
}

}  // namespace

TEST(HatchPatternDensity, CountsLinesAndDashesOverTheExtents) {
  // A 10 x 4 box, lines 1 apart across y: 5 lines, one piece each.
  EXPECT_DOUBLE_EQ(gi::hatchPieceEstimate(linesEvery(1.0), 1.0, 0.0, {0, 0}, {10, 4}), 5.0);
  // Dash 1, gap 1: period 2, so 10 / 2 + 1 = 6 pieces per line.
  EXPECT_DOUBLE_EQ(gi::hatchPieceEstimate(linesEvery(1.0, {1, -1}), 1.0, 0.0, {0, 0}, {10, 4}), 30.0);
  // Scale 2 doubles spacing and period; a quarter turn lays lines across x.
  EXPECT_DOUBLE_EQ(gi::hatchPieceEstimate(linesEvery(1.0), 2.0, 0.0, {0, 0}, {10, 4}), 3.0);
  EXPECT_NEAR(gi::hatchPieceEstimate(linesEvery(1.0), 1.0, std::numbers::pi / 2, {0, 0}, {10, 4}), 11.0, 1e-9);
}

TEST(HatchPatternDensity, SmallAreaPassesLargeAreaIsTooDense) {
  const HatchPattern pattern = linesEvery(0.125, {0.5, -0.25});
  EXPECT_FALSE(gi::isHatchTooDense(pattern, 1.0, 0.0, {0, 0}, {20, 20}));
  EXPECT_TRUE(gi::isHatchTooDense(pattern, 1.0, 0.0, {0, 0}, {2000, 2000}));
  // A larger scale makes the same large area acceptable again.
  EXPECT_FALSE(gi::isHatchTooDense(pattern, 100.0, 0.0, {0, 0}, {2000, 2000}));
}

TEST(HatchPatternDensity, DegenerateFamiliesAreAlwaysTooDense) {
  EXPECT_TRUE(gi::isHatchTooDense(linesEvery(0.0), 1.0, 0.0, {0, 0}, {1, 1}));
  EXPECT_TRUE(gi::isHatchTooDense(linesEvery(1.0, {0, 0}), 1.0, 0.0, {0, 0}, {1, 1}));
  EXPECT_TRUE(gi::isHatchTooDense(linesEvery(1.0), 0.0, 0.0, {0, 0}, {1, 1}));
  EXPECT_TRUE(gi::isHatchTooDense(linesEvery(1.0), 1.0, 0.0, {0, 0}, {INFINITY, 1}));
}

TEST(HatchPatternDensity, SolidFillIsNeverTooDense) {
  HatchPattern solid = linesEvery(1e-9);
  solid.name = L"solid";
  EXPECT_FALSE(gi::isHatchTooDense(solid, 1e-6, 0.0, {0, 0}, {1e6, 1e6}));
}
