// Where road-side trees stand, on hand-computed cases.
#include "roads/annotation/TreeRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Xs(const std::vector<AcGePoint3d>& points) {
  std::vector<double> xs;
  for (const AcGePoint3d& p : points) xs.push_back(p.x);
  return xs;
}

TEST(TreeRows, RoadRowsBesideTheCarriagewayStepBackAtJunctions) {
  // A road 100 long between two junctions, side widths 7, offset 2, setback 15.
  std::vector<TreeRow> rows = RoadTreeRows({0, 0, 3}, {100, 0, 3}, true, true, 7, 7, 2, 15);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].start.isEqualTo({15, 9, 0}));
  EXPECT_TRUE(rows[0].end.isEqualTo({85, 9, 0}));
  EXPECT_TRUE(rows[1].start.isEqualTo({15, -9, 0}));
  EXPECT_TRUE(rows[1].end.isEqualTo({85, -9, 0}));
  // A junction at one end only; the far end is planted up to the road's end.
  rows = RoadTreeRows({0, 0, 0}, {0, 100, 0}, false, true, 12, 5, 2, 15);
  EXPECT_TRUE(rows[0].start.isEqualTo({-14, 0, 0}));
  EXPECT_TRUE(rows[0].end.isEqualTo({-14, 85, 0}));
  EXPECT_TRUE(rows[1].end.isEqualTo({7, 85, 0}));
  EXPECT_TRUE(RoadTreeRows({0, 0, 0}, {20, 0, 0}, false, false, 7, 7, 2, 15).empty());
}

TEST(TreeRows, StraightRowTakesTheSpacingsInTurnAndEndsAtItsEnd) {
  EXPECT_EQ(Xs(TreeRowPoints({15, 9, 0}, {85, 9, 0}, {12})), (std::vector<double>{15, 27, 39, 51, 63, 75, 85}));
  EXPECT_EQ(Xs(TreeRowPoints({0, 0, 0}, {32, 0, 0}, {10, 5})), (std::vector<double>{0, 10, 15, 25, 30, 32}));
  // A spacing landing on the end plants one tree there; a zero spacing is passed over.
  EXPECT_EQ(Xs(TreeRowPoints({0, 0, 0}, {30, 0, 0}, {10, 0})), (std::vector<double>{0, 10, 20, 30}));
  EXPECT_EQ(Xs(TreeRowPoints({0, 0, 0}, {30, 0, 0}, {0})), (std::vector<double>{0, 30}));
  EXPECT_EQ(TreeRowPoints({5, 5, 0}, {5, 5, 0}, {10}).size(), 1u);
}

TEST(TreeRows, DistancesAlongACurveFromTheSetback) {
  using D = std::vector<double>;
  EXPECT_EQ(TreeDistancesAlongCurve(100, 15, {10}), (D{15, 25, 35, 45, 55, 65, 75, 85, 95}));
  EXPECT_EQ(TreeDistancesAlongCurve(100, 15, {30}), (D{15, 45, 75}));
  EXPECT_EQ(TreeDistancesAlongCurve(100, 15, {10, 20}), (D{15, 25, 45, 55, 75, 85}));
  EXPECT_EQ(TreeDistancesAlongCurve(20, 15, {10}), (D{15}));
  EXPECT_TRUE(TreeDistancesAlongCurve(10, 15, {10}).empty());
  EXPECT_EQ(TreeDistancesAlongCurve(100, 15, {-5}), (D{15}));
}

}  // namespace
