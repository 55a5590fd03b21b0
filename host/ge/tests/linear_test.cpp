#include <gtest/gtest.h>

#include "ge/line2d.h"
#include "ge/line3d.h"
#include "ge/lineseg2d.h"
#include "ge/lineseg3d.h"
#include "ge/ray2d.h"

TEST(LineSeg2d, ClosestPointClampsToTheEnds) {
  AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  struct Case {
    AcGePoint2d p, closest;
    double param;
  } cases[] = {{{4, 3}, {4, 0}, 0.4}, {{-5, 2}, {0, 0}, 0.0}, {{12, -1}, {10, 0}, 1.0}};
  for (const Case& c : cases) {
    EXPECT_TRUE(seg.closestPointTo(c.p).isEqualTo(c.closest));
    EXPECT_DOUBLE_EQ(seg.paramOf(c.p), c.param);
    EXPECT_DOUBLE_EQ(seg.distanceTo(c.p), c.p.distanceTo(c.closest));
  }
  EXPECT_TRUE(seg.isOn(AcGePoint2d(7, 0)));
  EXPECT_FALSE(seg.isOn(AcGePoint2d(11, 0)));
  EXPECT_DOUBLE_EQ(seg.length(), 10.0);
  EXPECT_TRUE(seg.direction().isEqualTo(AcGeVector2d(1, 0)));
  EXPECT_TRUE(seg.evalPoint(0.25).isEqualTo(AcGePoint2d(2.5, 0)));
}

TEST(LineSeg2d, IntersectionRespectsIntervals) {
  AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
  AcGeLineSeg2d b(AcGePoint2d(0, 10), AcGePoint2d(10, 0));
  AcGePoint2d p;
  ASSERT_TRUE(a.intersectWith(b, p));
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(5, 5)));

  AcGeLineSeg2d shortSeg(AcGePoint2d(0, 10), AcGePoint2d(4, 6));
  EXPECT_FALSE(a.intersectWith(shortSeg, p));
  EXPECT_TRUE(a.intersectWith(shortSeg.carrier(), p));
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(5, 5)));

  AcGeRay2d ray(AcGePoint2d(6, 4), AcGeVector2d(1, -1));
  EXPECT_FALSE(a.intersectWith(ray, p));
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg2d(AcGePoint2d(0, 1), AcGePoint2d(10, 11)), p));  // parallel
}

TEST(LineSeg2d, TouchingEndsMeetWithinTolerance) {
  AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  AcGeLineSeg2d b(AcGePoint2d(10, 0), AcGePoint2d(10, 5));
  AcGePoint2d p;
  ASSERT_TRUE(a.intersectWith(b, p));
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(10, 0)));
}

TEST(Line2d, ColinearAndParallel) {
  AcGeLine2d a(AcGePoint2d(0, 0), AcGePoint2d(1, 1));
  EXPECT_TRUE(a.isColinearTo(AcGeLine2d(AcGePoint2d(5, 5), AcGeVector2d(-2, -2))));
  EXPECT_FALSE(a.isColinearTo(AcGeLine2d(AcGePoint2d(5, 6), AcGeVector2d(1, 1))));
  EXPECT_TRUE(a.isParallelTo(AcGeLine2d(AcGePoint2d(5, 6), AcGeVector2d(1, 1))));
  AcGeInterval r;
  a.getInterval(r);
  EXPECT_FALSE(r.isBoundedBelow());
  EXPECT_FALSE(r.isBoundedAbove());
}

TEST(LineSeg3d, SkewSegmentsDoNotMeet) {
  AcGeLineSeg3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGeLineSeg3d b(AcGePoint3d(5, -5, 1), AcGePoint3d(5, 5, 1));
  AcGePoint3d p;
  EXPECT_FALSE(a.intersectWith(b, p));
  AcGeLineSeg3d c(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0));
  ASSERT_TRUE(a.intersectWith(c, p));
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(5, 0, 0)));
  double t, s;
  ASSERT_TRUE(a.closestParams(b, t, s));
  EXPECT_DOUBLE_EQ(t, 0.5);
  EXPECT_DOUBLE_EQ(s, 0.5);
}

// Segments across a site a kilometre wide in millimetres, and wider: the
// point found on each, worked out from coordinates near the scale, agrees
// with the other's to the rounding of those coordinates, not to the
// tolerance at the origin. Held a billionth of the scale apart, they miss.
TEST(LineSeg3d, SegmentsMeetAtEveryScale) {
  for (double s : {1.0, 1e6, 1e8, 1e11}) {
    SCOPED_TRACE(s);
    AcGeLineSeg3d level(AcGePoint3d(-s, s / 2, 0), AcGePoint3d(s, s / 2, 0));
    AcGeLineSeg3d upright(AcGePoint3d(s / 4, -s, 0), AcGePoint3d(s / 4, s, 0));
    AcGePoint3d p;
    ASSERT_TRUE(level.intersectWith(upright, p));
    EXPECT_LE(p.distanceTo(AcGePoint3d(s / 4, s / 2, 0)), 1e-12 * s);
    AcGeLineSeg3d above(AcGePoint3d(s / 4, -s, 1e-9 * s), AcGePoint3d(s / 4, s, 1e-9 * s));
    EXPECT_FALSE(level.intersectWith(above, p));
  }
}

TEST(LineSeg3d, TransformMovesBothEnds) {
  AcGeLineSeg3d a(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
  a.transformBy(AcGeMatrix3d::rotation(AcGe::kHalfPi, AcGeVector3d::kZAxis));
  EXPECT_TRUE(a.startPoint().isEqualTo(AcGePoint3d(0, 1, 0)));
  EXPECT_TRUE(a.endPoint().isEqualTo(AcGePoint3d(0, 2, 0)));
  AcGeExtents3d box = a.boundBlock();
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(0, 1, 0)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(0, 2, 0)));
}
