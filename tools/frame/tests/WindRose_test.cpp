// The wind rose's shape: its size, spokes and polygons from the 16 values.
#include "tools/frame/WindRose.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds the full set of 16 direction values, zero except at the given indices, which must lie in
// 0 to 15.
AcGeDoubleArray Values(std::initializer_list<std::pair<int, double>> set) {
  AcGeDoubleArray values;
  for (int i = 0; i < 16; ++i) values.append(0.0);
  for (const auto& [index, value] : set) values[index] = value;
  return values;
}

const AcGeTol kTol(1e-6, 1e-6);

TEST(WindRose, NorthComesFirstAndTheDirectionsTurnCounterClockwise) {
  const AcGePoint3d o(100, 50, 0);
  const WindRoseShape shape = ComputeWindRose(o, Values({{0, 10}, {4, 3}}), Values({{8, 12}, {12, -2}}), 0);
  // The size is the largest value of both sets: summer's 12 beats the annual 10.
  EXPECT_EQ(shape.size, 12);
  EXPECT_TRUE(shape.annual[0].isEqualTo(AcGePoint3d(100, 60, 0), kTol));
  EXPECT_TRUE(shape.annual[4].isEqualTo(AcGePoint3d(97, 50, 0), kTol));   // west
  EXPECT_TRUE(shape.annual[1].isEqualTo(o, kTol));
  EXPECT_TRUE(shape.summer[8].isEqualTo(AcGePoint3d(100, 38, 0), kTol));  // south
  EXPECT_TRUE(shape.summer[12].isEqualTo(AcGePoint3d(98, 50, 0), kTol));  // east, negative: drawn to the west
  // Each spoke reaches the larger value of its direction.
  EXPECT_TRUE(shape.spokeEnds[0].isEqualTo(AcGePoint3d(100, 60, 0), kTol));
  EXPECT_TRUE(shape.spokeEnds[8].isEqualTo(AcGePoint3d(100, 38, 0), kTol));
  // The larger of annual 0 and summer -2 is 0, so this spoke stays at the centre although the
  // summer polygon's corner lies at x = 98.
  EXPECT_TRUE(shape.spokeEnds[12].isEqualTo(o, kTol));
  // Each index turns 22.5 degrees, so index 2 is 45 degrees from north and a value of 5 moves
  // about 3.54 along each axis.
  const double diagonal = 5 * std::sqrt(0.5);
  const WindRoseShape northWest = ComputeWindRose(o, Values({{2, 5}}), Values({}), 0);
  EXPECT_TRUE(northWest.annual[2].isEqualTo(AcGePoint3d(100 - diagonal, 50 + diagonal, 0), kTol));
}

TEST(WindRose, WithoutPositiveValuesTheSizeIsFiftyMetres) {
  EXPECT_EQ(ComputeWindRose(AcGePoint3d(), Values({}), Values({}), 0).size, 50);
  // A lone negative value still gives the default size; with unit flag 1 the 50 metres become
  // 50000 millimetres.
  EXPECT_EQ(ComputeWindRose(AcGePoint3d(), Values({{3, -4}}), Values({}), 1).size, 50000);
}

}  // namespace
