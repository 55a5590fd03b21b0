// Pattern lines as a hatch lays them: turned, scaled and moved to its origin.
#include <gtest/gtest.h>

#include <cmath>

#include "patterns/pattern_definition_lines.h"

namespace {

TEST(PatternDefinitionLines, FamiliesAreTurnedScaledAndLaidFromTheOrigin) {
  // One family at 0 degrees from (1, 0) stepping (0.5, 1) with a dash of 2 and
  // a gap of 1; at scale 2 turned 90 degrees from (3, 4): lines at 90 degrees
  // through (3, 4) + (0, 2), stepping 1 × (0, 1) + 2 × (-1, 0), dashes 4, -2.
  gi::HatchPattern pattern;
  gi::PatternFamily family;
  family.origin.set(1, 0);
  family.offset.set(0.5, 1);
  family.dashes = {2, -1};
  pattern.families.push_back(family);
  const std::vector<gi::PatternDefinitionLine> lines =
      gi::patternDefinitionLines(pattern, 2.0, M_PI / 2, AcGePoint2d(3, 4));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].angle, M_PI / 2, 1e-12);
  EXPECT_TRUE(lines[0].base.isEqualTo(AcGePoint2d(3, 6))) << lines[0].base.x << "," << lines[0].base.y;
  EXPECT_TRUE(lines[0].offset.isEqualTo(AcGeVector2d(-2, 1))) << lines[0].offset.x << "," << lines[0].offset.y;
  EXPECT_EQ(lines[0].dashes, (std::vector<double>{4, -2}));
  const AcGePoint2d back = gi::patternOriginFromBase(pattern, 2.0, M_PI / 2, lines[0].base);
  EXPECT_TRUE(back.isEqualTo(AcGePoint2d(3, 4))) << back.x << "," << back.y;
}

}  // namespace
