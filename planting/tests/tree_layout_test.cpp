// The tree layouts: the start point as typed, the places and kinds of the rectangular and circular arrays
// computed by hand, and the random places, which whatever the sequence lie inside the region a whole clearance
// from its boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/tests/drawing_fixture.h"
#include "db/polyline.h"
#include "planting/PlantRegion.h"
#include "planting/TreeLayoutCommand.h"
#include "planting/tree_layout.h"

namespace {

constexpr double kDegree = 3.1415926 / 180;

const InsideRegion kEverywhere = [](const AcGePoint3d&) { return true; };

TEST(LayoutStartPoint, TakesEitherComma) {
  for (const wchar_t* text : {L"100,200", L"100，200", L" 100 , 200"}) {
    const auto p = ParseLayoutStartPoint(text);
    ASSERT_TRUE(p) << text;
    EXPECT_DOUBLE_EQ(p->x, 100);
    EXPECT_DOUBLE_EQ(p->y, 200);
    EXPECT_DOUBLE_EQ(p->z, 0);
  }
  EXPECT_FALSE(ParseLayoutStartPoint(L"100 200"));
  const auto zero = ParseLayoutStartPoint(L"x,y");
  ASSERT_TRUE(zero);
  EXPECT_DOUBLE_EQ(zero->x, 0);
}

TEST(RectLayout, RowsAlongTheAngleAndKindsRowByRow) {
  // Five rows of two at 90 degrees: rows run up the Y axis, and follow each other towards -X.
  const RectLayout layout{5, 2, 4, 3, 90 * kDegree};
  const std::vector<LayoutSpot> spots = RectLayoutSpots(AcGePoint3d(10, 0, 0), layout, 3, kEverywhere);
  ASSERT_EQ(spots.size(), 10u);
  const int kinds[] = {0, 0, 1, 1, 2, 2, 0, 0, 1, 1};
  for (size_t i = 0; i < spots.size(); ++i) {
    const int row = static_cast<int>(i) / 2, column = static_cast<int>(i) % 2;
    EXPECT_NEAR(spots[i].point.x, 10 - 4 * row, 1e-6) << i;
    EXPECT_NEAR(spots[i].point.y, 3 * column, 1e-6) << i;
    EXPECT_EQ(spots[i].kind, kinds[i]) << i;
  }
}

TEST(RectLayout, SkipsPlacesOutsideAndPlantsNothingWithoutRows) {
  const auto left = [](const AcGePoint3d& p) { return p.x < 5; };
  const std::vector<LayoutSpot> spots = RectLayoutSpots(AcGePoint3d(0, 0, 0), {2, 4, 3, 3, 0}, 1, left);
  ASSERT_EQ(spots.size(), 4u);
  EXPECT_DOUBLE_EQ(spots[1].point.x, 3);
  EXPECT_DOUBLE_EQ(spots[2].point.y, 3);
  EXPECT_TRUE(RectLayoutSpots(AcGePoint3d(0, 0, 0), {0, 4, 3, 3, 0}, 1, kEverywhere).empty());
  EXPECT_TRUE(RectLayoutSpots(AcGePoint3d(0, 0, 0), {4, 0, 3, 3, 0}, 1, kEverywhere).empty());
}

TEST(CircleLayout, SwappedAnglesAndOneKindARing) {
  // Start 270 and end 90 are swapped: four places from 90 towards 270, the end taking none; two rings.
  const CircleLayout layout{2, 4, 2, 270 * kDegree, 90 * kDegree};
  const std::vector<LayoutSpot> spots = CircleLayoutSpots(AcGePoint3d(1, 1, 0), layout, 2, kEverywhere);
  ASSERT_EQ(spots.size(), 8u);
  for (size_t i = 0; i < spots.size(); ++i) {
    const double radius = i < 4 ? 2 : 4;
    const double angle = (90 + 45 * static_cast<int>(i % 4)) * kDegree;
    EXPECT_NEAR(spots[i].point.x, 1 + radius * std::cos(angle), 1e-6) << i;
    EXPECT_NEAR(spots[i].point.y, 1 + radius * std::sin(angle), 1e-6) << i;
    EXPECT_EQ(spots[i].kind, i < 4 ? 0 : 1);
  }
}

TEST(CircleLayout, OneRingTakesTurnsOverThePlacesPlanted) {
  // Of six places, the one at 180 degrees lies outside: the kinds go on with the next place planted.
  const auto notWest = [](const AcGePoint3d& p) { return p.x > -0.9; };
  const std::vector<LayoutSpot> spots =
      CircleLayoutSpots(AcGePoint3d(0, 0, 0), {1, 6, 1, 0, 360 * kDegree}, 2, notWest);
  ASSERT_EQ(spots.size(), 5u);
  const int kinds[] = {0, 1, 0, 1, 0};
  for (size_t i = 0; i < spots.size(); ++i) EXPECT_EQ(spots[i].kind, kinds[i]) << i;
  EXPECT_NEAR(spots[3].point.x, std::cos(240 * kDegree), 1e-6);
}

class RandomTrees : public DrawingFixture {
 protected:
  AcDbObjectId Square(double size) {
    auto* outline = new AcDbPolyline;
    const double corners[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
    outline->setClosed(true);
    return add(outline);
  }
};

TEST_F(RandomTrees, PlacesLieInsideAWholeClearanceFromTheBoundary) {
  const PlantObstacles region(Square(10), AcDbObjectIdArray());
  int found = 0;
  for (int i = 0; i < 200; ++i) {
    AcGePoint3d p;
    if (!PickRandomTreePoint(AcGePoint3d(5, 5, 0), 5, 1.5, region, p)) continue;
    ++found;
    EXPECT_GT(p.x, 1.5);
    EXPECT_LT(p.x, 8.5);
    EXPECT_GT(p.y, 1.5);
    EXPECT_LT(p.y, 8.5);
  }
  EXPECT_GT(found, 100);
}

TEST_F(RandomTrees, ClearOfTheBoundaryByHand) {
  const PlantObstacles region(Square(10), AcDbObjectIdArray());
  EXPECT_EQ(IsTreeClearOfBoundary(AcGePoint3d(5, 5, 0), 2, region), 1);
  EXPECT_EQ(IsTreeClearOfBoundary(AcGePoint3d(1, 5, 0), 2, region), 0) << "the crown crosses the boundary";
  EXPECT_EQ(IsTreeClearOfBoundary(AcGePoint3d(12, 5, 0), 1, region), 0) << "outside";
  // A region too small for the clearance yields no place in five tries.
  AcGePoint3d p(7, 7, 0);
  EXPECT_EQ(PickRandomTreePoint(AcGePoint3d(5, 5, 0), 5, 6, region, p), 0);
  EXPECT_DOUBLE_EQ(p.x, 7);
}

}  // namespace
