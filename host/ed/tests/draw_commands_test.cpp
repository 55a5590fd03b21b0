// PLINE's vertices: tangent arcs, closing in arc mode, undo.
#include <gtest/gtest.h>

#include "ed/pline_builder.h"

using korvel::PolylineBuilder;

namespace {

PolylineBuilder from(std::initializer_list<AcGePoint2d> points) {
  PolylineBuilder b;
  for (const auto& p : points) b.addPoint(p);
  return b;
}

}  // namespace

TEST(PolylineBuilder, ArcLeavesAlongPreviousSegment) {
  struct Case {
    AcGePoint2d end;
    double bulge;
  };
  // After a segment running +X from (0,0) to (10,0).
  const Case cases[] = {
      {{10, 10}, 1.0},    // half circle turning left
      {{10, -10}, -1.0},  // half circle turning right
      {{20, 10}, 0.41421356237309503},  // quarter circle, tan(π/8)
      {{30, 0}, 0.0},     // straight on
  };
  for (const Case& c : cases) {
    PolylineBuilder b = from({{0, 0}, {10, 0}});
    b.setArcMode(true);
    b.addPoint(c.end);
    EXPECT_NEAR(b.vertices()[1].bulge, c.bulge, 1e-12) << c.end.x << "," << c.end.y;
  }
}

TEST(PolylineBuilder, ArcFollowsArcTangent) {
  PolylineBuilder b = from({{0, 0}, {10, 0}});
  b.setArcMode(true);
  b.addPoint({10, 10});  // half circle: now running −X
  EXPECT_NEAR(b.endTangent().x, -1.0, 1e-12);
  b.addPoint({0, 10});   // straight on along −X
  EXPECT_NEAR(b.vertices()[2].bulge, 0.0, 1e-12);
}

TEST(PolylineBuilder, FirstArcStartsEastward) {
  PolylineBuilder b;
  b.setArcMode(true);
  b.addPoint({0, 0});
  b.addPoint({0, 10});
  EXPECT_NEAR(b.vertices()[0].bulge, 1.0, 1e-12);
}

TEST(PolylineBuilder, CloseInArcModeClosesWithTangentArc) {
  PolylineBuilder b = from({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  b.setArcMode(true);
  ASSERT_TRUE(b.close());
  EXPECT_TRUE(b.closed());
  EXPECT_NEAR(b.vertices().back().bulge, 1.0, 1e-12);  // (0,10) → (0,0) leaving along −X
}

TEST(PolylineBuilder, CloseInLineModeIsStraight) {
  PolylineBuilder b = from({{0, 0}, {10, 0}, {10, 10}});
  ASSERT_TRUE(b.close());
  EXPECT_EQ(b.vertices().back().bulge, 0.0);
}

TEST(PolylineBuilder, CloseNeedsTwoVertices) {
  PolylineBuilder b = from({{0, 0}});
  EXPECT_FALSE(b.close());
  EXPECT_FALSE(b.closed());
}

TEST(PolylineBuilder, UndoDropsVertexAndTheArcToIt) {
  PolylineBuilder b = from({{0, 0}, {10, 0}});
  b.setArcMode(true);
  b.addPoint({10, 10});
  b.undo();
  ASSERT_EQ(b.vertices().size(), 2u);
  EXPECT_EQ(b.vertices()[1].bulge, 0.0);
}
