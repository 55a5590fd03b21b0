#include <gtest/gtest.h>

#include <cmath>

#include "ge/circarc3d.h"
#include "ge/ellipArc3d.h"
#include "ge/intersect3d.h"
#include "ge/line3d.h"
#include "ge/lineseg3d.h"
#include "ge/nurbCurve3d.h"

namespace {
const AcGeTol kLoose(1e-9, 1e-9);
}

TEST(Intersect3d, LinesMeetOnlyWhenNotSkew) {
  AcGeLineSeg3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 10));
  AcGeLineSeg3d b(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 0, 10));
  AcGeCurveHit3dArray hits;
  ASSERT_EQ(AcGeIntersect::curves(a, false, b, false, hits), 1);
  EXPECT_TRUE(hits[0].point.isEqualTo(AcGePoint3d(5, 5, 5)));
  AcGeLineSeg3d skew(AcGePoint3d(0, 10, 1), AcGePoint3d(10, 0, 11));
  EXPECT_EQ(AcGeIntersect::curves(a, true, skew, true, hits), 0);
  AcGeLineSeg3d onward(AcGePoint3d(10, 10, 10), AcGePoint3d(20, 20, 20));
  ASSERT_EQ(AcGeIntersect::curves(a, false, onward, false, hits), 1);
  EXPECT_TRUE(hits[0].point.isEqualTo(AcGePoint3d(10, 10, 10)));
  EXPECT_NEAR(hits[0].paramA, 1.0, 1e-12);
}

TEST(Intersect3d, LinePiercingACircle) {
  AcGeCircArc3d c(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5.0);
  AcGeLineSeg3d through(AcGePoint3d(3, 4, -5), AcGePoint3d(3, 4, 5));
  AcGeCurveHit3dArray hits;
  ASSERT_EQ(AcGeIntersect::curves(through, false, c, false, hits), 1);
  EXPECT_TRUE(hits[0].point.isEqualTo(AcGePoint3d(3, 4, 0)));
  EXPECT_NEAR(hits[0].paramA, 0.5, 1e-12);
  EXPECT_NEAR(hits[0].paramB, std::atan2(4.0, 3.0), 1e-12);
  AcGeLineSeg3d axis(AcGePoint3d(0, 0, -5), AcGePoint3d(0, 0, 5));
  EXPECT_EQ(AcGeIntersect::curves(axis, false, c, false, hits), 0);
  // Short of the plane unless extended.
  AcGeLineSeg3d shortOne(AcGePoint3d(3, 4, 2), AcGePoint3d(3, 4, 5));
  EXPECT_EQ(AcGeIntersect::curves(c, false, shortOne, false, hits), 0);
  ASSERT_EQ(AcGeIntersect::curves(c, false, shortOne, true, hits), 1);
  EXPECT_NEAR(hits[0].paramB, -2.0 / 3.0, 1e-12);
}

TEST(Intersect3d, CoplanarArcsInATiltedPlane) {
  AcGeCircArc3d a(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, 5.0);
  AcGeCircArc3d b(AcGePoint3d(0, 8, 0), AcGeVector3d(-1, 0, 0), 5.0);
  AcGeCurveHit3dArray hits;
  ASSERT_EQ(AcGeIntersect::curves(a, false, b, false, hits), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(hits[i].point.y, 4.0, 1e-9);
    EXPECT_NEAR(std::fabs(hits[i].point.z), 3.0, 1e-9);
    EXPECT_TRUE(a.evalPoint(hits[i].paramA).isEqualTo(hits[i].point, kLoose));
    EXPECT_TRUE(b.evalPoint(hits[i].paramB).isEqualTo(hits[i].point, kLoose));
  }
  EXPECT_LT(hits[0].paramA, hits[1].paramA);
}

TEST(Intersect3d, CirclesInCrossingPlanes) {
  AcGeCircArc3d a(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5.0);
  AcGeCircArc3d b(AcGePoint3d(8, 0, 0), AcGeVector3d::kYAxis, 3.0);
  AcGeCurveHit3dArray hits;
  ASSERT_EQ(AcGeIntersect::curves(a, false, b, false, hits), 1);
  EXPECT_TRUE(hits[0].point.isEqualTo(AcGePoint3d(5, 0, 0), kLoose));
  AcGeEllipArc3d e(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, 6.0, 2.0);
  ASSERT_EQ(AcGeIntersect::curves(a, false, e, false, hits), 0);
}

TEST(Intersect3d, TwistedSplineAndLine) {
  AcGeNurbCurve3d s(AcGePoint3dArray{{0, 0, 0}, {1, 1, 1}, {2, 0, 3}, {3, 1, 2}});
  AcGePlane plane;
  ASSERT_FALSE(s.isPlanar(plane));
  AcGeLineSeg3d l(AcGePoint3d(0, 2, 1), AcGePoint3d(0.5, 1.5, 1));
  AcGeCurveHit3dArray hits;
  EXPECT_EQ(AcGeIntersect::curves(s, false, l, false, hits), 0);
  ASSERT_EQ(AcGeIntersect::curves(s, false, l, true, hits), 1);
  EXPECT_TRUE(hits[0].point.isEqualTo(AcGePoint3d(1, 1, 1), kLoose));
  EXPECT_NEAR(hits[0].paramA, std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(hits[0].paramB, 2.0, 1e-9);
}

TEST(Intersect3d, ProjectedCrossingsLieOnTheFirstCurve) {
  AcGeLineSeg3d high(AcGePoint3d(0, 0, 10), AcGePoint3d(10, 10, 20));
  AcGeLineSeg3d low(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 0, 0));
  AcGeCurveHit3dArray hits;
  EXPECT_EQ(AcGeIntersect::curves(high, false, low, false, hits), 0);
  ASSERT_EQ(AcGeIntersect::projected(high, false, low, false, AcGePlane::kXYPlane, hits), 1);
  EXPECT_TRUE(hits[0].point.isEqualTo(AcGePoint3d(5, 5, 15)));
  // A tilted circle is seen as an ellipse crossing the line twice.
  AcGeCircArc3d tilted(AcGePoint3d(5, 5, 0), AcGeVector3d(1, -1, 1), 2.0);
  ASSERT_EQ(AcGeIntersect::projected(tilted, false, low, false, AcGePlane::kXYPlane, hits), 2);
  double k = 2.0 / std::sqrt(6.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(tilted.evalPoint(hits[i].paramA).isEqualTo(hits[i].point, kLoose));
    EXPECT_NEAR(hits[i].point.x + hits[i].point.y, 10.0, 1e-9);
    EXPECT_NEAR(std::fabs(hits[i].point.z), 2.0 * k, 1e-9);
  }
}
