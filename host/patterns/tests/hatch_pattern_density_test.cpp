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
  EXPECT_DOUBLE_EQ(gi::hatchPieceEstimate(linesEvery(1.0), 1.0, 0.0, {0, 0}, {0, 0}, {10, 4}), 5.0);
  // Dash 1, gap 1: period 2, so 10 / 2 + 1 = 6 pieces per line.
  EXPECT_DOUBLE_EQ(gi::hatchPieceEstimate(linesEvery(1.0, {1, -1}), 1.0, 0.0, {0, 0}, {0, 0}, {10, 4}), 30.0);
  // Scale 2 doubles spacing and period; a quarter turn lays lines across x.
  EXPECT_DOUBLE_EQ(gi::hatchPieceEstimate(linesEvery(1.0), 2.0, 0.0, {0, 0}, {0, 0}, {10, 4}), 3.0);
  EXPECT_NEAR(gi::hatchPieceEstimate(linesEvery(1.0), 1.0, std::numbers::pi / 2, {0, 0}, {0, 0}, {10, 4}), 11.0, 1e-9);
}

TEST(HatchPatternDensity, SmallAreaPassesLargeAreaIsTooDense) {
  const HatchPattern pattern = linesEvery(0.125, {0.5, -0.25});
  EXPECT_FALSE(gi::isHatchTooDense(pattern, 1.0, 0.0, {0, 0}, {0, 0}, {20, 20}));
  EXPECT_TRUE(gi::isHatchTooDense(pattern, 1.0, 0.0, {0, 0}, {0, 0}, {2000, 2000}));
  // A larger scale makes the same large area acceptable again.
  EXPECT_FALSE(gi::isHatchTooDense(pattern, 100.0, 0.0, {0, 0}, {0, 0}, {2000, 2000}));
}

TEST(HatchPatternDensity, DegenerateFamiliesAreAlwaysTooDense) {
  EXPECT_TRUE(gi::isHatchTooDense(linesEvery(0.0), 1.0, 0.0, {0, 0}, {0, 0}, {1, 1}));
  EXPECT_TRUE(gi::isHatchTooDense(linesEvery(1.0, {0, 0}), 1.0, 0.0, {0, 0}, {0, 0}, {1, 1}));
  EXPECT_TRUE(gi::isHatchTooDense(linesEvery(1.0), 0.0, 0.0, {0, 0}, {0, 0}, {1, 1}));
  EXPECT_TRUE(gi::isHatchTooDense(linesEvery(1.0), 1.0, 0.0, {0, 0}, {0, 0}, {INFINITY, 1}));
}

TEST(HatchPatternDensity, SolidFillIsNeverTooDense) {
  HatchPattern solid = linesEvery(1e-9);
  solid.name = L"solid";
  EXPECT_FALSE(gi::isHatchTooDense(solid, 1e-6, 0.0, {0, 0}, {0, 0}, {1e6, 1e6}));
}

TEST(HatchPatternDensity, AHatchTooManyStepsOutIsTooDense) {
  // ANSI31: lines at 45 degrees, 3.175 apart.
  PatternFamily ansi31;
  ansi31.angle = 45.0;
  ansi31.offset.set(-2.245064030267288, 2.245064030267288);
  const HatchPattern pattern{L"ANSI31", L"", {ansi31}};
  // Dashes 1 long with gaps of 1, each line starting 10,000 further along.
  PatternFamily sliding = linesEvery(1.0, {1, -1}).families.front();
  sliding.offset.x = 1e4;
  const HatchPattern slidingDashes{L"SLIDING", L"", {sliding}};
  struct Case {
    const char* what;
    const HatchPattern& pattern;
    AcGePoint2d origin, low;
    bool tooDense;
  };
  const Case cases[] = {
      {"a 64-unit square at survey coordinates", pattern, {0, 0}, {4e6, 3e6}, false},
      {"the same square with the pattern laid from beside it", pattern, {4e6, 3e6}, {4e6, 3e6}, false},
      // Coordinates go in steps of 16 there: the lines cannot be told apart.
      {"the square 1E+17 from the drawing's origin", pattern, {1e17, 0}, {1e17, 0}, true},
      {"the square 1E+17 from the pattern's origin", pattern, {0, 0}, {1e17, 0}, true},
      {"a pattern laid from 1E+308", pattern, {1e308, 1e308}, {0, 0}, true},
      {"dashes whose lines slide far along", slidingDashes, {0, 0}, {1e9, 0}, true},
      {"the same dashes near their origin", slidingDashes, {0, 0}, {100, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AcGePoint2d high(c.low.x + 64, c.low.y + 64);
    EXPECT_EQ(gi::isHatchTooDense(c.pattern, 1.0, 0.0, c.origin, c.low, high), c.tooDense);
  }
}
