/*
 * Checks BuildTurnaroundShape against fixed vertices, mostly for a road that ends at the origin
 * with f = +y. Build runs one shape and keeps the outcome with both arrays, and ExpectVertices
 * compares the corners and wants a last bulge of 0. Curved segments are then checked through their
 * radius, centre or sweep, because the vertices alone do not show which way an arc bends. Further
 * cases cover the width limit, rejected input and a fillet too small for its chord.
 */
#include "parking/turnaround_shapes.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ge/bulge.h"

namespace {

// The road runs down the page to its end at the origin: f = +y, n = +x.
const AcGePoint2d kEnd(0, 0), kBack(0, -10);

struct Outline {
  TurnaroundOutcome outcome;
  AcGePoint2dArray v;
  AcGeDoubleArray b;
};

Outline Build(int shape, TurnaroundDimensions d, double w, AcGePoint2d p0 = kEnd, AcGePoint2d p1 = kBack) {
  Outline o;
  o.outcome = BuildTurnaroundShape(shape, d, p0, p1, w, o.v, o.b);
  return o;
}

// A failed ASSERT returns from this helper before the loop, so the loop does not index past a
// short array. Callers pass a wider `tol` where the expected numbers are rounded to three
// decimals.
void ExpectVertices(const Outline& o, std::initializer_list<AcGePoint2d> expected, double tol = 1e-6) {
  ASSERT_EQ(o.outcome, TurnaroundOutcome::Built);
  ASSERT_EQ(o.v.length(), static_cast<int>(expected.size()));
  ASSERT_EQ(o.b.length(), o.v.length());
  int i = 0;
  for (const AcGePoint2d& p : expected) {
    EXPECT_NEAR(o.v[i].x, p.x, tol) << "vertex " << i;
    EXPECT_NEAR(o.v[i].y, p.y, tol) << "vertex " << i;
    ++i;
  }
  EXPECT_EQ(o.b.last(), 0.0);
}

TEST(TurnaroundShapes, SymmetricBulb) {
  // The bulb's centre is (0, 10 + 9). The fillet centres lie on y = 10 at distance 6 + 9 = 15 from
  // it, so x = ±√(225 - 81) = ±12, and T1 = (0, 19) + 9·(12, -9)/15 = (7.2, 13.6).
  const Outline o = Build(1, {10, 0, 0, 0, 18, 6}, 3.5);
  ExpectVertices(o, {{3.5, 0}, {3.5, 10}, {7.2, 13.6}, {-7.2, 13.6}, {-3.5, 10}, {-3.5, 0}});
  // The bulb goes around the far side through P0 + 28·f on radius 9.
  const AcGePoint2d far = AcGeBulge::midPoint(o.v[2], o.v[3], o.b[2]);
  EXPECT_NEAR(far.x, 0, 1e-6);
  EXPECT_NEAR(far.y, 28, 1e-6);
  EXPECT_NEAR(AcGeBulge::radius(o.v[2], o.v[3], o.b[2]), 9, 1e-6);
  // The fillets of radius 6 bulge towards the mouth's centre M = P0 + 10·f.
  const AcGePoint2d m(0, 10);
  for (const int k : {1, 3}) {
    EXPECT_NEAR(AcGeBulge::radius(o.v[k], o.v[k + 1], o.b[k]), 6, 1e-6);
    const AcGePoint2d chordMid = o.v[k] + (o.v[k + 1] - o.v[k]) / 2;
    EXPECT_LT(AcGeBulge::midPoint(o.v[k], o.v[k + 1], o.b[k]).distanceTo(m), chordMid.distanceTo(m)) << k;
  }
  EXPECT_EQ(o.b[0], 0.0);
}

TEST(TurnaroundShapes, BulbFlushWithOneEdge) {
  // The bulb's centre is 9 left of (3.5, 19). The fillet centre (-9.5, 10) is √97 away from it,
  // which gives T = (-5.5, 19) + 9·(-4, -9)/√97.
  const Outline o = Build(2, {10, 0, 0, 0, 18, 6}, 3.5);
  ExpectVertices(o, {{3.5, 0}, {3.5, 19}, {-9.155, 10.776}, {-3.5, 10}, {-3.5, 0}}, 1e-3);
  EXPECT_NEAR(std::fabs(AcGeBulge::sweep(o.b[1])) * 180 / M_PI, 246.0, 0.1);
  // The sweep above ignores the sign; the centre settles the side, as the opposite bulge would
  // mirror it across the chord.
  const AcGePoint2d centre = AcGeBulge::center(o.v[1], o.v[2], o.b[1]);
  EXPECT_NEAR(centre.x, -5.5, 1e-6);
  EXPECT_NEAR(centre.y, 19, 1e-6);
  EXPECT_NEAR(o.v[2].distanceTo(o.v[3]), 5.708, 1e-3);
}

TEST(TurnaroundShapes, StraightShapes) {
  ExpectVertices(Build(3, {10, 17.5, 0, 0, 17, 0}, 3.5),
                 {{3.5, 0}, {3.5, 10}, {8.5, 27.5}, {-8.5, 27.5}, {-3.5, 10}, {-3.5, 0}});
  ExpectVertices(Build(4, {10, 8, 3, 13, 16, 0}, 3.5),
                 {{3.5, 0}, {3.5, 31}, {-12.5, 31}, {-12.5, 18}, {-9.5, 18}, {-3.5, 10}, {-3.5, 0}});
  ExpectVertices(Build(5, {10, 6, 4, 1.5, 0, 0}, 3.5),
                 {{3.5, 0}, {3.5, 17.5}, {-3.5, 17.5}, {-3.5, 16}, {-7.5, 16}, {-7.5, 10}, {-3.5, 10}, {-3.5, 0}});
}

TEST(TurnaroundShapes, WidenedEndWithPocketAndQuarterFillet) {
  const Outline o = Build(6, {10, 15, 4.5, 6, 18, 6}, 3.5);
  ExpectVertices(o, {{3.5, 0}, {3.5, 37}, {-14.5, 37}, {-14.5, 31}, {-19, 31}, {-19, 16}, {-9.5, 16}, {-3.5, 10},
                     {-3.5, 0}});
  // A bulge is the tangent of a quarter of the arc's angle, so 90° gives tan(22.5°).
  EXPECT_NEAR(std::fabs(o.b[6]), std::tan(M_PI / 8), 1e-7);
  const AcGePoint2d centre = AcGeBulge::center(o.v[6], o.v[7], o.b[6]);
  EXPECT_NEAR(centre.x, -9.5, 1e-6);
  EXPECT_NEAR(centre.y, 10, 1e-6);
}

TEST(TurnaroundShapes, TheFrameFollowsTheRoad) {
  // A road running west to its end at (100, 50): f = -x, n = +y.
  ExpectVertices(Build(3, {10, 17.5, 0, 0, 17, 0}, 3.5, {100, 50}, {110, 50}),
                 {{100, 53.5}, {90, 53.5}, {72.5, 58.5}, {72.5, 41.5}, {90, 46.5}, {100, 46.5}});
}

TEST(TurnaroundShapes, FarEdgeNarrowerThanTheCarriageway) {
  // The limit is 2·3.5 = 7, and equality still passes.
  EXPECT_EQ(Build(1, {10, 0, 0, 0, 7, 6}, 3.5).outcome, TurnaroundOutcome::Built);
  for (const int shape : {1, 2, 4, 6}) {
    const Outline o = Build(shape, {10, 15, 4.5, 6, 6.999, 6}, 3.5);
    EXPECT_EQ(o.outcome, TurnaroundOutcome::TooNarrow) << shape;
    EXPECT_TRUE(o.v.isEmpty());
  }
  EXPECT_EQ(Build(3, {10, 17.5, 0, 0, 5, 0}, 3.5).outcome, TurnaroundOutcome::Built);
}

TEST(TurnaroundShapes, NoOutlineWithoutShapeOrFillet) {
  EXPECT_EQ(Build(7, {}, 3.5).outcome, TurnaroundOutcome::None);
  EXPECT_EQ(Build(1, {10, 0, 0, 0, 18, 0}, 3.5).outcome, TurnaroundOutcome::None);
  // With no width both mouth corners fall on one point, which leaves no line to seek the fillet
  // centres on.
  const Outline zeroWidth = Build(1, {10, 0, 0, 0, 18, 6}, 0);
  EXPECT_EQ(zeroWidth.outcome, TurnaroundOutcome::None);
  EXPECT_TRUE(zeroWidth.v.isEmpty() && zeroWidth.b.isEmpty());
}

TEST(TurnaroundShapes, AFilletChordLongerThanTwoRadiiIsStraight) {
  // A wide road (w 8) with fillets of radius 0.5: the fillet centres lie 3.04 off the axis, so F1 = (8, 10)
  // is about 5.1 from T1, too far for an arc of radius 0.5.
  const Outline o = Build(1, {10, 0, 0, 0, 18, 0.5}, 8);
  ASSERT_EQ(o.outcome, TurnaroundOutcome::Built);
  EXPECT_EQ(o.b[1], 0.0);
  EXPECT_EQ(o.b[3], 0.0);
  EXPECT_NE(o.b[2], 0.0);
}

}  // namespace
