#include <gtest/gtest.h>

#include "tools/edit/WidthRadiusCommands.h"

namespace {

// A circle becomes an open polyline east, west, east with two half-circle bulges; its radius counts by size.
TEST(CircleAsHalfCircles, EastWestEastWithHalfCircleBulges) {
  const struct {
    AcGePoint3d centre;
    double radius;
    double east, west;
  } cases[] = {{{0, 0, 0}, 5, 5, -5}, {{10, 20, 3}, -2, 12, 8}};
  for (const auto& c : cases) {
    AcArray<AcGePoint3d> vertices;
    AcArray<double> bulges;
    CircleAsHalfCircles(c.centre, c.radius, vertices, bulges);
    ASSERT_EQ(vertices.length(), 3);
    EXPECT_TRUE(vertices[0].isEqualTo(AcGePoint3d(c.east, c.centre.y, c.centre.z)));
    EXPECT_TRUE(vertices[1].isEqualTo(AcGePoint3d(c.west, c.centre.y, c.centre.z)));
    EXPECT_TRUE(vertices[2].isEqualTo(vertices[0]));
    EXPECT_EQ(bulges, (AcArray<double>{1.0, 1.0, 0.0}));
  }
}

}  // namespace
