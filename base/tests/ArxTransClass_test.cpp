#include "base/ArxTransClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ed/sysvars.h"
#include "ed/ucs.h"

namespace {

// A UCS moved to (5, 2, 0) and turned by 90 degrees about Z: UCS x runs along world y.
class ArxTransClassTest : public testing::Test {
 protected:
  void SetUp() override { korvel::resetSysVars(); }
  void TearDown() override { korvel::resetSysVars(); }
  static void useTurnedUcs() {
    ASSERT_TRUE(acedSetCurrentUCS(AcGeMatrix3d().setCoordSystem({5, 2, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1})));
  }
};

void expectNear(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST_F(ArxTransClassTest, WorldUcsAndPlanViewGiveEveryPointBack) {
  const AcGePoint3d p(3.5, -7, 2);
  expectNear(ArxTransClass::Arx_WcsToUcsPoint(p), p);
  expectNear(ArxTransClass::Arx_UcsToWcsPoint(p), p);
  const AcGeVector3d v = ArxTransClass::Arx_UcsToWcsVector(AcGeVector3d(1, 2, 3));
  expectNear(AcGePoint3d(v.x, v.y, v.z), AcGePoint3d(1, 2, 3));
}

TEST_F(ArxTransClassTest, PointsMoveWithTheOriginAndVectorsOnlyTurn) {
  useTurnedUcs();
  struct Case {
    AcGePoint3d ucs;
    AcGePoint3d wcsPoint;
    AcGePoint3d wcsVector;
  } cases[] = {
      {{0, 0, 0}, {5, 2, 0}, {0, 0, 0}},
      {{1, 0, 0}, {5, 3, 0}, {0, 1, 0}},
      {{0, 1, 0}, {4, 2, 0}, {-1, 0, 0}},
      {{2, 3, 4}, {2, 4, 4}, {-3, 2, 4}},
  };
  for (const Case& c : cases) {
    expectNear(ArxTransClass::Arx_UcsToWcsPoint(c.ucs), c.wcsPoint);
    expectNear(ArxTransClass::Arx_WcsToUcsPoint(c.wcsPoint), c.ucs);
    const AcGeVector3d toWorld = ArxTransClass::Arx_UcsToWcsVector(c.ucs.asVector());
    expectNear(AcGePoint3d(toWorld.x, toWorld.y, toWorld.z), c.wcsVector);
    const AcGeVector3d back = ArxTransClass::Arx_WcsToUcsVector(c.wcsVector.asVector());
    expectNear(AcGePoint3d(back.x, back.y, back.z), c.ucs);
  }
}

TEST_F(ArxTransClassTest, TwoDimensionalAndThreeDoubleFormsAgreeWithThePointForm) {
  useTurnedUcs();
  const AcGePoint2d p2 = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint2d(1, 1));
  EXPECT_NEAR(p2.x, 4, 1e-9);
  EXPECT_NEAR(p2.y, 3, 1e-9);
  const AcGeVector2d v2 = ArxTransClass::Arx_WcsToUcsVector(AcGeVector2d(0, 2));
  EXPECT_NEAR(v2.x, 2, 1e-9);
  EXPECT_NEAR(v2.y, 0, 1e-9);
  double x = 0, y = 0, z = 0;
  ArxTransClass::Arx_WcsToUcsPoint(5, 3, 1, x, y, z);
  expectNear(AcGePoint3d(x, y, z), AcGePoint3d(1, 0, 1));
  ArxTransClass::Arx_UcsToWcsPoint(x, y, z, x, y, z);
  expectNear(AcGePoint3d(x, y, z), AcGePoint3d(5, 3, 1));
}

TEST_F(ArxTransClassTest, DisplayPointsReachTheWorldAndTheUcs) {
  useTurnedUcs();
  // The view looks down the UCS z axis with a twist, so the display differs from both systems.
  korvel::setSysVarPoint(L"TARGET", AcGePoint3d(1, 1, 0));
  korvel::SysVarValue twist;
  twist.type = korvel::VarType::kReal;
  twist.realValue = std::numbers::pi / 6;
  ASSERT_TRUE(korvel::setSysVarInternal(L"VIEWTWIST", twist));
  const AcGePoint3d world(7, -1, 3);
  const AcGePoint3d display = ArxTransClass::Arx_WcsToDcsPoint(world);
  expectNear(ArxTransClass::Arx_DcsToWcsPoint(display), world);
  expectNear(ArxTransClass::Arx_DcsToUcsPoint(display), ArxTransClass::Arx_WcsToUcsPoint(world));
  const AcGePoint2d display2 = ArxTransClass::Arx_WcsToDcsPoint(AcGePoint2d(7, -1));
  const AcGePoint3d flat = ArxTransClass::Arx_WcsToDcsPoint(AcGePoint3d(7, -1, 0));
  EXPECT_NEAR(display2.x, flat.x, 1e-9);
  EXPECT_NEAR(display2.y, flat.y, 1e-9);
}

}  // namespace
