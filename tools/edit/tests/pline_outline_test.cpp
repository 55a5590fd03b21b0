#include <gtest/gtest.h>

#include <vector>

#include "tools/edit/pline_outline.h"

namespace {

using Points = std::vector<AcGePoint3d>;

struct OutlineCase {
  const char* name;
  Points vertices;
  std::vector<double> starts, ends;
  Points outline;
};

AcGePoint3dArray points(const Points& list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}

AcGeDoubleArray doubles(const std::vector<double>& list) {
  AcGeDoubleArray out;
  for (double d : list) out.append(d);
  return out;
}

const double kRoot2 = 1.4142135623730951;

TEST(BuildPlineOutline, MatchesHandComputedOutlines) {
  const OutlineCase cases[] = {
      {"one segment", {{0, 0, 0}, {10, 0, 0}}, {2}, {2}, {{0, 1, 0}, {10, 1, 0}, {10, -1, 0}, {0, -1, 0}}},
      // The two end points on the axis coincide and appear once.
      {"tapered to nothing", {{0, 0, 0}, {10, 0, 0}}, {2}, {0}, {{0, 1, 0}, {10, 0, 0}, {0, -1, 0}}},
      // First and last point are never compared: both are the start vertex.
      {"starts at nothing", {{0, 0, 0}, {10, 0, 0}}, {0}, {2}, {{0, 0, 0}, {10, 1, 0}, {10, -1, 0}, {0, 0, 0}}},
      {"zero width runs along and back", {{0, 0, 0}, {10, 0, 0}}, {0}, {0}, {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}},
      {"L shape",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
       {2, 2},
       {2, 2},
       {{0, 1, 0}, {9, 1, 0}, {9, 10, 0}, {11, 10, 0}, {11, -1, 0}, {0, -1, 0}}},
      // Parallel edges give no corner: the edge runs straight on.
      {"collinear segments", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {2, 2}, {2, 2},
       {{0, 1, 0}, {10, 1, 0}, {10, -1, 0}, {0, -1, 0}}},
      // The step at the middle vertex does not appear; the end takes the last segment's end width.
      {"width step in line", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {2, 4}, {2, 4},
       {{0, 1, 0}, {10, 2, 0}, {10, -2, 0}, {0, -1, 0}}},
      // Sharp corner: the corner lies where the extended edges meet, with no mitre limit.
      {"acute corner",
       {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}},
       {2, 2},
       {2, 2},
       {{0, 1, 0},
        {10 - kRoot2 - 1, 1, 0},
        {-kRoot2 / 2, 10 - kRoot2 / 2, 0},
        {kRoot2 / 2, 10 + kRoot2 / 2, 0},
        {10 + kRoot2 + 1, -1, 0},
        {0, -1, 0}}},
      // The tapered middle segment's edges run parallel to the centre line from the corner before; the
      // next corner uses the following segment's start width 4.
      {"tapered middle segment",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
       {2, 2, 4},
       {2, 4, 4},
       {{0, 1, 0},
        {8.9, 1, 0},
        {8.9, 8, 0},
        {0, 8, 0},
        {0, 12, 0},
        {10.9, 12, 0},
        {10.9, -1, 0},
        {0, -1, 0}}},
      // Only x and y count: the outline lies at z 0.
      {"raised vertices", {{0, 0, 5}, {10, 0, 5}}, {2}, {2}, {{0, 1, 0}, {10, 1, 0}, {10, -1, 0}, {0, -1, 0}}},
      {"one vertex", {{3, 4, 0}}, {2}, {2}, {}},
  };
  for (const OutlineCase& c : cases) {
    AcGePoint3dArray got;
    BuildPlineOutline(points(c.vertices), doubles(c.starts), doubles(c.ends), got);
    ASSERT_EQ(got.length(), static_cast<int>(c.outline.size())) << c.name;
    for (int i = 0; i < got.length(); ++i) {
      const AcGePoint3d& want = c.outline[static_cast<size_t>(i)];
      EXPECT_NEAR(got[i].x, want.x, 1e-6) << c.name << " point " << i;
      EXPECT_NEAR(got[i].y, want.y, 1e-6) << c.name << " point " << i;
      EXPECT_EQ(got[i].z, 0.0) << c.name << " point " << i;
    }
  }
}

TEST(HasArcSegment, LooksAtEveryBulgeAgainstTheLimit) {
  EXPECT_FALSE(HasArcSegment(doubles({0, 1e-7, -1e-6})));
  EXPECT_TRUE(HasArcSegment(doubles({0, 0, 0.5})));  // the last vertex's closing arc counts
  EXPECT_TRUE(HasArcSegment(doubles({-2e-6, 0})));
  EXPECT_FALSE(HasArcSegment(doubles({})));
}

}  // namespace
