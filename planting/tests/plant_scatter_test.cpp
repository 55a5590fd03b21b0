/*
 * Pins the numbers behind plant scattering, from candidates laid out in rings around a centre,
 * through the passes over a region, to the outline contact tests and region centres. The tests
 * call free functions and share no state, so they can run in any order.
 */
#include "planting/plant_scatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "planting/PlantRegion.h"

namespace {

// From the fifth ring on, each count grows by three. Taking the last two rings, 25 and 28, from
// 148 leaves the 95 expected for lawns.
TEST(PlantRings, ThirteenRingsOf148CandidatesForPlantsElevenOf95ForLawns) {
  const std::vector<int> plants = PlantRingCounts(10);
  EXPECT_EQ(plants, (std::vector<int>{1, 1, 1, 1, 4, 7, 10, 13, 16, 19, 22, 25, 28}));
  EXPECT_EQ(std::accumulate(plants.begin(), plants.end(), 0), 148);
  const std::vector<int> lawn = PlantRingCounts(2000, kLawnRingReach);
  EXPECT_EQ(lawn.size(), 11u);
  EXPECT_EQ(std::accumulate(lawn.begin(), lawn.end(), 0), 95);
  EXPECT_TRUE(PlantRingCounts(0).empty());
}

TEST(PlantRings, CandidatesFallWithinTheRingsAboutTheCentre) {
  int count = 0;
  ForEachPlantCandidate(AcGePoint3d(100, 50, 7), 10, [&](AcGePoint3d p) {
    ++count;
    EXPECT_EQ(p.z, 0);
    // Candidates come back at z 0, so the distance is measured from the centre at z 0 too; its
    // elevation 7 would lengthen it. The 1e-9 absorbs rounding.
    EXPECT_LE(AcGePoint3d(100, 50, 0).distanceTo(p), 13.2 + 1e-9);
  });
  EXPECT_EQ(count, 148);
}

struct PassCase {
  double radius, divisor, factor;
  int passes;
};

TEST(PlantPasses, CountTheRegionRadiusInFifthsOfTheUnit) {
  // The expected values follow (radius / divisor + 1) * factor, cut to a whole number: 10 / 5 + 1
  // = 3, and 3 * 0.5 = 1.5 gives 1. A zero divisor or negative factor gives no passes.
  const PassCase cases[] = {
      {10, 5, 1.0, 3},     {10, 5, 0.1, 0},  {10, 5, 0.5, 1}, {10000, 5000, 1.0, 3},
      {10, 5, 2.0, 6},     {100, 5, 2.0, 42}, {10, 0, 1.0, 0}, {10, 5, -1.0, 0},
      // A region so large that its passes would be more than a drawing holds gets none.
      {1e12, 5, 1.0, 0},
  };
  for (const PassCase& c : cases) EXPECT_EQ(PlantPassCount(c.radius, c.divisor, c.factor), c.passes) << c.radius;
}

TEST(PlantDensity, BambooInHundredthsFlowersInWholeFifties) {
  EXPECT_DOUBLE_EQ(BambooDensityFactor(1), 0.1);
  EXPECT_DOUBLE_EQ(BambooDensityFactor(10), 0.1);
  EXPECT_DOUBLE_EQ(BambooDensityFactor(50), 0.5);
  EXPECT_DOUBLE_EQ(BambooDensityFactor(100), 1.0);
  // These values fit density / 50 in whole numbers, held between 1 and 10: 90 gives 1, 100 gives
  // 2, 5000 gives 10 rather than 100.
  EXPECT_DOUBLE_EQ(FlowerDensityFactor(0), 1);
  EXPECT_DOUBLE_EQ(FlowerDensityFactor(10), 1);
  EXPECT_DOUBLE_EQ(FlowerDensityFactor(90), 1);
  EXPECT_DOUBLE_EQ(FlowerDensityFactor(100), 2);
  EXPECT_DOUBLE_EQ(FlowerDensityFactor(5000), 10);
}

struct LawnPassCase {
  double radius;
  bool millimetre;
  int density;
  int passes;
};

// g = Rm + 1 below 10 m, Rm/10 + 1 below 100, Rm/100 + 1 below 1000, Rm/30 + 1 below 3000, Rm/50 + 1 beyond;
// densities 10 to 100 all count as factor 1.0, 1 as 0.1.
TEST(LawnPasses, GrowInStepsWithTheRadiusInMetres) {
  // Fractions are cut off: 2000 m gives 2000 / 30 + 1 = 67.67, so 67, and 5 m at density 1 gives 6
  // * 0.1 = 0.6, so none.
  const LawnPassCase cases[] = {
      {5, false, 10, 6},      {5, false, 1, 0},      {5000, true, 10, 6},  {5, false, 50, 6},
      {5, false, 100, 6},     {50, false, 10, 6},    {500, false, 10, 6},  {2000, false, 10, 67},
      {5000, false, 10, 101}, {2000000, true, 10, 67}, {5, false, 0, 0},
  };
  for (const LawnPassCase& c : cases)
    EXPECT_EQ(LawnPassCount(c.radius, c.millimetre, LawnDensityFactor(c.density)), c.passes)
        << c.radius << " density " << c.density;
  EXPECT_DOUBLE_EQ(LawnDensityFactor(1), 0.1);
  EXPECT_DOUBLE_EQ(LawnDensityFactor(-3), 0.1);
  EXPECT_DOUBLE_EQ(LawnDensityFactor(100), 1.0);
  EXPECT_EQ(LawnPassCount(5, false, 1.0), 6) << "a typed factor 1 regenerates with 6 passes";
}

TEST(PlantOutlines, CirclesMeetOnlyWhereTheirOutlinesCross) {
  EXPECT_TRUE(CircleOutlinesMeet({0, 0}, 1, {1.5, 0}, 1));
  EXPECT_TRUE(CircleOutlinesMeet({0, 0}, 1, {2, 0}, 1));  // touching
  EXPECT_FALSE(CircleOutlinesMeet({0, 0}, 1, {2.1, 0}, 1));
  EXPECT_FALSE(CircleOutlinesMeet({0, 0}, 1, {0.2, 0}, 0.5));  // wholly inside
  EXPECT_TRUE(CircleMeetsSegment({0, 0}, 1, {-5, 0.5}, {5, 0.5}));
  EXPECT_FALSE(CircleMeetsSegment({0, 0}, 1, {-5, 1.5}, {5, 1.5}));
  EXPECT_FALSE(CircleMeetsSegment({0, 0}, 1, {-0.2, 0}, {0.3, 0.1}));  // inside the circle
  // One end inside and the other outside is enough: this segment leaves through (1, 0).
  EXPECT_TRUE(CircleMeetsSegment({0, 0}, 1, {0, 0}, {3, 0}));
}

TEST(PolarOffset, TurnsTheDistanceByTheAngleWithZeroElevation) {
  const AcGePoint3d p = PolarOffsetPoint(AcGePoint3d(1, 2, 5), 2, M_PI / 2);
  EXPECT_NEAR(p.x, 1, 1e-12);
  EXPECT_NEAR(p.y, 4, 1e-12);
  EXPECT_EQ(p.z, 0);
}

TEST(RegionCentre, TriangleHalfwayToTheFirstSideSquareAtItsDiagonals) {
  AcGePoint3dArray triangle;
  triangle.append(AcGePoint3d(0, 0, 0));
  triangle.append(AcGePoint3d(4, 0, 0));
  triangle.append(AcGePoint3d(2, 6, 0));
  // The first side's midpoint (2, 0) and the opposite corner (2, 6) average to (2, 3); the
  // centroid would be (2, 2), so y tells them apart.
  const AcGePoint3d t = PolygonRegionCentre(triangle).value();
  EXPECT_NEAR(t.x, 2, 1e-9);
  EXPECT_NEAR(t.y, 3, 1e-9);
  AcGePoint3dArray square;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) square.append(AcGePoint3d(x, y, 0));
  const AcGePoint3d s = PolygonRegionCentre(square).value();
  EXPECT_NEAR(s.x, 5, 1e-9);
  EXPECT_NEAR(s.y, 5, 1e-9);
  // Two remaining points enclose no area, so there is no centre.
  square.setLogicalLength(2);
  EXPECT_FALSE(PolygonRegionCentre(square).has_value());
}

}  // namespace
