#include <gtest/gtest.h>

#include <cmath>

#include "ge/compositeCurve3d.h"
#include "ge/intersect3d.h"
#include "ge/lineseg3d.h"

namespace {
const AcGeTol kLoose(1e-9, 1e-9);
const double kPi = AcGe::kPi;
}  // namespace

TEST(CompositeCurve3d, PolylineInATiltedPlane) {
  // Object coordinates of a plane facing −Z: x runs along −X.
  AcGePlane plane(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, -1));
  AcGePolyVertex2dArray v{{{0, 0}, 0}, {{10, 0}, -1.0}, {{10, 10}, 0}};
  AcGeCompositeCurve3d pl(v, false, plane);
  EXPECT_TRUE(pl.evalPoint(1.0).isEqualTo(plane.evalPoint(AcGePoint2d(10, 0))));
  // The clockwise half circle bulges to the left of (10,0)→(10,10): x = 5.
  EXPECT_TRUE(pl.evalPoint(1.5).isEqualTo(plane.evalPoint(AcGePoint2d(5, 5)), kLoose));
  EXPECT_NEAR(pl.length(), 10 + 5 * kPi, 1e-9);
  AcGePlane found;
  ASSERT_TRUE(pl.isPlanar(found));
  EXPECT_TRUE(found.isCoplanarTo(plane));
  EXPECT_NEAR(pl.paramAtLength(0.0, 10 + 2.5 * kPi), 1.5, 1e-9);
  EXPECT_NEAR(pl.paramAtLength(2.0, -5 * kPi), 1.0, 1e-9);
  EXPECT_NEAR(pl.paramOf(plane.evalPoint(AcGePoint2d(3, 5))), 1.5, 1e-9);
}

TEST(CompositeCurve3d, ThreeDimensionalPolylineMeetsALine) {
  AcGeCompositeCurve3d pl(AcGePoint3dArray{{0, 0, 0}, {10, 0, 5}, {10, 10, 5}}, false);
  AcGePlane plane;
  EXPECT_TRUE(pl.isPlanar(plane));
  AcGeCompositeCurve3d bent(AcGePoint3dArray{{0, 0, 0}, {10, 0, 5}, {10, 10, 0}, {0, 10, 5}}, false);
  EXPECT_FALSE(bent.isPlanar(plane));
  AcGeLineSeg3d l(AcGePoint3d(5, 5, 5), AcGePoint3d(15, 5, 5));
  AcGeCurveHit3dArray hits;
  ASSERT_EQ(AcGeIntersect::curves(pl, false, l, false, hits), 1);
  EXPECT_TRUE(hits[0].point.isEqualTo(AcGePoint3d(10, 5, 5)));
  EXPECT_NEAR(hits[0].paramA, 1.5, 1e-12);
  AcGeLineSeg3d diagonal(AcGePoint3d(5, -5, 0), AcGePoint3d(6, -4, 1));
  ASSERT_EQ(AcGeIntersect::curves(diagonal, true, bent, false, hits), 1);
  EXPECT_TRUE(hits[0].point.isEqualTo(AcGePoint3d(10, 0, 5)));
  EXPECT_NEAR(hits[0].paramA, 5.0, 1e-12);
  EXPECT_NEAR(hits[0].paramB, 1.0, 1e-12);
}
