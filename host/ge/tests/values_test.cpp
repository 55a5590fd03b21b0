#include <gtest/gtest.h>

#include "ge/extents3d.h"
#include "ge/interval.h"
#include "ge/line3d.h"
#include "ge/lineseg3d.h"
#include "ge/plane.h"
#include "ge/scale3d.h"

TEST(Interval, BoundsAndContainment) {
  AcGeInterval r(2.0, -1.0);
  EXPECT_DOUBLE_EQ(r.lowerBound(), -1.0);
  EXPECT_DOUBLE_EQ(r.length(), 3.0);
  EXPECT_TRUE(r.contains(0.5));
  EXPECT_FALSE(r.contains(2.1));
  AcGeInterval ray(true, 0.0);
  EXPECT_TRUE(ray.contains(1e9));
  EXPECT_FALSE(ray.contains(-1.0));
  EXPECT_FALSE(AcGeInterval().isBounded());
}

TEST(Scale3d, MatrixAndProduct) {
  AcGeScale3d s(2, 3, 4);
  EXPECT_TRUE((s.getMatrix() * AcGePoint3d(1, 1, 1)).isEqualTo(AcGePoint3d(2, 3, 4)));
  EXPECT_TRUE((s * s.inverse()).isEqualTo(AcGeScale3d::kIdentity));
  EXPECT_FALSE(s.isProportional());
}

TEST(Extents3d, GrowsAndTransforms) {
  AcGeExtents3d e;
  EXPECT_FALSE(e.isValid());
  e.addPoint(AcGePoint3d(1, 2, 3)).addPoint(AcGePoint3d(-1, 5, 0));
  EXPECT_TRUE(e.minPoint().isEqualTo(AcGePoint3d(-1, 2, 0)));
  EXPECT_TRUE(e.maxPoint().isEqualTo(AcGePoint3d(1, 5, 3)));
  EXPECT_TRUE(e.contains(AcGePoint3d(0, 3, 1)));
  e.transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
  EXPECT_TRUE(e.minPoint().isEqualTo(AcGePoint3d(9, 2, 0)));
  EXPECT_FALSE(e.intersects(AcGeExtents3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1))));
}

TEST(Plane, ProjectionAndCoordinates) {
  AcGePlane p(AcGePoint3d(0, 0, 2), AcGeVector3d(0, 0, 3));
  EXPECT_TRUE(p.closestPointTo(AcGePoint3d(4, 5, 9)).isEqualTo(AcGePoint3d(4, 5, 2)));
  EXPECT_DOUBLE_EQ(p.signedDistanceTo(AcGePoint3d(4, 5, 9)), 7.0);
  AcGePoint3d q(3, -2, 2);
  EXPECT_TRUE(p.evalPoint(p.paramOf(q)).isEqualTo(q));
  EXPECT_TRUE((p.planeToWorld() * AcGePoint3d(1, 0, 0)).isEqualTo(p.evalPoint(AcGePoint2d(1, 0))));
}

TEST(Plane, IntersectionsWithLinesAndPlanes) {
  AcGePlane p(AcGePoint3d(0, 0, 2), AcGeVector3d::kZAxis);
  AcGePoint3d hit;
  ASSERT_TRUE(p.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 0), AcGeVector3d(1, 0, 1)), hit));
  EXPECT_TRUE(hit.isEqualTo(AcGePoint3d(3, 1, 2)));
  EXPECT_FALSE(p.intersectWith(AcGeLineSeg3d(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 1)), hit));
  EXPECT_FALSE(p.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 0), AcGeVector3d(1, 0, 0)), hit));

  AcGeLine3d common;
  ASSERT_TRUE(p.intersectWith(AcGePlane(AcGePoint3d(5, 0, 0), AcGeVector3d::kXAxis), common));
  EXPECT_TRUE(p.isOn(common.pointOnLine()));
  EXPECT_NEAR(common.pointOnLine().x, 5.0, 1e-12);
  EXPECT_TRUE(common.direction().isParallelTo(AcGeVector3d::kYAxis));
}

TEST(Plane, FitThroughPoints) {
  AcGePlane fit;
  AcGePoint3dArray tilted{{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 1}};
  ASSERT_TRUE(AcGePlane::fitPoints(tilted, fit));
  EXPECT_TRUE(fit.normal().isParallelTo(AcGeVector3d(-1, 0, 1)));
  EXPECT_GT(fit.normal().z, 0.0);
  AcGePoint3dArray clockwise{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  ASSERT_TRUE(AcGePlane::fitPoints(clockwise, fit));
  EXPECT_TRUE(fit.normal().isEqualTo(AcGeVector3d::kZAxis));
  // Points on one line: the plane through it nearest the xy plane.
  AcGePoint3dArray level{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
  ASSERT_TRUE(AcGePlane::fitPoints(level, fit));
  EXPECT_TRUE(fit.normal().isEqualTo(AcGeVector3d::kZAxis));
  AcGePoint3dArray rising{{0, 0, 0}, {1, 0, 1}, {2, 0, 2}};
  ASSERT_TRUE(AcGePlane::fitPoints(rising, fit));
  EXPECT_TRUE(fit.normal().isEqualTo(AcGeVector3d(-1, 0, 1).normal()));
  AcGePoint3dArray bent{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0.1}};
  EXPECT_FALSE(AcGePlane::fitPoints(bent, fit));
  // A level line above the xy plane fits the horizontal plane through it; two points on a rising line do too.
  AcGePoint3dArray raised{{0, 20, 3}, {30, 20, 3}, {60, 20, 3}};
  ASSERT_TRUE(AcGePlane::fitPoints(raised, fit));
  EXPECT_TRUE(fit.normal().isParallelTo(AcGeVector3d::kZAxis));
  EXPECT_NEAR(fit.distanceTo(AcGePoint3d(0, 0, 3)), 0.0, 1e-12);
  AcGePoint3dArray risingPair{{0, 0, 0}, {1, 0, 1}};
  ASSERT_TRUE(AcGePlane::fitPoints(risingPair, fit));
  EXPECT_TRUE(fit.normal().isParallelTo(AcGeVector3d(-1, 0, 1)));
}
