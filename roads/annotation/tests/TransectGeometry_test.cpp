// The road cross-section's geometry on hand-computed sections.
#include "roads/annotation/TransectGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The points are compared in drawing order, from left to right. The size check returns before an
// index could run past the shorter list.
void ExpectPoints(const std::vector<AcGePoint2d>& got, const std::vector<AcGePoint2d>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
  }
}

void ExpectValues(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

// The flag 0 selects metre sizes and 1 millimetre sizes, as in the stored-length test at the end.
const TransectSizes kMetres = TransectSizesFor(0);

// Sidewalks 8, motor lanes 32 and 32 at 1:500 (k = 2).
const TransectWidths kDefaults{8, 0, 0, 32, 0, 32, 0, 0, 8, 80};

// Widths are multiplied by k, heights are not: the lane edge is at 32 · 2 = 64, the outer edge at
// (32 + 8) · 2 = 80. The lane surface is at 10, its crown at 10.5 and the sidewalk at 14.
TEST(TransectGeometry, DefaultSectionIsOneCarriagewayCrownedOnTheCentre) {
  ExpectPoints(TransectOutline(kDefaults, 2, kMetres),
               {{-80, 14}, {-64, 14}, {-64, 10}, {0, 10.5}, {64, 10}, {64, 14}, {80, 14}});
  const TransectStands lamps = TransectLampStands(kDefaults, 2, kMetres);
  EXPECT_FALSE(lamps.middle);
  ExpectValues(lamps.sides, {-69, 69});
  const TransectStands trees = TransectTreeStands(kDefaults, 2, kMetres);
  EXPECT_FALSE(trees.middle);
  ExpectValues(trees.sides, {-69, 69});
  // Spans are unscaled widths from left to right. Zero widths are left out, and so is the total of
  // 80 that ends the initialiser.
  ExpectValues(TransectWidthSpans(kDefaults), {8, 32, 32, 8});
  EXPECT_DOUBLE_EQ(TransectLeftHalf(kDefaults) * 2, 80);
}

TEST(TransectGeometry, MiddleBeltSplitsTheCarriagewayAndCarriesTheMiddleStands) {
  const TransectWidths w{8, 0, 0, 32, 3, 32, 0, 0, 8, 83};
  // The belt of 3 reaches 1.5 · 2 = 3 to each side at sidewalk height. Each carriageway then has
  // its own crown halfway, (3 + 67) / 2 = 35.
  ExpectPoints(TransectOutline(w, 2, kMetres), {{-83, 14}, {-67, 14}, {-67, 10}, {-35, 10.5}, {-3, 10}, {-3, 14},
                                                {3, 14}, {3, 10}, {35, 10.5}, {67, 10}, {67, 14}, {83, 14}});
  const TransectStands lamps = TransectLampStands(w, 2, kMetres);
  EXPECT_TRUE(lamps.middle);
  // Beside the outer lane edge: (32 + 1.5) * 2 + 5.
  ExpectValues(lamps.sides, {-72, 72});
  ExpectValues(TransectWidthSpans(w), {8, 32, 3, 32, 8});
}

TEST(TransectGeometry, SideBeltTakesTheLampWhileTreesStandOnBeltAndSidewalk) {
  // An asymmetric three-part section at 1:1000 (k = 1): left sidewalk 5, non-motor lane 6, belt 4, motor 10;
  // right motor 10 and sidewalk 5.
  const TransectWidths w{5, 6, 4, 10, 0, 10, 0, 0, 5, 40};
  // Going left from the centre, the edges are at 10, 14, 20 and 25. The non-motor lane has its own
  // crown at 17, the middle of 14 and 20.
  ExpectPoints(TransectOutline(w, 1, kMetres), {{-25, 14}, {-20, 14}, {-20, 10}, {-17, 10.5}, {-14, 10}, {-14, 14},
                                                {-10, 14}, {-10, 10}, {0, 10.5}, {10, 10}, {10, 14}, {15, 14}});
  // The left lamp in the middle of the belt (10 + 4 / 2), the right one 5 beyond the lane edge.
  ExpectValues(TransectLampStands(w, 1, kMetres).sides, {-12, 15});
  // Trees: left belt, left sidewalk ((10 + 6 + 4) + 5), right sidewalk.
  ExpectValues(TransectTreeStands(w, 1, kMetres).sides, {-12, -25, 15});
  ExpectValues(TransectWidthSpans(w), {5, 6, 4, 10, 10, 5});
}

// Sidewalk and belt points disappear, but the three carriageway points remain, all at x = 0. The
// stands are then only the fixed offset of 5 away from the centre.
TEST(TransectGeometry, ZeroWidthsLeaveTheCarriagewayOnOneVertical) {
  const TransectWidths none;
  ExpectPoints(TransectOutline(none, 2, kMetres), {{0, 10}, {0, 10.5}, {0, 10}});
  ExpectValues(TransectLampStands(none, 2, kMetres).sides, {-5, 5});
  EXPECT_TRUE(TransectWidthSpans(none).empty());
}

TEST(TransectGeometry, ScaleStretchesWidthsButNotTheFixedSizes) {
  // 1:250 doubles every width-derived distance of 1:500; the 5-unit stand offset keeps its size.
  ExpectPoints(TransectOutline(kDefaults, 4, kMetres),
               {{-160, 14}, {-128, 14}, {-128, 10}, {0, 10.5}, {128, 10}, {128, 14}, {160, 14}});
  // 32 · 4 + 5 = 133, against 32 · 2 + 5 = 69 at 1:500.
  ExpectValues(TransectLampStands(kDefaults, 4, kMetres).sides, {-133, 133});
}

TEST(TransectGeometry, MillimetreSizesAndTitlePlaces) {
  const TransectSizes mm = TransectSizesFor(1);
  EXPECT_EQ(mm.top, 14000);
  EXPECT_EQ(mm.crown, 10500);
  EXPECT_EQ(mm.totalRow, -10000);
  // The title rows are not the metre values times a thousand (−21 and −28 there), unlike the
  // heights and the stand offset, so each unit needs its own set of sizes.
  EXPECT_EQ(mm.titleY, -18010);
  EXPECT_EQ(mm.underlineY, -24010);
  EXPECT_EQ(mm.standOffset, 5000);
  EXPECT_EQ(kMetres.titleY, -21);
  EXPECT_EQ(kMetres.underlineY, -28);
}

TEST(TransectGeometry, StrokeRunsAtFortyFiveDegreesThroughTheMark) {
  AcGePoint2d first, second;
  // The length of 0.75 is measured from the mark to each end, so the whole stroke is 1.5 long. The
  // first point is the upper right one.
  TransectStroke({10, 0}, 0.75, first, second);
  EXPECT_NEAR(first.x, 10 + 0.75 * 0.70710678, 1e-7);
  EXPECT_NEAR(first.y, 0.75 * 0.70710678, 1e-7);
  EXPECT_NEAR(second.x, 10 - 0.75 * 0.70710678, 1e-7);
  EXPECT_NEAR(second.y, -0.75 * 0.70710678, 1e-7);
}

TEST(TransectGeometry, StoredLengthsFollowTheDrawingUnit) {
  // The size of a value decides whether it is converted. In metres 1500 is taken as millimetres
  // and becomes 1.5, in millimetres 32 is taken as metres and becomes 32000. Exactly 1000 stays as
  // it is under both flags.
  struct Case {
    double value;
    int unitFlag;
    double want;
  };
  for (const Case& c : {Case{1500, 0, 1.5}, Case{80000, 0, 80}, Case{32, 0, 32}, Case{1000, 0, 1000},
                        Case{32, 1, 32000}, Case{25, 1, 25000}, Case{1000, 1, 1000}, Case{8000, 1, 8000}})
    EXPECT_DOUBLE_EQ(TransectLengthForUnit(c.value, c.unitFlag), c.want) << c.value << " " << c.unitFlag;
}

}  // namespace
