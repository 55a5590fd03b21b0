#include <gtest/gtest.h>

#include <cmath>

#include "ge/circarc2d.h"
#include "ge/compositeCurve2d.h"
#include "ge/ellipArc2d.h"
#include "ge/intersect2d.h"
#include "ge/line2d.h"
#include "ge/nurbCurve2d.h"
#include "ge/lineseg2d.h"
#include "ge/ray2d.h"

namespace {

const double kPi = AcGe::kPi;
const AcGeTol kLoose(1e-9, 1e-9);

void expectPoints(const AcGeCurveHit2dArray& hits, std::initializer_list<AcGePoint2d> expected) {
  ASSERT_EQ(hits.length(), static_cast<int>(expected.size()));
  int i = 0;
  for (const AcGePoint2d& p : expected) {
    EXPECT_TRUE(hits[i].point.isEqualTo(p, kLoose)) << "hit " << i << ": " << hits[i].point.x << "," << hits[i].point.y;
    ++i;
  }
}

}  // namespace

TEST(Intersect2d, SegmentsInTheFourExtendModes) {
  AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(4, 0));
  AcGeLineSeg2d b(AcGePoint2d(6, 1), AcGePoint2d(6, 5));
  AcGeCurveHit2dArray hits;
  struct Case {
    bool ea, eb;
    int count;
  } cases[] = {{false, false, 0}, {true, false, 0}, {false, true, 0}, {true, true, 1}};
  for (const Case& c : cases) EXPECT_EQ(AcGeIntersect::curves(a, c.ea, b, c.eb, hits), c.count) << c.ea << c.eb;
  AcGeLineSeg2d b2(AcGePoint2d(6, -1), AcGePoint2d(6, 5));
  EXPECT_EQ(AcGeIntersect::curves(a, false, b2, false, hits), 0);
  ASSERT_EQ(AcGeIntersect::curves(a, true, b2, false, hits), 1);
  EXPECT_NEAR(hits[0].paramA, 1.5, 1e-12);
  EXPECT_NEAR(hits[0].paramB, 1.0 / 6.0, 1e-12);
}

TEST(Intersect2d, LineAndArcSortedAlongTheFirstOperand) {
  AcGeLineSeg2d seg(AcGePoint2d(10, 3), AcGePoint2d(-10, 3));
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 5.0, 0.0, kPi);
  AcGeCurveHit2dArray hits;
  AcGeIntersect::curves(seg, false, arc, false, hits);
  expectPoints(hits, {{4, 3}, {-4, 3}});
  AcGeIntersect::curves(arc, false, seg, false, hits);
  expectPoints(hits, {{4, 3}, {-4, 3}});
  EXPECT_LT(hits[0].paramA, hits[1].paramA);
  // The lower half of the circle only with the arc extended.
  AcGeLineSeg2d low(AcGePoint2d(-10, -3), AcGePoint2d(10, -3));
  EXPECT_EQ(AcGeIntersect::curves(low, false, arc, false, hits), 0);
  AcGeIntersect::curves(low, false, arc, true, hits);
  expectPoints(hits, {{-4, -3}, {4, -3}});
  EXPECT_NEAR(hits[0].paramB, kPi + std::atan2(3.0, 4.0), 1e-12);
}

TEST(Intersect2d, ArcsAndTangency) {
  AcGeCircArc2d a(AcGePoint2d(0, 0), 5.0);
  AcGeCircArc2d b(AcGePoint2d(8, 0), 5.0);
  AcGeCurveHit2dArray hits;
  AcGeIntersect::curves(a, false, b, false, hits);
  expectPoints(hits, {{4, 3}, {4, -3}});
  AcGeCircArc2d touching(AcGePoint2d(10, 0), 5.0);
  AcGeIntersect::curves(a, false, touching, false, hits);
  expectPoints(hits, {{5, 0}});
  EXPECT_EQ(AcGeIntersect::curves(a, false, AcGeCircArc2d(AcGePoint2d(0, 0), 5.0), false, hits), 0);
  AcGeIntersect::curves(a, false, AcGeLine2d(AcGePoint2d(5, -1), AcGeVector2d(0, 1)), false, hits);
  expectPoints(hits, {{5, 0}});
  EXPECT_DOUBLE_EQ(hits[0].paramA, 0.0);
}

