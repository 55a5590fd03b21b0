#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ge/bulge.h"
#include "ge/circarc2d.h"
#include "ge/circarc3d.h"
#include "ge/line2d.h"
#include "ge/lineseg2d.h"

namespace {
const double kPi = AcGe::kPi;
}

TEST(CircArc2d, FromBulgeMatchesThePolylineArc) {
  // Half circle from (10,0) to (-10,0) counter-clockwise: bulge 1 through (0,10).
  AcGeCircArc2d ccw(AcGePoint2d(10, 0), AcGePoint2d(-10, 0), 1.0);
  EXPECT_TRUE(ccw.center().isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_DOUBLE_EQ(ccw.radius(), 10.0);
  EXPECT_FALSE(ccw.isClockWise());
  EXPECT_TRUE(ccw.startPoint().isEqualTo(AcGePoint2d(10, 0)));
  EXPECT_TRUE(ccw.endPoint().isEqualTo(AcGePoint2d(-10, 0)));
  EXPECT_TRUE(ccw.midPoint().isEqualTo(AcGePoint2d(0, 10)));
  EXPECT_NEAR(ccw.bulge(), 1.0, 1e-12);
  EXPECT_NEAR(ccw.length(), 10 * kPi, 1e-9);

  AcGeCircArc2d cw(AcGePoint2d(10, 0), AcGePoint2d(-10, 0), -1.0);
  EXPECT_TRUE(cw.isClockWise());
  EXPECT_TRUE(cw.midPoint().isEqualTo(AcGePoint2d(0, -10)));
  EXPECT_TRUE(cw.startPoint().isEqualTo(AcGePoint2d(10, 0)));
  EXPECT_NEAR(cw.bulge(), -1.0, 1e-12);
  EXPECT_NEAR(cw.endAng() - cw.startAng(), kPi, 1e-12);
}

TEST(CircArc2d, QuarterArcByBulge) {
  double b = std::tan(kPi / 8);
  AcGeCircArc2d arc(AcGePoint2d(1, 0), AcGePoint2d(0, 1), b);
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_NEAR(arc.radius(), 1.0, 1e-12);
  EXPECT_NEAR(arc.startAng(), 0.0, 1e-12);
  EXPECT_NEAR(arc.endAng(), kPi / 2, 1e-12);
  // Height over the chord instead of the bulge.
  AcGeCircArc2d byHeight(AcGePoint2d(10, 0), AcGePoint2d(-10, 0), 10.0, false);
  EXPECT_TRUE(byHeight.center().isEqualTo(AcGePoint2d(0, 0)));
}

TEST(CircArc2d, ThreePointsSetTheSense) {
  AcGeCircArc2d ccw(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
  EXPECT_FALSE(ccw.isClockWise());
  EXPECT_NEAR(ccw.sweep(), kPi, 1e-12);
  AcGeCircArc2d cw(AcGePoint2d(1, 0), AcGePoint2d(0, -1), AcGePoint2d(-1, 0));
  EXPECT_TRUE(cw.isClockWise());
  EXPECT_TRUE(cw.evalPoint(cw.startAng() + kPi / 2).isEqualTo(AcGePoint2d(0, -1)));
  // Three-quarter arc: start (1,0) through (-1,0) to (0,-1).
  AcGeCircArc2d big(AcGePoint2d(1, 0), AcGePoint2d(-1, 0), AcGePoint2d(0, -1));
  EXPECT_NEAR(big.sweep(), 1.5 * kPi, 1e-12);
  // Re-setting keeps the start angle within the first turn.
  AcGeCircArc2d reused(AcGePoint2d(0, 0), 1.0, 3.0, 4.0);
  reused.set(AcGePoint2d(1, 0), AcGePoint2d(-1, 0), -1.0);
  EXPECT_GE(reused.startAng(), 0.0);
  EXPECT_LT(reused.startAng(), 2 * kPi);
  EXPECT_TRUE(reused.midPoint().isEqualTo(AcGePoint2d(0, -1)));
  AcGeCircArc2d none;
  EXPECT_FALSE(none.set(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2)));
}

TEST(CircArc2d, ClosestPointAndIsOn) {
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 5.0, 0.0, kPi / 2);
  struct Case {
    AcGePoint2d p, closest;
  } cases[] = {{{10, 10}, {5 / std::sqrt(2.0), 5 / std::sqrt(2.0)}}, {{1, -3}, {5, 0}}, {{-3, 1}, {0, 5}}, {{3, 0}, {5, 0}}};
  for (const Case& c : cases) EXPECT_TRUE(arc.closestPointTo(c.p).isEqualTo(c.closest, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(arc.isOn(AcGePoint2d(3, 4)));
  EXPECT_FALSE(arc.isOn(AcGePoint2d(-3, 4)));
  EXPECT_FALSE(arc.isClosed());
  EXPECT_TRUE(AcGeCircArc2d(AcGePoint2d(2, 2), 1.0).isClosed());
}

TEST(CircArc2d, IntersectionsWithLinesAndArcs) {
  AcGeCircArc2d half(AcGePoint2d(0, 0), 5.0, 0.0, kPi);  // upper half
  int n = 0;
  AcGePoint2d p1, p2;
  ASSERT_TRUE(half.intersectWith(AcGeLine2d(AcGePoint2d(0, 3), AcGeVector2d(1, 0)), n, p1, p2));
  ASSERT_EQ(n, 2);
  EXPECT_TRUE(p1.isEqualTo(AcGePoint2d(-4, 3)));
  EXPECT_TRUE(p2.isEqualTo(AcGePoint2d(4, 3)));
  ASSERT_TRUE(half.intersectWith(AcGeLineSeg2d(AcGePoint2d(0, -3), AcGePoint2d(0, 10)), n, p1, p2));
  ASSERT_EQ(n, 1);
  EXPECT_TRUE(p1.isEqualTo(AcGePoint2d(0, 5)));
  // Tangent line touches once.
  ASSERT_TRUE(half.intersectWith(AcGeLine2d(AcGePoint2d(0, 5), AcGeVector2d(1, 0)), n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(half.intersectWith(AcGeLine2d(AcGePoint2d(0, -3), AcGeVector2d(1, 0)), n, p1, p2));

  AcGeCircArc2d other(AcGePoint2d(6, 0), 5.0);
  ASSERT_TRUE(half.intersectWith(other, n, p1, p2));
  ASSERT_EQ(n, 1);
  EXPECT_TRUE(p1.isEqualTo(AcGePoint2d(3, 4)));
  EXPECT_FALSE(half.intersectWith(AcGeCircArc2d(AcGePoint2d(0, 0), 4.0), n, p1, p2));
}

TEST(CircArc2d, BoundBlockTakesTheExtremesItPasses) {
  AcGeCircArc2d arc(AcGePoint2d(1, 1), 2.0, kPi / 4, 3 * kPi / 4);
  AcGeExtents2d box = arc.boundBlock();
  EXPECT_NEAR(box.maxPoint().y, 3.0, 1e-12);
  EXPECT_NEAR(box.minPoint().x, 1 - std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(box.minPoint().y, 1 + std::sqrt(2.0), 1e-12);
}

TEST(CircArc2d, AreaIsTheSignedSegment) {
  AcGeCircArc2d half(AcGePoint2d(10, 0), AcGePoint2d(-10, 0), 1.0);
  double a = 0;
  ASSERT_TRUE(half.area(half.startAng(), half.endAng(), a));
  EXPECT_NEAR(a, 50 * kPi, 1e-9);
  AcGeCircArc2d cw(AcGePoint2d(10, 0), AcGePoint2d(-10, 0), -1.0);
  ASSERT_TRUE(cw.area(cw.startAng(), cw.endAng(), a));
  EXPECT_NEAR(a, -50 * kPi, 1e-9);
}

TEST(CircArc2d, ReverseKeepsThePoints) {
  AcGeCircArc2d arc(AcGePoint2d(1, 0), AcGePoint2d(0, 1), std::tan(kPi / 8));
  AcGeCircArc2d r = arc;
  r.reverseParam();
  EXPECT_TRUE(r.isClockWise());
  EXPECT_TRUE(r.startPoint().isEqualTo(arc.endPoint()));
  EXPECT_TRUE(r.endPoint().isEqualTo(arc.startPoint()));
  EXPECT_NEAR(r.bulge(), -arc.bulge(), 1e-12);
}

TEST(Bulge, GeometryOfASegment) {
  AcGePoint2d p1(0, 0), p2(2, 0);
  // Bulge 1 from (0,0) to (2,0): half circle below the chord, centre (1,0).
  EXPECT_TRUE(AcGeBulge::center(p1, p2, 1.0).isEqualTo(AcGePoint2d(1, 0)));
  EXPECT_TRUE(AcGeBulge::midPoint(p1, p2, 1.0).isEqualTo(AcGePoint2d(1, -1)));
  EXPECT_TRUE(AcGeBulge::midPoint(p1, p2, -1.0).isEqualTo(AcGePoint2d(1, 1)));
  EXPECT_DOUBLE_EQ(AcGeBulge::radius(p1, p2, 1.0), 1.0);
  EXPECT_NEAR(AcGeBulge::arcLength(p1, p2, 1.0), kPi, 1e-12);
  EXPECT_NEAR(AcGeBulge::sweep(1.0), kPi, 1e-12);
  EXPECT_NEAR(AcGeBulge::fromSweep(kPi / 2), std::tan(kPi / 8), 1e-12);
  EXPECT_NEAR(AcGeBulge::fromThreePoints(p1, AcGePoint2d(1, 1), p2), -1.0, 1e-12);
  // Tangent straight up at (0,0) towards (2,0): a clockwise half circle.
  EXPECT_NEAR(AcGeBulge::fromStartTangent(p1, p2, AcGeVector2d(0, 1)), -1.0, 1e-12);
  EXPECT_NEAR(AcGeBulge::fromStartTangent(p1, p2, AcGeVector2d(1, 0)), 0.0, 1e-12);
}

TEST(Bulge, AreaOfOutlinesWithArcs) {
  // Square 10×10 counter-clockwise: 100.
  AcGePoint2dArray sq{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_NEAR(AcGeBulge::area(sq, {}, true), 100.0, 1e-9);
  // The bottom edge bulging outwards (to the right of travel) by a half circle.
  EXPECT_NEAR(AcGeBulge::area(sq, {1.0, 0, 0, 0}, true), 100.0 + 12.5 * kPi, 1e-9);
  // Bulging inwards.
  EXPECT_NEAR(AcGeBulge::area(sq, {-1.0, 0, 0, 0}, true), 100.0 - 12.5 * kPi, 1e-9);
  // A quarter arc (bulge tan 22.5°) over a chord of 10 has radius 10/√2; the segment between
  // arc and chord is r²/2·(θ − sin θ) = 25·(π/2 − 1), outwards or inwards.
  EXPECT_NEAR(AcGeBulge::area(sq, {std::tan(kPi / 8), 0, 0, 0}, true), 100.0 + 25 * (kPi / 2 - 1), 1e-9);
  EXPECT_NEAR(AcGeBulge::area(sq, {-std::tan(kPi / 8), 0, 0, 0}, true), 100.0 - 25 * (kPi / 2 - 1), 1e-9);
  // Three quarters of a circle (bulge tan 67.5°): 25·(3π/2 + 1).
  EXPECT_NEAR(AcGeBulge::area(sq, {std::tan(3 * kPi / 8), 0, 0, 0}, true), 100.0 + 25 * (3 * kPi / 2 + 1), 1e-9);
  // The length of a quarter arc over a chord of 10: (10/√2)·π/2.
  EXPECT_NEAR(AcGeBulge::length(AcGePoint2dArray{{0, 0}, {10, 0}}, {std::tan(kPi / 8), 0}, false),
              10.0 / std::sqrt(2.0) * kPi / 2, 1e-9);
  // A full circle as two half-circle segments, clockwise.
  AcGePoint2dArray circle{{1000, 0}, {1010, 0}};
  EXPECT_NEAR(AcGeBulge::area(circle, {-1.0, -1.0}, true), -25 * kPi, 1e-9);
  // An open outline closes with a straight chord, so the last bulge is not used.
  EXPECT_NEAR(AcGeBulge::area(sq, {0, 0, 0, 1.0}, false), 100.0, 1e-9);
  EXPECT_NEAR(AcGeBulge::length(sq, {}, true), 40.0, 1e-12);
  EXPECT_NEAR(AcGeBulge::length(circle, {1, 1}, true), 10 * kPi, 1e-9);
}

TEST(Bulge, BandOfASegmentFromOneWidthToAnother) {
  const auto expectOutline = [](const std::vector<AcGePoint2d>& band, const std::vector<AcGePoint2d>& want) {
    ASSERT_EQ(band.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k)
      EXPECT_TRUE(band[k].isEqualTo(want[k])) << k << ": (" << band[k].x << ", " << band[k].y << ")";
  };
  // From (0, 0) to (10, 0), 0 wide at its start and 4 at its end: its left side up, its right side back below.
  expectOutline(AcGeBulge::band({0, 0}, {10, 0}, 0.0, 0.0, 4.0, 8), {{0, 0}, {10, 2}, {10, -2}, {0, 0}});
  // The half circle of bulge 1 from (0, 0) to (2, 0), below the chord about (1, 0), 0.5 wide at its start and 1.5
  // at its end, in two pieces: its left side is its inner one, 1 wide halfway.
  expectOutline(AcGeBulge::band({0, 0}, {2, 0}, 1.0, 0.5, 1.5, 2),
                {{0.25, 0}, {1, -0.5}, {1.25, 0}, {2.75, 0}, {1, -1.5}, {-0.25, 0}});
  // Turning the other way, above the chord, its left side is its outer one.
  expectOutline(AcGeBulge::band({0, 0}, {2, 0}, -1.0, 0.5, 1.5, 2),
                {{-0.25, 0}, {1, 1.5}, {2.75, 0}, {1.25, 0}, {1, 0.5}, {0.25, 0}});
  EXPECT_TRUE(AcGeBulge::band({3, 4}, {3, 4}, 0.5, 1.0, 2.0, 4).empty());
}

TEST(CircArc3d, PointsExtentsAndPlane) {
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 2.0, 0.0, kPi / 2);
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint3d(2, 0, 5)));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint3d(0, 2, 5)));
  EXPECT_NEAR(arc.paramOf(AcGePoint3d(1, 1, 9)), kPi / 4, 1e-12);
  AcGeExtents3d box = arc.boundBlock();
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(0, 0, 5)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(2, 2, 5)));

  // Seen from below, the same arc runs clockwise with the same parameters.
  AcGePlane below(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, -1));
  AcGeCircArc2d flat = arc.toArc2d(below);
  EXPECT_TRUE(flat.isClockWise());
  EXPECT_TRUE(below.evalPoint(flat.evalPoint(0.3)).isEqualTo(arc.evalPoint(0.3)));
}

