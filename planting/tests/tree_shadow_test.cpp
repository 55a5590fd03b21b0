// The shadow crescent, computed by hand: the half circle A→B on the shadow side, the tip T at 1.5 r, and the two
// outer arcs' bulge (L - |E - M|) / |A - M| with the sign that bends them away from the centre.
#include <gtest/gtest.h>

#include <cmath>

#include "planting/tree_shadow.h"

namespace {

constexpr double kDegree = 3.1415926 / 180;

void ExpectPoint(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
  EXPECT_DOUBLE_EQ(p.z, 0);
}

TEST(TreeShadow, NorthShadowOfAUnitCrown) {
  const ShadowOutline s = TreeShadowOutline(AcGePoint3d(0, 0, 0), 1, 90 * kDegree, 0.5);
  ExpectPoint(s.a, -1, 0);
  ExpectPoint(s.b, 1, 0);
  ExpectPoint(s.t, 0, 1.5);
  // Clockwise from (-1,0) to (1,0): through (0,1), the side that faces T.
  EXPECT_EQ(s.bulgeAB, -1);
  // L = 1.5, E = (0.5, 0), M = (-0.5, 0.75): |E - M| = 1.25; B → T → A turns counter-clockwise.
  const double k = 0.25 / std::hypot(0.5, 0.75);
  EXPECT_NEAR(s.bulgeBT, k, 1e-6);
  EXPECT_NEAR(s.bulgeTA, k, 1e-6);
}

TEST(TreeShadow, EastAndWestShadowsUseTheTipDistance) {
  // θ = 0: the sine is below 1e-4, so L = 1.5 r = 3. A = (10,2), B = (10,-2), T = (13,0), E = (10,-1),
  // M = (11.5,1): k = (3 - 2.5) / |A - M|.
  const ShadowOutline east = TreeShadowOutline(AcGePoint3d(10, 0, 5), 2, 0, 0.5);
  ExpectPoint(east.a, 10, 2);
  ExpectPoint(east.b, 10, -2);
  ExpectPoint(east.t, 13, 0);
  EXPECT_EQ(east.bulgeAB, -1);
  EXPECT_NEAR(east.bulgeBT, 0.5 / std::hypot(1.5, 1), 1e-6);
  const ShadowOutline west = TreeShadowOutline(AcGePoint3d(10, 0, 0), 2, 180 * kDegree, 0.5);
  ExpectPoint(west.t, 7, 0);
  EXPECT_NEAR(std::fabs(west.bulgeBT), 0.5 / std::hypot(1.5, 1), 1e-6);
  EXPECT_LT(west.bulgeAB * west.bulgeBT, 0) << "the outer arcs bend the other way than the half circle";
}

}  // namespace
