/*
 * Checks offsets of segments, arcs and polylines against results worked out by hand. A positive
 * distance moves a path to the right of its direction, so a counter-clockwise arc grows and a
 * clockwise one shrinks. A vertex carries the bulge of the piece that leaves it: the tangent of a
 * quarter of the arc's angle, positive when counter-clockwise, zero for a straight. The small
 * cases compare whole outlines vertex by vertex, while the last two tests work at large
 * coordinates with limits suited to them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ge/bulge.h"
#include "ge/offset2d.h"

namespace {

const AcGeTol kLoose(1e-9, 1e-9);

AcGePolyVertex2dArray outline(std::initializer_list<AcGePolyVertex2d> v) { return AcGePolyVertex2dArray(v); }

// A failed length check returns from this helper alone, which keeps the indexing below in range;
// the calling test goes on.
void expectOutline(const AcGePolyVertex2dArray& got, std::initializer_list<AcGePolyVertex2d> expected) {
  ASSERT_EQ(got.length(), static_cast<int>(expected.size()));
  int i = 0;
  for (const AcGePolyVertex2d& v : expected) {
    EXPECT_TRUE(got[i].point.isEqualTo(v.point, kLoose)) << i << ": " << got[i].point.x << "," << got[i].point.y;
    EXPECT_NEAR(got[i].bulge, v.bulge, 1e-9) << i;
    ++i;
  }
}

}  // namespace

TEST(Offset, SegmentAndArc) {
  AcGeLineSeg2d seg = AcGeOffset::lineSeg(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0)), 2.0);
  EXPECT_TRUE(seg.startPoint().isEqualTo(AcGePoint2d(0, -2)));
  EXPECT_TRUE(seg.endPoint().isEqualTo(AcGePoint2d(10, -2)));
  AcGeCircArc2d out;
  ASSERT_TRUE(AcGeOffset::arc(AcGeCircArc2d(AcGePoint2d(0, 0), 5.0), 1.0, out));
  EXPECT_DOUBLE_EQ(out.radius(), 6.0);
  // Bulge -1 is a clockwise half circle of radius 10, so a distance of 4 leaves 6, and 10 leaves
  // no arc at all and must return false.
  AcGeCircArc2d cw(AcGePoint2d(10, 0), AcGePoint2d(-10, 0), -1.0);
  ASSERT_TRUE(AcGeOffset::arc(cw, 4.0, out));
  EXPECT_DOUBLE_EQ(out.radius(), 6.0);
  EXPECT_FALSE(AcGeOffset::arc(cw, 10.0, out));
}

TEST(Offset, OpenLShapeBothSides) {
  AcGePolyVertex2dArray path = outline({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}});
  AcGePolyVertex2dArray out;
  ASSERT_TRUE(AcGeOffset::polyline(path, false, -1.0, out));
  // On the inner side the offset straights are cut back to their crossing at (9, 1).
  expectOutline(out, {{{0, 1}, 0}, {{9, 1}, 0}, {{9, 10}, 0}});
  ASSERT_TRUE(AcGeOffset::polyline(path, false, 1.0, out));
  // On the outer side two straights are extended to a sharp corner at (11, -1), with no rounding.
  expectOutline(out, {{{0, -1}, 0}, {{11, -1}, 0}, {{11, 10}, 0}});
}

TEST(Offset, ClosedSquareGrowsAndShrinks) {
  AcGePolyVertex2dArray sq = outline({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}});
  AcGePolyVertex2dArray out;
  // A closed path also joins its last piece to its first, which moves the corner at (0, 0). The
  // square runs counter-clockwise, so its right is the outside.
  ASSERT_TRUE(AcGeOffset::polyline(sq, true, 1.0, out));
  expectOutline(out, {{{-1, -1}, 0}, {{11, -1}, 0}, {{11, 11}, 0}, {{-1, 11}, 0}});
  ASSERT_TRUE(AcGeOffset::polyline(sq, true, -1.0, out));
  expectOutline(out, {{{1, 1}, 0}, {{9, 1}, 0}, {{9, 9}, 0}, {{1, 9}, 0}});
}

TEST(Offset, ArcMeetsLineAtInnerCorner) {
  // A counter-clockwise half circle below (10,0)... about (5,0), then a line east.
  AcGePolyVertex2dArray path = outline({{{0, 0}, 1.0}, {{10, 0}, 0}, {{20, 0}, 0}});
  AcGePolyVertex2dArray out;
  ASSERT_TRUE(AcGeOffset::polyline(path, false, 1.0, out));
  ASSERT_EQ(out.length(), 3);
  // The arc about (5, 0) grows to radius 6 and the straight moves to y = -1; they cross where (x -
  // 5)² + 1 = 36, at about 10.92.
  double x = 5 + std::sqrt(35.0);
  EXPECT_TRUE(out[0].point.isEqualTo(AcGePoint2d(-1, 0), kLoose));
  EXPECT_TRUE(out[1].point.isEqualTo(AcGePoint2d(x, -1), kLoose));
  EXPECT_TRUE(out[2].point.isEqualTo(AcGePoint2d(20, -1), kLoose));
  // The arc now ends a little off the half circle, so its bulge is no longer 1, but it must still
  // describe the same centre and the grown radius.
  EXPECT_TRUE(AcGeBulge::center(out[0].point, out[1].point, out[0].bulge).isEqualTo(AcGePoint2d(5, 0), kLoose));
  EXPECT_NEAR(AcGeBulge::radius(out[0].point, out[1].point, out[0].bulge), 6.0, 1e-9);
}

TEST(Offset, ArcAtOuterCornerIsRounded) {
  AcGePolyVertex2dArray path = outline({{{0, 0}, 1.0}, {{10, 0}, 0}, {{20, 0}, 0}});
  AcGePolyVertex2dArray out;
  ASSERT_TRUE(AcGeOffset::polyline(path, false, -1.0, out));
  // The arc shrinks to radius 4 and ends at (9, 0), while the straight starts at (10, 1). A
  // clockwise quarter circle about the old corner (10, 0) fills the gap; a quarter of -90 degrees
  // gives the -π/8.
  expectOutline(out, {{{1, 0}, 1.0}, {{9, 0}, std::tan(-AcGe::kPi / 8)}, {{10, 1}, 0}, {{20, 1}, 0}});
}

TEST(Offset, VanishedArcAndReversedSegmentAreLeftOut) {
  // The clockwise half circle has radius 1, so a distance of 2 leaves nothing of it, and a
  // straight piece joins its neighbours.
  AcGePolyVertex2dArray bump = outline({{{-10, 0}, 0}, {{0, 0}, -1.0}, {{2, 0}, 0}, {{12, 0}, 0}});
  AcGePolyVertex2dArray out;
  ASSERT_TRUE(AcGeOffset::polyline(bump, false, 2.0, out));
  expectOutline(out, {{{-10, -2}, 0}, {{0, -2}, 0}, {{2, -2}, 0}, {{12, -2}, 0}});

  // Moved inwards by 1, the short diagonal would run from x = 9.59 back to 9.5, against its own
  // direction. It is dropped and its neighbours meet at (9.5, 1).
  AcGePolyVertex2dArray notch = outline({{{0, 0}, 0}, {{10, 0}, 0}, {{10.5, 0.5}, 0}, {{10.5, 10}, 0}});
  ASSERT_TRUE(AcGeOffset::polyline(notch, false, -1.0, out));
  expectOutline(out, {{{0, 1}, 0}, {{9.5, 1}, 0}, {{9.5, 10}, 0}});
}

TEST(Offset, CircleOutlineKeepsItsShape) {
  AcGePolyVertex2dArray circle = outline({{{0, 0}, 1.0}, {{10, 0}, 1.0}});
  AcGePolyVertex2dArray out;
  ASSERT_TRUE(AcGeOffset::polyline(circle, true, 1.0, out));
  expectOutline(out, {{{-1, 0}, 1.0}, {{11, 0}, 1.0}});
  // Shrinking a circle of radius 5 by 6 leaves no outline, which is reported as false.
  EXPECT_FALSE(AcGeOffset::polyline(circle, true, -6.0, out));
}

// A road's line: a straight east, a quarter turn to the left about (10, 3)
// of radius 3, a straight north, times a scale and moved to a place. The
// offsets meet their neighbours where they touch, on the tangent points, at
// every scale and wherever the road stands: a kilometre's straights and an
// arc of 300 m in millimetres lie near 1e6.
TEST(Offset, TangentJoinsAtEveryScale) {
  // The bulge of a quarter turn, the tangent of 22.5 degrees.
  const double quarter = std::tan(AcGe::kPi / 8);
  const struct {
    double scale;
    AcGeVector2d at;
  } placings[] = {{1, {}}, {1e5, {}}, {1e6, {}}, {1e8, {}}, {1e11, {}}, {1e5, {3.5e9, 5e8}}};
  for (const auto& placing : placings) {
    SCOPED_TRACE(testing::Message() << placing.scale << " at " << placing.at.x << ", " << placing.at.y);
    // Scales first and moves afterwards, so the move is given in final units.
    auto place = [&](double x, double y) { return AcGePoint2d(x * placing.scale, y * placing.scale) + placing.at; };
    AcGePolyVertex2dArray road{{place(0, 0), 0}, {place(10, 0), quarter}, {place(13, 3), 0}, {place(13, 13), 0}};
    const struct {
      // Given before scaling, like the wanted points. To the right the arc's radius goes from 3 to
      // 4, to the left from 3 to 2.
      double d;
      AcGePolyVertex2dArray want;
    } sides[] = {{1, {{place(0, -1), 0}, {place(10, -1), quarter}, {place(14, 3), 0}, {place(14, 13), 0}}},
                 {-1, {{place(0, 1), 0}, {place(10, 1), quarter}, {place(12, 3), 0}, {place(12, 13), 0}}}};
    for (const auto& side : sides) {
      SCOPED_TRACE(side.d);
      AcGePolyVertex2dArray out;
      ASSERT_TRUE(AcGeOffset::polyline(road, false, side.d * placing.scale, out));
      // Four vertices in and four out: an extra one would mean that a tangent join was taken for a
      // corner and filled.
      ASSERT_EQ(out.length(), side.want.length());
      for (int i = 0; i < out.length(); ++i) {
        // The limit grows with the scale, as the rounding of the coordinates does.
        EXPECT_LE(out[i].point.distanceTo(side.want[i].point), 1e-9 * placing.scale) << i;
        EXPECT_NEAR(out[i].bulge, side.want[i].bulge, 1e-9) << i;
      }
    }
  }
}

// A bend of a path at survey coordinates in millimetres, a straight into an
// arc turning right and a straight out, offset by 2.7 m to the outside of
// the turn: the offset straights meet the arc on its tangent points, each
// once, however the coordinates round there.
TEST(Offset, TangentJoinsAtSurveyCoordinates) {
  // The negative bulge turns right, so the negative distance below, to the left, lies outside the
  // turn and the arc grows.
  AcGePolyVertex2dArray bend{{{3500001191.8897238, 500001020.27318931}, 0},
                             {{3500006723.9678969, 499994028.21844125}, -0.59775054468657041},
                             {{3500001927.4511771, 499982937.17803311}, 0},
                             {{3499990222.0020967, 499981938.75270969}, 0}};
  AcGePolyVertex2dArray out;
  ASSERT_TRUE(AcGeOffset::polyline(bend, false, -2708.5715886878497, out));
  ASSERT_EQ(out.length(), 4);
  // Doubles near 3.5e9 are about 5e-7 apart, so a limit of 1e-4 leaves room for rounding in the
  // join.
  EXPECT_LE(out[1].point.distanceTo(AcGePoint2d(3500008848.0997, 499995708.8207)), 1e-4);
  // An offset arc joined on its tangent points keeps its angle, and so its bulge.
  EXPECT_NEAR(out[1].bulge, -0.5978, 1e-4);
}