TEST(Intersect2d, SharedEndpointIsReportedOnce) {
  AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  AcGeCircArc2d arc(AcGePoint2d(10, 0), AcGePoint2d(20, 0), 1.0);
  AcGeCurveHit2dArray hits;
  AcGeIntersect::curves(a, false, arc, false, hits);
  expectPoints(hits, {{10, 0}});
}

TEST(Intersect2d, LineAndEllipseInClosedForm) {
  AcGeEllipArc2d e(AcGePoint2d(1, 1), AcGeVector2d(1, 0), AcGeVector2d(0, 1), 4.0, 2.0);
  AcGeCurveHit2dArray hits;
  AcGeIntersect::curves(AcGeLineSeg2d(AcGePoint2d(-10, 1), AcGePoint2d(10, 1)), false, e, false, hits);
  expectPoints(hits, {{-3, 1}, {5, 1}});
  EXPECT_NEAR(hits[0].paramB, kPi, 1e-12);
  EXPECT_NEAR(hits[1].paramB, 0.0, 1e-12);
  // Tangent at the top of the minor axis.
  AcGeIntersect::curves(AcGeLine2d(AcGePoint2d(0, 3), AcGeVector2d(1, 0)), false, e, false, hits);
  expectPoints(hits, {{1, 3}});
  // Half ellipse (upper) against a vertical ray from below: one hit, none unextended below.
  AcGeEllipArc2d upper(AcGePoint2d(1, 1), AcGeVector2d(1, 0), AcGeVector2d(0, 1), 4.0, 2.0, 0.0, kPi);
  AcGeIntersect::curves(AcGeRay2d(AcGePoint2d(1, -5), AcGeVector2d(0, 1)), false, upper, false, hits);
  expectPoints(hits, {{1, 3}});
  AcGeIntersect::curves(AcGeRay2d(AcGePoint2d(1, -5), AcGeVector2d(0, 1)), false, upper, true, hits);
  expectPoints(hits, {{1, -1}, {1, 3}});
}

TEST(Intersect2d, CircleAndEllipseNumerically) {
  // x²/16 + y²/4 = 1 and x² + y² = 9: x² = 20/3, y² = 7/3.
  AcGeEllipArc2d e(AcGePoint2d(0, 0), AcGeVector2d(1, 0), AcGeVector2d(0, 1), 4.0, 2.0);
  AcGeCircArc2d c(AcGePoint2d(0, 0), 3.0);
  AcGeCurveHit2dArray hits;
  ASSERT_EQ(AcGeIntersect::curves(c, false, e, false, hits), 4);
  double x = std::sqrt(20.0 / 3.0), y = std::sqrt(7.0 / 3.0);
  expectPoints(hits, {{x, y}, {-x, y}, {-x, -y}, {x, -y}});
  // Two ellipses crossing at right angles: a square's corners.
  AcGeEllipArc2d f(AcGePoint2d(0, 0), AcGeVector2d(0, 1), AcGeVector2d(-1, 0), 4.0, 2.0);
  double s = std::sqrt(16.0 / 5.0);
  ASSERT_EQ(AcGeIntersect::curves(e, false, f, false, hits), 4);
  expectPoints(hits, {{s, s}, {-s, s}, {-s, -s}, {s, -s}});
}

