// Where the closing lines of the colour fill run, on hand-drawn edges.
#include "roads/annotation/RoadFillGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The order of the points matters: the first and last vertices are the ends that the closing lines
// run to.
AcArray<AcGePoint3d> Edge(std::vector<AcGePoint3d> points) {
  AcArray<AcGePoint3d> edge;
  for (const AcGePoint3d& p : points) edge.append(p);
  return edge;
}

// Compares in order, start with start and end with end. The size check leaves this helper at once
// on a mismatch, so want is not read past its end.
void ExpectSegments(const std::vector<FillSegment>& got, const std::vector<FillSegment>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_TRUE(got[i].start.isEqualTo(want[i].start)) << i;
    EXPECT_TRUE(got[i].end.isEqualTo(want[i].end)) << i;
  }
}

const AcGePoint3d S(0, 0, 0), E(100, 0, 0);
// The middle vertex must not show up in any result, since only the ends are joined.
const AcArray<AcGePoint3d> kLeft = Edge({{0, 7.5, 0}, {50, 7.5, 0}, {100, 7.5, 0}});
const AcArray<AcGePoint3d> kRightReversed = Edge({{100, -7.5, 0}, {0, -7.5, 0}});
// A single vertex is too short to be an edge and stands for the degenerate input in the tests
// below.
const AcArray<AcGePoint3d> kShort = Edge({{0, 9, 0}});

TEST(RoadFillGeometry, EndLinesFromAPointReachBothEndsOfTheEdge) {
  ExpectSegments(EdgeEndSegmentsFromPoint(S, kLeft), {{S, {0, 7.5, 0}}, {S, {100, 7.5, 0}}});
  EXPECT_TRUE(EdgeEndSegmentsFromPoint(S, kShort).empty());
}

TEST(RoadFillGeometry, CarriagewayEndsPairTheCentreStartWithTheNearerEnd) {
  // The right edge runs backwards: its last vertex is the one beside the centre line's start.
  ExpectSegments(CarriagewayEndSegments(S, E, kLeft, kRightReversed),
                 {{S, {0, 7.5, 0}}, {E, {100, 7.5, 0}}, {S, {0, -7.5, 0}}, {E, {100, -7.5, 0}}});
  // A short first edge makes nothing; a short second one keeps the first edge's pair.
  EXPECT_TRUE(CarriagewayEndSegments(S, E, kShort, kLeft).empty());
  EXPECT_EQ(CarriagewayEndSegments(S, E, kLeft, kShort).size(), 2u);
}

// Ends are paired by distance and not by vertex order: from (0, 7.5) the near end is 3 away and
// the far one about 100, so both directions of the sidewalk give the same lines.
TEST(RoadFillGeometry, EdgeEndsJoinEndToNearEnd) {
  const AcArray<AcGePoint3d> sidewalk = Edge({{0, 10.5, 0}, {100, 10.5, 0}});
  const AcArray<AcGePoint3d> backwards = Edge({{100, 10.5, 0}, {0, 10.5, 0}});
  const std::vector<FillSegment> joined = {{{0, 7.5, 0}, {0, 10.5, 0}}, {{100, 7.5, 0}, {100, 10.5, 0}}};
  ExpectSegments(JoinEdgeEndSegments(kLeft, sidewalk), joined);
  ExpectSegments(JoinEdgeEndSegments(kLeft, backwards), joined);
  EXPECT_TRUE(JoinEdgeEndSegments(kLeft, kShort).empty());
}

TEST(RoadFillGeometry, SidewalkSideIsFoundAgainstTheRoadAxis) {
  const AcArray<AcGePoint3d> right = Edge({{0, -7.5, 0}, {100, -7.5, 0}});
  const AcArray<AcGePoint3d> leftWalk = Edge({{0, 10.5, 0}, {100, 10.5, 0}});
  const AcArray<AcGePoint3d> rightWalk = Edge({{100, -10.5, 0}, {0, -10.5, 0}});
  EXPECT_TRUE(SidewalkBesideFirst(kLeft, right, kLeft, leftWalk));
  EXPECT_FALSE(SidewalkBesideFirst(kLeft, right, kLeft, rightWalk));
  // A one-vertex line as the third argument gives false even for the left sidewalk, so false alone
  // does not prove that the sidewalk lies beside the second edge.
  EXPECT_FALSE(SidewalkBesideFirst(kLeft, right, kShort, leftWalk));
}

}  // namespace