TEST(CircArc3d, LiftedFromAPlaneKeepsParameters) {
  AcGePlane tilted(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 1, 1));
  for (double bulge : {0.5, -2.0}) {
    AcGeCircArc2d flat(AcGePoint2d(1, 0), AcGePoint2d(4, 2), bulge);
    AcGeCircArc3d arc(flat, tilted);
    for (double t : {flat.startAng(), 0.5 * (flat.startAng() + flat.endAng()), flat.endAng()})
      EXPECT_TRUE(arc.evalPoint(t).isEqualTo(tilted.evalPoint(flat.evalPoint(t)), AcGeTol(1e-9, 1e-9))) << bulge;
  }
}

TEST(CircArc3d, ThreePointsAndMirroring) {
  AcGeCircArc3d arc(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0));
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(arc.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_NEAR(arc.length(), kPi, 1e-12);
  arc.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint3d(-1, 0, 0)));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(arc.evalPoint(0.5 * (arc.startAng() + arc.endAng())).isEqualTo(AcGePoint3d(0, 1, 0)));
}

// An outline as one rational curve of degree 2: through each vertex, on each
// of its lines and arcs, an arc in pieces of at most a quarter turn (each a
// span of the knots), closed where the outline is.
TEST(Bulge, OutlineAsARationalCurveOfDegreeTwo) {
  // A slot: a line, a half circle, a line, then back by three quarters of a
  // turn; and a vertex repeated, which adds nothing.
  const double threeQuarters = std::tan(3 * kPi / 8);
  const AcGePolyVertex2dArray outline{
      {{1000, 500}, 0}, {{1004, 500}, 0}, {{1004, 500}, 1}, {{1004, 502}, 0}, {{1000, 502}, threeQuarters}};
  struct Segment {
    int from, to;
    int pieces;
  };
  const Segment segments[] = {{0, 1, 1}, {2, 3, 2}, {3, 4, 1}, {4, 0, 3}};
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    const AcGeNurbCurve2d curve = AcGeBulge::nurbs(outline, closed);
    ASSERT_TRUE(curve.isValid());
    EXPECT_EQ(curve.degree(), 2);
    EXPECT_TRUE(curve.isRational());
    EXPECT_EQ(curve.startPoint().isEqualTo(curve.endPoint()), closed);
    EXPECT_EQ(curve.interval().length(), closed ? 7 : 4);
    int at = 0;
    for (const Segment& s : segments) {
      if (!closed && s.to == 0) break;
      const AcGePoint2d& p = outline[s.from].point;
      const AcGePoint2d& q = outline[s.to].point;
      const double bulge = outline[s.from].bulge;
      EXPECT_TRUE(curve.evalPoint(at).isEqualTo(p)) << s.from;
      EXPECT_TRUE(curve.evalPoint(at + s.pieces).isEqualTo(q)) << s.from;
      for (int k = 0; k <= 8 * s.pieces; ++k) {
        const AcGePoint2d on = curve.evalPoint(at + k / 8.0);
        if (bulge == 0) {
          EXPECT_NEAR((on - p).x * (q - p).y - (on - p).y * (q - p).x, 0.0, 1e-9) << s.from << " " << k;
        } else {
          EXPECT_NEAR(on.distanceTo(AcGeBulge::center(p, q, bulge)), AcGeBulge::radius(p, q, bulge), 1e-9)
              << s.from << " " << k;
        }
      }
      at += s.pieces;
    }
  }
  EXPECT_FALSE(AcGeBulge::nurbs(AcGePolyVertex2dArray{{{1000, 500}, 1.0}}, true).isValid());
}
