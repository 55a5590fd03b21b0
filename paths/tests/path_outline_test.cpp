/*
 * Checks the plain geometry functions behind the path entities against results worked out by hand.
 * BuildSideLines turns a course, a justification and a width into left and right edges.
 * BuildHandrailBand turns such an edge into a closed outline, and OrthoPoint squares a new pick to
 * the previous segment. The functions work on point lists alone, so no drawing session is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "paths/path_outline.h"

namespace {

using Points = std::vector<AcGePoint3d>;

AcGePoint3dArray array(const Points& points) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : points) out.append(p);
  return out;
}

void expectPoints(const AcGePoint3dArray& got, const Points& want) {
  // ASSERT leaves the function when the counts differ, so the loop cannot read past the end of
  // want.
  ASSERT_EQ(got.length(), static_cast<int>(want.size()));
  for (int i = 0; i < got.length(); ++i) {
    EXPECT_NEAR(got[i].x, want[static_cast<size_t>(i)].x, 1e-6) << "point " << i;
    EXPECT_NEAR(got[i].y, want[static_cast<size_t>(i)].y, 1e-6) << "point " << i;
  }
}

// One row of the table: the input course and sizes, and the edges expected from them. The name
// goes into the trace of a failure.
struct SideCase {
  const char* name;
  Points vertices;
  int justification;
  double width;
  Points left, right;
};

TEST(BuildSideLines, MatchesHandComputedEdges) {
  const SideCase cases[] = {
      {"centre", {{0, 0, 0}, {10, 0, 0}}, 1, 2, {{0, 1, 0}, {10, 1, 0}}, {{0, -1, 0}, {10, -1, 0}}},
      {"top", {{0, 0, 0}, {10, 0, 0}}, 0, 2, {{0, 0, 0}, {10, 0, 0}}, {{0, -2, 0}, {10, -2, 0}}},
      {"bottom", {{0, 0, 0}, {10, 0, 0}}, 2, 2, {{0, 2, 0}, {10, 2, 0}}, {{0, 0, 0}, {10, 0, 0}}},
      {"other values act as bottom", {{0, 0, 0}, {10, 0, 0}}, 7, 2, {{0, 2, 0}, {10, 2, 0}}, {{0, 0, 0}, {10, 0, 0}}},
      {"bend, centre",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
       1,
       2,
       {{0, 1, 0}, {9, 1, 0}, {9, 10, 0}},
       {{0, -1, 0}, {11, -1, 0}, {11, 10, 0}}},
      {"bend, top",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
       0,
       2,
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
       {{0, -2, 0}, {12, -2, 0}, {12, 10, 0}}},
      // A vertex between segments in line has no corner: it moves by the offset.
      {"vertex in line",
       {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}},
       1,
       2,
       {{0, 1, 0}, {5, 1, 0}, {10, 1, 0}},
       {{0, -1, 0}, {5, -1, 0}, {10, -1, 0}}},
      {"one vertex", {{3, 4, 0}}, 1, 2, {}, {}},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The left list starts with a stray point to show that old contents are cleared, even for the
    // single vertex that yields no edges.
    AcGePoint3dArray left{AcGePoint3d(99, 99, 0)}, right;
    BuildSideLines(array(c.vertices), c.justification, c.width, left, right);
    expectPoints(left, c.left);
    expectPoints(right, c.right);
  }
}

TEST(BuildSideLines, OffsetPointsLieAtZeroAndCoursePointsKeepTheirHeight) {
  AcGePoint3dArray left, right;
  // With justification 0 the left edge is the course itself and keeps z = 5. The right edge is
  // computed by offsetting and comes out at z = 0.
  BuildSideLines(array({{0, 0, 5}, {10, 0, 5}}), 0, 2, left, right);
  EXPECT_EQ(left[0].z, 5);
  EXPECT_EQ(right[0].z, 0);
}

TEST(BuildHandrailBand, ClosesTheBandAroundTheLine) {
  AcGePoint3dArray band;
  // Half of 0.2 on either side of y = 1.5 gives 1.6 and 1.4. The last point repeats the first.
  BuildHandrailBand(array({{0, 1.5, 0}, {10, 1.5, 0}}), 0.2, band);
  expectPoints(band, {{0, 1.6, 0}, {10, 1.6, 0}, {10, 1.4, 0}, {0, 1.4, 0}, {0, 1.6, 0}});
  // The same list is used again, so a single point must also clear the band left by the call
  // before.
  BuildHandrailBand(array({{0, 0, 0}}), 0.2, band);
  EXPECT_TRUE(band.isEmpty());
}

TEST(OrthoPoint, TurnsTheNewSegmentSquareToTheLastOne) {
  AcGePoint3d p;
  // The last segment runs along x to (10, 0). Of the offset (7, 4) to the pick, the part along the
  // segment is dropped and 4 across it remains, giving (10, 4).
  ASSERT_TRUE(OrthoPoint({0, 0, 0}, {10, 0, 0}, {17, 4, 0}, p));
  EXPECT_NEAR(p.x, 10, 1e-6);
  EXPECT_NEAR(p.y, 4, 1e-6);
  ASSERT_TRUE(OrthoPoint({0, 0, 0}, {0, 5, 0}, {-3, 9, 0}, p));
  EXPECT_NEAR(p.x, -3, 1e-6);
  EXPECT_NEAR(p.y, 5, 1e-6);
  // Two equal points give no direction to be square to, and the function reports this by returning
  // false.
  EXPECT_FALSE(OrthoPoint({1, 1, 0}, {1, 1, 0}, {4, 4, 0}, p));
}

}  // namespace