TEST(Intersect2d, CompositePiecesMapToGlobalParameters) {
  AcGeLineSeg2d s1(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  AcGeCircArc2d s2(AcGePoint2d(10, 0), AcGePoint2d(10, 10), 1.0);
  AcGeLineSeg2d s3(AcGePoint2d(10, 10), AcGePoint2d(0, 0));
  AcGeCompositeCurve2d loop(AcGeCurve2dArray{&s1, &s2, &s3});
  AcGeCurveHit2dArray hits;
  AcGeIntersect::curves(AcGeLine2d(AcGePoint2d(5, -1), AcGeVector2d(0, 1)), false, loop, false, hits);
  expectPoints(hits, {{5, 0}, {5, 5}});
  EXPECT_NEAR(hits[0].paramB, 0.5, 1e-12);
  EXPECT_NEAR(hits[1].paramB, 2.5, 1e-12);
  // The half circle bulges right of (10,0)→(10,10), to x = 15.
  AcGeIntersect::curves(loop, false, AcGeLine2d(AcGePoint2d(0, 5), AcGeVector2d(1, 0)), false, hits);
  expectPoints(hits, {{15, 5}, {5, 5}});
  EXPECT_NEAR(hits[0].paramA, 1.5, 1e-12);
}

TEST(CompositeCurve2d, AreaLengthAndPoints) {
  AcGeLineSeg2d s1(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  AcGeCircArc2d s2(AcGePoint2d(10, 0), AcGePoint2d(10, 10), 1.0);
  AcGeLineSeg2d s3(AcGePoint2d(10, 10), AcGePoint2d(0, 0));
  AcGeCompositeCurve2d loop(AcGeCurve2dArray{&s1, &s2, &s3});
  double area = 0;
  ASSERT_TRUE(loop.area(0.0, 3.0, area));
  EXPECT_NEAR(area, 50.0 + 12.5 * kPi, 1e-9);
  EXPECT_NEAR(loop.length(), 10 + 5 * kPi + 10 * std::sqrt(2.0), 1e-9);
  EXPECT_TRUE(loop.isClosed());
  EXPECT_TRUE(loop.evalPoint(1.5).isEqualTo(AcGePoint2d(15, 5), kLoose));
  EXPECT_NEAR(loop.paramOf(AcGePoint2d(16, 5)), 1.5, 1e-9);
  AcGeExtents2d box = loop.boundBlock();
  EXPECT_NEAR(box.maxPoint().x, 15.0, 1e-9);
}

TEST(EllipArc2d, EvaluationLengthAndArea) {
  AcGeEllipArc2d e(AcGePoint2d(0, 0), AcGeVector2d(0, 2), AcGeVector2d(-1, 0), 4.0, 2.0);
  EXPECT_TRUE(e.evalPoint(0).isEqualTo(AcGePoint2d(0, 4)));
  EXPECT_TRUE(e.evalPoint(kPi / 2).isEqualTo(AcGePoint2d(-2, 0)));
  EXPECT_FALSE(e.isClockWise());
  // Ramanujan's series value of the perimeter for a = 4, b = 2.
  EXPECT_NEAR(e.length(), 19.376896441095, 1e-9);
  double a = 0;
  ASSERT_TRUE(e.area(e.startAng(), e.endAng(), a));
  EXPECT_NEAR(a, 8 * kPi, 1e-12);
  AcGeExtents2d box = e.boundBlock();
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint2d(-2, -4)));
  EXPECT_TRUE(e.closestPointTo(AcGePoint2d(0, 10)).isEqualTo(AcGePoint2d(0, 4), kLoose));
  EXPECT_NEAR(e.paramOf(AcGePoint2d(-5, 0)), kPi / 2, 1e-9);
  EXPECT_TRUE(e.isOn(e.evalPoint(2.0)));
}

TEST(CompositeCurve2d, PolylineParametersCountVertices) {
  AcGePolyVertex2dArray v{{{0, 0}, 0}, {{10, 0}, 1.0}, {{10, 10}, 0}, {{10, 10}, 0}, {{0, 10}, 0}};
  AcGeCompositeCurve2d pl(v, true);
  EXPECT_EQ(pl.numCurves(), 5);
  EXPECT_TRUE(pl.evalPoint(2.0).isEqualTo(AcGePoint2d(10, 10)));
  EXPECT_TRUE(pl.evalPoint(1.5).isEqualTo(AcGePoint2d(15, 5), kLoose));
  EXPECT_TRUE(pl.evalPoint(4.5).isEqualTo(AcGePoint2d(0, 5)));
  double area = 0;
  ASSERT_TRUE(pl.area(0.0, 5.0, area));
  EXPECT_NEAR(area, 100 + 12.5 * kPi, 1e-9);
}

