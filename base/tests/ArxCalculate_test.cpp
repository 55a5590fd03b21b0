#include "base/ArxCalculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ed/sysvars.h"
#include "ed/ucs.h"
#include "ge/matrix3d.h"

namespace {

TEST(ArxCalculate, RandomAngleAndNumberScaleTheRuntimeSequence) {
  std::srand(1);
  const int first = std::rand();
  const int second = std::rand();
  std::srand(1);
  EXPECT_DOUBLE_EQ(ArxCalculate::Arx_getRandAngle(), first * 6.2831852 / 32767);
  EXPECT_DOUBLE_EQ(ArxCalculate::Arx_getRandNum(2, 5), second * 3.0 / 32767 + 2);
}

TEST(ArxCalculate, TurningSense) {
  struct Case {
    AcGePoint3d p3;
    int expected;
  };
  const Case cases[] = {{{1, 1, 0}, 1}, {{1, -1, 0}, 0}, {{2, 0, 0}, 0}, {{1, 1, 50}, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(ArxCalculate::Arx_isClockWise3Point({0, 0, 0}, {1, 0, 0}, c.p3), c.expected) << c.p3.y;
}

TEST(ArxCalculate, CircleCentreThroughThreePoints) {
  const AcGePoint3d centre = ArxCalculate::Arx_calPtOfCircleCenter({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
  EXPECT_NEAR(centre.x, 1, 1e-6);
  EXPECT_NEAR(centre.y, 1, 1e-6);
  EXPECT_EQ(centre.z, 0);
  const AcGePoint3d raised = ArxCalculate::Arx_calPtOfCircleCenter({10, 5, 7}, {0, 15, 7}, {-10, 5, 7});
  EXPECT_NEAR(raised.x, 0, 1e-6);
  EXPECT_NEAR(raised.y, 5, 1e-6);
  EXPECT_EQ(raised.z, 0);
  EXPECT_EQ(ArxCalculate::Arx_calPtOfCircleCenter({1, 1, 0}, {2, 2, 0}, {3, 3, 0}), AcGePoint3d(0, 0, 0));
}

TEST(ArxCalculate, SortsInPlaceBothWays) {
  AcArray<int> ints{3, 1, 2};
  ArxCalculate::Arx_TaxisNumArr(ints, 1);
  EXPECT_EQ(ints, (AcArray<int>{1, 2, 3}));
  ArxCalculate::Arx_TaxisNumArr(ints, 0);
  EXPECT_EQ(ints, (AcArray<int>{3, 2, 1}));
  AcArray<double> reals{2.5, -1, 2.5, 0};
  ArxCalculate::Arx_TaxisNumArr(reals, 7);
  EXPECT_EQ(reals, (AcArray<double>{-1, 0, 2.5, 2.5}));
}

TEST(ArxCalculate, RoundsHalfUpAndCutsNegativesTowardZero) {
  struct Case {
    double x;
    int decimals;
    double expected;
  };
  const Case cases[] = {{2.5, 0, 3},     {-2.5, 0, -2},   {1.25, 1, 1.3},          {1.25, -1, 1},
                        {-1.25, 1, -1.2}, {-2.6, 0, -2},   {3.14159, 2, 3.14},      {0, 3, 0},
                        // beyond any 32-bit integer once scaled: kilometres in millimetres with 3 decimals
                        {4567890.12345, 3, 4567890.123},  {5e12, 2, 5e12},         {1e300, 400, 1e300}};
  for (const Case& c : cases)
    EXPECT_NEAR(ArxCalculate::Arx_RoundDouble(c.x, c.decimals), c.expected, std::abs(c.expected) * 1e-15)
        << c.x << " " << c.decimals;
}

TEST(ArxCalculate, LargestElementFirstOfEquals) {
  double maximum = -5;
  EXPECT_EQ(ArxCalculate::Arx_CalMostDou({3, 7, 7, 1}, maximum), 1);
  EXPECT_EQ(maximum, 7);
  maximum = -5;
  EXPECT_EQ(ArxCalculate::Arx_CalMostDou({}, maximum), -1);
  EXPECT_EQ(maximum, -5);
}

TEST(ArxCalculate, ReversesIds) {
  AcDbStub stubs[3];
  const AcDbObjectId a(&stubs[0]), b(&stubs[1]), c(&stubs[2]);
  AcArray<AcDbObjectId> ids{a, b, c};
  ArxCalculate::Arx_converseIdArr(ids);
  EXPECT_EQ(ids, (AcArray<AcDbObjectId>{c, b, a}));
  AcArray<AcDbObjectId> none;
  ArxCalculate::Arx_converseIdArr(none);
  EXPECT_TRUE(none.isEmpty());
}

class BoxInUcs : public testing::Test {
 protected:
  void TearDown() override { korvel::resetSysVars(); }
};

TEST_F(BoxInUcs, WorldBoxInTheWorldUcs) {
  AcGePoint3d lowerLeft(9, 9, 9), upperRight(9, 9, 9);
  EXPECT_EQ(ArxCalculate::Arx_getPLinePointOfLBRT({{0, 5, 3}, {4, -1, 1}, {2, 2, 0}}, lowerLeft, upperRight), 0);
  EXPECT_EQ(lowerLeft, AcGePoint3d(0, -1, 0));
  EXPECT_EQ(upperRight, AcGePoint3d(4, 5, 0));
  EXPECT_EQ(ArxCalculate::Arx_getPLinePointOfLBRT({}, lowerLeft, upperRight), 0);
  EXPECT_EQ(lowerLeft, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(upperRight, AcGePoint3d(0, 0, 0));
}

TEST_F(BoxInUcs, BoxAlongTheAxesOfATurnedUcs) {
  // UCS turned a quarter to the left about (10, 0, 0): UCS x runs along world y.
  AcGeMatrix3d ucs;
  ucs.setCoordSystem(AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1));
  ASSERT_TRUE(acedSetCurrentUCS(ucs));
  AcGePoint3d lowerLeft, upperRight;
  ArxCalculate::Arx_getPLinePointOfLBRT({{10, 0, 0}, {8, 3, 0}}, lowerLeft, upperRight);
  EXPECT_TRUE(lowerLeft.isEqualTo(AcGePoint3d(10, 0, 0), AcGeTol())) << lowerLeft.x << "," << lowerLeft.y;
  EXPECT_TRUE(upperRight.isEqualTo(AcGePoint3d(8, 3, 0), AcGeTol())) << upperRight.x << "," << upperRight.y;
}

}  // namespace
