/*
 * Checks the plan geometry of a fence: where its piers stand, how a gate cuts the wall, and where
 * the gate posts run. A wall is a list of points with one bulge for each, the bulge shaping the
 * segment that starts there. Cutting a gate yields the remaining pieces and the openings between
 * the posts, ordered along the wall and not by the order in which the posts were given.
 */
#include "buildings/fence_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Points without a given bulge get 0, a straight segment, so both arrays have the same length.
FencePath Path(std::initializer_list<AcGePoint3d> points, bool closed = false, std::vector<double> bulges = {}) {
  FencePath path;
  for (const AcGePoint3d& p : points) path.points.append(p);
  for (int k = 0; k < path.points.length(); ++k)
    path.bulges.append(static_cast<size_t>(k) < bulges.size() ? bulges[static_cast<size_t>(k)] : 0.0);
  path.closed = closed;
  return path;
}

// Compares x and y alone; a difference in z goes unnoticed.
void ExpectPoint(AcGePoint3d actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
}

void ExpectPath(const FencePath& path, std::vector<AcGePoint3d> points) {
  // A failed ASSERT leaves this helper but not the calling test; here it keeps the loop from
  // indexing past the shorter list.
  ASSERT_EQ(path.points.length(), static_cast<int>(points.size()));
  for (size_t k = 0; k < points.size(); ++k) ExpectPoint(path.points[static_cast<int>(k)], points[k].x, points[k].y);
}

TEST(FenceGeometry, PiersStandToTheRightOfTheDrawingDirection) {
  const FencePath wall = Path({{0, 0, 0}, {25, 0, 0}});
  const auto piers = PlanFencePiers(wall, AcArray<AcGePoint3d>{{10, 0, 0}, {20, 0, 0}}, 1.0);
  ASSERT_EQ(piers.size(), 2u);
  ExpectPoint(piers[0].first, 10, 0);
  // The wall runs east, so its right is south and a length of 1 ends at y = -1.
  ExpectPoint(piers[0].second, 10, -1);
  ExpectPoint(piers[1].second, 20, -1);
}

TEST(FenceGeometry, APierOnAVertexTakesTheDirectionToTheNextPier) {
  const FencePath wall = Path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  const auto piers = PlanFencePiers(wall, AcArray<AcGePoint3d>{{5, 0, 0}, {10, 0, 0}, {10, 5, 0}}, 2.0);
  ASSERT_EQ(piers.size(), 3u);
  ExpectPoint(piers[0].second, 5, -2);
  // From (10, 0) to the next pier (10, 5): north, so the pier points east.
  ExpectPoint(piers[1].second, 12, 0);
  ExpectPoint(piers[2].second, 12, 5);
}

TEST(FenceGeometry, AGateInOneSegmentIsTheSameWhicheverPostComesFirst) {
  const FencePath wall = Path({{0, 0, 0}, {30, 0, 0}});
  // Both orders must give the same left and right post, since the cut sorts them along the wall.
  for (const bool reversed : {false, true}) {
    FenceGateCut cut;
    const AcGePoint3d a(10, 0, 0), b(20, 0, 0);
    ASSERT_TRUE(reversed ? PlanFenceGate(wall, b, a, cut) : PlanFenceGate(wall, a, b, cut));
    ExpectPoint(cut.left, 10, 0);
    ExpectPoint(cut.right, 20, 0);
    ASSERT_EQ(cut.pieces.size(), 2u);
    ExpectPath(cut.pieces[0], {{0, 0, 0}, {10, 0, 0}});
    ExpectPath(cut.pieces[1], {{20, 0, 0}, {30, 0, 0}});
    ASSERT_EQ(cut.openings.size(), 1u);
    ExpectPoint(cut.openings[0].first, 10, 0);
    ExpectPoint(cut.openings[0].second, 20, 0);
  }
}

TEST(FenceGateGeometry, AGateAcrossAVertexOpensBothSpans) {
  const FencePath wall = Path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  FenceGateCut cut;
  // The posts are given against the drawing direction; the opening is split at the corner (10, 0)
  // into one part for each segment.
  ASSERT_TRUE(PlanFenceGate(wall, {10, 5, 0}, {5, 0, 0}, cut));
  ExpectPath(cut.pieces[0], {{0, 0, 0}, {5, 0, 0}});
  ExpectPath(cut.pieces[1], {{10, 5, 0}, {10, 10, 0}});
  ASSERT_EQ(cut.openings.size(), 2u);
  ExpectPoint(cut.openings[0].second, 10, 0);
  ExpectPoint(cut.openings[1].first, 10, 0);
  ExpectPoint(cut.openings[1].second, 10, 5);
}

TEST(FenceGateGeometry, PostsOnAVertexOrOffTheWallCutNothing) {
  const FencePath wall = Path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  FenceGateCut cut;
  EXPECT_FALSE(PlanFenceGate(wall, {10, 0, 0}, {10, 5, 0}, cut));
  // (20, 5) lies 10 away from the nearest side, so there is no segment to cut.
  EXPECT_FALSE(PlanFenceGate(wall, {5, 0, 0}, {20, 5, 0}, cut));
}

TEST(FenceGateGeometry, AClosedWallLeavesOnePieceRoundFromTheLaterPost) {
  const FencePath wall = Path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  FenceGateCut cut;
  // Both posts on the closing side, which runs from (0, 10) down to (0, 0).
  ASSERT_TRUE(PlanFenceGate(wall, {0, 5, 0}, {0, 8, 0}, cut));
  // The closing side runs downwards, so y = 8 is reached before y = 5 and becomes the left post;
  // the remaining piece starts at y = 5 and passes the wall's first point.
  ExpectPoint(cut.left, 0, 8);
  ASSERT_EQ(cut.pieces.size(), 1u);
  ExpectPath(cut.pieces[0], {{0, 5, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 8, 0}});
}

TEST(FenceGateGeometry, ACutArcKeepsItsCurve) {
  // A half circle of radius 10 about the origin through (0, -10); posts at 225 and 315 degrees.
  const FencePath wall = Path({{-10, 0, 0}, {10, 0, 0}}, false, {1.0});
  // The posts lie at 45 degrees below the axis on each side, at 10 / sqrt(2) = 7.07 in x and y.
  const double c = 10 / std::sqrt(2.0);
  FenceGateCut cut;
  ASSERT_TRUE(PlanFenceGate(wall, {c, -c, 0}, {-c, -c, 0}, cut));
  ExpectPath(cut.pieces[0], {{-10, 0, 0}, {-c, -c, 0}});
  ExpectPath(cut.pieces[1], {{c, -c, 0}, {10, 0, 0}});
  // Each remaining part is an eighth of the circle: bulge tan(45 degrees / 4).
  EXPECT_NEAR(cut.pieces[0].bulges[0], std::tan(M_PI / 16), 1e-9);
  EXPECT_NEAR(cut.pieces[1].bulges[0], std::tan(M_PI / 16), 1e-9);
  // The last point of an open piece starts no segment, so its bulge is 0.
  EXPECT_EQ(cut.pieces[0].bulges[1], 0.0);
}

TEST(FenceGateGeometry, PostsRunAcrossTheGate) {
  // A length of 2 is split into 1 on either side of the gate line; the left post runs downwards
  // and the right one upwards.
  const auto [left, right] = PlanGatePosts({10, 0, 0}, {20, 0, 0}, 2.0);
  ExpectPoint(left.first, 10, 1);
  ExpectPoint(left.second, 10, -1);
  ExpectPoint(right.first, 20, -1);
  ExpectPoint(right.second, 20, 1);
}

}  // namespace
