/*
 * Covers the floor label from its pure geometry to the drawn result. The first tests check where
 * the floor dots go and how the text height is scaled; the last draws a text label and a dot
 * label, sorts the marked entities of the layer into the two kinds, and switches the dots to text.
 */
#include "buildings/FloorLabel.h"

#include "arch_fixture.h"
#include "db/circle.h"
#include "db/text.h"
#include "db/open.h"
#include "base/ArxLayer.h"

namespace {

TEST(FloorDots, RowsOfThreeOrTwoForFour) {
  struct Case {
    int floors;
    std::vector<AcGePoint3d> centres;
  };
  // Radius 1, gap 2: pitch 4.
  const Case cases[] = {
      {1, {{10, 20, 0}}},
      {3, {{10, 20, 0}, {14, 20, 0}, {18, 20, 0}}},
      {4, {{10, 20, 0}, {14, 20, 0}, {10, 16, 0}, {14, 16, 0}}},
      {5, {{10, 20, 0}, {14, 20, 0}, {18, 20, 0}, {10, 16, 0}, {14, 16, 0}}},
      {6, {{10, 20, 0}, {14, 20, 0}, {18, 20, 0}, {10, 16, 0}, {14, 16, 0}, {18, 16, 0}}},
      {0, {}},
  };
  for (const Case& c : cases) {
    // Rows advance downwards from the first centre, so the second row lies at y = 20 - 4 = 16.
    const auto centres = FloorDotCentres(AcGePoint3d(10, 20, 0), c.floors, 1.0, 2.0);
    ASSERT_EQ(centres.size(), c.centres.size()) << c.floors;
    for (size_t k = 0; k < centres.size(); ++k) EXPECT_TRUE(centres[k].isEqualTo(c.centres[k])) << c.floors << " " << k;
  }
}

TEST(FloorDots, TextHeightScalesOnlyInMillimetreDrawingsBelowAHundred) {
  // The second argument set to 1 multiplies heights below 100 by 1000; 150 passes unchanged.
  EXPECT_EQ(ScaledFloorTextHeight(4.0, 0), 4.0);
  EXPECT_EQ(ScaledFloorTextHeight(4.0, 1), 4000.0);
  EXPECT_EQ(ScaledFloorTextHeight(150.0, 1), 150.0);
}

using FloorLabelTest = ArchDrawing;

TEST_F(FloorLabelTest, SevenFloorsAreTextAndFiveDotsSwitchToTextAtTheirCentre) {
  DrawFloorLabel(AcGePoint3d(0, 0, 0), 7);
  DrawFloorLabel(AcGePoint3d(100, 0, 0), 5);
  AcDbObjectIdArray text, dots;
  AcArray<AcDbObjectId> all;
  ArxLayer::Arx_GetLayerEnt(kFloorLabelLayer, all);
  for (int i = 0; i < all.length(); ++i) {
    CString mark;
    // Entities on the layer without a label mark are left out of both counts.
    if (!GetFloorLabelMark(all[i], mark)) continue;
    AcDbObjectPointer<AcDbText> t(all[i], AcDb::kForRead);
    if (t) {
      EXPECT_EQ(CString(t->textStringConst()).str(), L"7F");
      text.append(all[i]);
    } else {
      dots.append(all[i]);
    }
  }
  ASSERT_EQ(text.length(), 1);
  // Five floors leave ten marked entities that are not text, and the switch takes them all
  // together.
  ASSERT_EQ(dots.length(), 10);
  SwitchFloorLabel(dots);
  // The new text stands at the middle of the dot centres: x 100..108, y 0..-4.
  bool found = false;
  ArxLayer::Arx_GetLayerEnt(kFloorLabelLayer, all);
  for (int i = 0; i < all.length(); ++i) {
    AcDbObjectPointer<AcDbText> t(all[i], AcDb::kForRead);
    if (!t || CString(t->textStringConst()) != L"5F") continue;
    found = true;
    // The middle is that of the extent, (104, -2); averaging the five centres would give (103.2,
    // -1.6).
    EXPECT_TRUE(t->alignmentPoint().isEqualTo(AcGePoint3d(104, -2, 0)));
  }
  EXPECT_TRUE(found);
}

}  // namespace
