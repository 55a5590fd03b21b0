// Flares at the inner carriageway corner of a bend: the edge along y 12 up to (170, 12), the corner arc of
// radius 18 round (170, 30) up to (188, 30), the next edge along x 188. A 20, B 10, C 5.
#include <gtest/gtest.h>

#include <cmath>

#include "roads/model/RoadFlare.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/tests/road_fixture.h"

namespace {

const double kQuarter = std::tan(M_PI / 8);

TEST(RoadFlareGeometryTest, BulgeOfAChordWithARadius) {
  EXPECT_NEAR(BulgeOfChordWithRadius(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), 10), kQuarter, 1e-12);
  EXPECT_NEAR(BulgeOfChordWithRadius(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0), 10), 1.0, 1e-12);
  EXPECT_EQ(BulgeOfChordWithRadius(AcGePoint3d(0, 0, 0), AcGePoint3d(20.1, 0, 0), 10), 0.0);
  EXPECT_EQ(BulgeOfChordWithRadius(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0), 10), 0.0);
  EXPECT_NEAR(SpanRadius(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), -kQuarter), 10, 1e-9);
  EXPECT_EQ(SpanRadius(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), 0), 0.0);
}

TEST(RoadFlareGeometryTest, PointsOfAFlare) {
  const FlarePoints right = MakeFlarePoints(AcGePoint3d(170, 12, 0), AcGePoint3d(0, 12, 0), 20, 10, 5, false);
  EXPECT_NEAR(right.q.x, 170, 1e-6);
  EXPECT_NEAR(right.q.y, 17, 1e-6);
  EXPECT_NEAR(right.r1.x, 150, 1e-6);
  EXPECT_NEAR(right.r1.y, 17, 1e-6);
  EXPECT_NEAR(right.r2.x, 140, 1e-9);
  EXPECT_NEAR(right.r2.y, 12, 1e-9);
  const FlarePoints left = MakeFlarePoints(AcGePoint3d(170, 12, 0), AcGePoint3d(0, 12, 0), 20, 10, 5, true);
  EXPECT_NEAR(left.q.y, 7, 1e-6);
}

class RoadFlareTest : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    first = Line(0, 12, 170, 12);
    corner = Line(170, 12, 188, 30, kQuarter);
    second = Line(188, 30, 188, 200);
  }
  static void ExpectVertices(AcDbObjectId id, std::initializer_list<std::array<double, 3>> expected) {
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    ArxPolyline::Arx_TakeAllPLinePtArr(id, points, bulges);
    ASSERT_EQ(points.length(), static_cast<int>(expected.size()));
    int i = 0;
    for (const auto& e : expected) {
      EXPECT_NEAR(points[i].x, e[0], 1e-6) << i;
      EXPECT_NEAR(points[i].y, e[1], 1e-6) << i;
      EXPECT_NEAR(bulges[i], e[2], 1e-6) << i;
      ++i;
    }
  }
  AcDbObjectId first, corner, second;
};

// A flare on each edge makes the six-vertex double flare; removing the sides one after another gives back the
// single flare, then the corner arc and both edges where they were.
TEST_F(RoadFlareTest, SingleAndDoubleFlaresMadeAndRemoved) {
  BuildBugleAtCorner(20, 10, 5, corner, first, AcGePoint3d(170, 12, 0), AcGePoint3d(0, 12, 0));
  const double b1 = -BulgeOfChordWithRadius(AcGePoint3d(188, 30, 0), AcGePoint3d(170, 17, 0), 18);
  ExpectVertices(corner, {{188, 30, b1}, {170, 17, 0}, {150, 17, 0}, {140, 12, 0}});
  ExpectSpan(first, 140, 12, 0, 12);
  EXPECT_TRUE(IsRoadBugleEdge(corner));

  BuildSecondBugleAtCorner(20, 10, 5, corner, second, AcGePoint3d(188, 30, 0), AcGePoint3d(188, 200, 0));
  const double b2 = -BulgeOfChordWithRadius(AcGePoint3d(170, 17, 0), AcGePoint3d(183, 30, 0), 18);
  ExpectVertices(corner,
                 {{188, 60, 0}, {183, 50, 0}, {183, 30, b2}, {170, 17, 0}, {150, 17, 0}, {140, 12, 0}});
  ExpectSpan(second, 188, 60, 188, 200);

  RemoveBugle(corner, AcGePoint3d(184, 31, 0));
  ExpectVertices(corner, {{188, 30, b1}, {170, 17, 0}, {150, 17, 0}, {140, 12, 0}});
  ExpectSpan(second, 188, 30, 188, 200);
  EXPECT_TRUE(IsRoadBugleEdge(corner));

  RemoveBugle(corner, AcGePoint3d(160, 18, 0));
  ExpectVertices(corner, {{188, 30, -kQuarter}, {170, 12, 0}});
  ExpectSpan(first, 170, 12, 0, 12);
  EXPECT_FALSE(IsRoadBugleEdge(corner));
}

// The second side of a double flare removed first leaves the edge-first layout, restored by its own rule.
TEST_F(RoadFlareTest, EdgeFirstFlareRestored) {
  BuildBugleAtCorner(20, 10, 5, corner, first, AcGePoint3d(170, 12, 0), AcGePoint3d(0, 12, 0));
  BuildSecondBugleAtCorner(20, 10, 5, corner, second, AcGePoint3d(188, 30, 0), AcGePoint3d(188, 200, 0));
  RemoveBugle(corner, AcGePoint3d(169, 16, 0));
  const double b2 = -BulgeOfChordWithRadius(AcGePoint3d(170, 12, 0), AcGePoint3d(183, 30, 0), 18);
  ExpectVertices(corner, {{188, 60, 0}, {183, 50, 0}, {183, 30, b2}, {170, 12, 0}});
  ExpectSpan(first, 170, 12, 0, 12);
  RemoveBugle(corner, AcGePoint3d(184, 31, 0));
  ExpectVertices(corner, {{188, 30, -kQuarter}, {170, 12, 0}});
  ExpectSpan(second, 188, 30, 188, 200);
}

}  // namespace