TEST(Intersect2d, CurvesOnOneCarrierMeetAtTheirEnds) {
  AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  AcGeCurveHit2dArray hits;
  AcGeIntersect::curves(a, false, AcGeLineSeg2d(AcGePoint2d(10, 0), AcGePoint2d(20, 0)), false, hits);
  expectPoints(hits, {{10, 0}});
  AcGeIntersect::curves(a, false, AcGeLineSeg2d(AcGePoint2d(15, 0), AcGePoint2d(5, 0)), false, hits);
  expectPoints(hits, {{5, 0}, {10, 0}});
  EXPECT_EQ(AcGeIntersect::curves(a, false, AcGeLineSeg2d(AcGePoint2d(12, 0), AcGePoint2d(20, 0)), false, hits), 0);
  AcGeIntersect::curves(a, false, AcGeLineSeg2d(AcGePoint2d(12, 0), AcGePoint2d(20, 0)), true, hits);
  expectPoints(hits, {{0, 0}, {10, 0}});
  AcGeCircArc2d upper(AcGePoint2d(0, 0), 5.0, 0.0, kPi), left(AcGePoint2d(0, 0), 5.0, kPi / 2, 3 * kPi / 2);
  AcGeIntersect::curves(upper, false, left, false, hits);
  expectPoints(hits, {{0, 5}, {-5, 0}});
}

TEST(Intersect2d, SplinesTouchingAndCrossing) {
  AcGeNurbCurve2d arch(AcGePoint2dArray{{0, 0}, {5, 5}, {10, 0}}, AcGeVector2d(), AcGeVector2d());
  AcGeCurveHit2dArray hits;
  // The level line through the top touches once.
  AcGeIntersect::curves(AcGeLine2d(AcGePoint2d(0, 5), AcGeVector2d(1, 0)), false, arch, false, hits);
  expectPoints(hits, {{5, 5}});
  AcGeIntersect::curves(arch, false, AcGeLineSeg2d(AcGePoint2d(0, 2), AcGePoint2d(10, 2)), false, hits);
  ASSERT_EQ(hits.length(), 2);
  EXPECT_LT(hits[0].point.x, hits[1].point.x);
  // The arch mirrored upside down crosses it twice, symmetrically.
  AcGeNurbCurve2d dip(AcGePoint2dArray{{0, 5}, {5, 0}, {10, 5}}, AcGeVector2d(), AcGeVector2d());
  ASSERT_EQ(AcGeIntersect::curves(arch, false, dip, false, hits), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(hits[i].point.y, 2.5, 1e-9);
    EXPECT_TRUE(arch.evalPoint(hits[i].paramA).isEqualTo(dip.evalPoint(hits[i].paramB), kLoose));
  }
  EXPECT_NEAR(hits[0].point.x + hits[1].point.x, 10.0, 1e-9);
  // A circle about the top, against the spline.
  AcGeIntersect::curves(AcGeCircArc2d(AcGePoint2d(5, 5), 1.0), false, arch, false, hits);
  ASSERT_EQ(hits.length(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(hits[i].point.distanceTo(AcGePoint2d(5, 5)), 1.0, 1e-9);
}

TEST(EllipArc2d, ClosestPointOnAFlatEllipse) {
  AcGeEllipArc2d e(AcGePoint2d(0, 0), AcGeVector2d(1, 0), AcGeVector2d(0, 1), 100.0, 1.0);
  AcGePoint2d tip(100.5, 0.2);
  AcGePoint2d c = e.closestPointTo(tip);
  EXPECT_NEAR(e.implicitValue(c), 0.0, 1e-12);
  // The foot of the perpendicular: the offset is along the normal there.
  AcGeVector2d d = e.firstDeriv(e.paramOf(tip));
  EXPECT_NEAR((tip - c).dotProduct(d.normal()), 0.0, 1e-9);
  for (double t = -0.2; t <= 0.2; t += 0.01) EXPECT_LE(tip.distanceTo(c), tip.distanceTo(e.evalPoint(t)) + 1e-12);
}
