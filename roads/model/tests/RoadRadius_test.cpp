// Corner radius change: a right-angle corner at the origin between an edge along x and one along y, its
// quarter arc of radius 10 from (10, 0) to (0, 10), filleted again.
#include <gtest/gtest.h>

#include <cmath>

#include "base/ArxLine.h"
#include "db/arc.h"
#include "db/line.h"
#include "db/open.h"
#include "roads/model/RoadGeometry.h"
#include "roads/model/RoadRadius.h"
#include "roads/model/tests/road_fixture.h"

namespace {

const double kQuarterBulge = std::tan(M_PI / 8);

class RoadRadiusTest : public RoadFixture {
 protected:
  static AcDbObjectId Edge(bool polyline, double x0, double y0, double x1, double y1) {
    return polyline ? Line(x0, y0, x1, y1) : ArxLine::Arx_CreateLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
  }
  static void ExpectEnds(AcDbObjectId id, double x0, double y0, double x1, double y1) {
    AcGePoint3d s, e;
    if (ArxLine::Arx_GetLineSEPoint(id, s, e)) {
      EXPECT_NEAR(s.x, x0, 1e-6);
      EXPECT_NEAR(s.y, y0, 1e-6);
      EXPECT_NEAR(e.x, x1, 1e-6);
      EXPECT_NEAR(e.y, y1, 1e-6);
      return;
    }
    ExpectSpan(id, x0, y0, x1, y1);
  }
};

// Lines take the tangent point as start and keep their far end; two-vertex polylines move the vertex at the
// corner. The corner runs from the first neighbour's tangent point to the second's, turning right.
TEST_F(RoadRadiusTest, CornerBetweenLinesOrPolylinesTakesTheNewRadius) {
  for (bool polyline : {false, true}) {
    const AcDbObjectId a = Edge(polyline, 100, 0, 10, 0), b = Edge(polyline, 0, 100, 0, 10);
    const AcDbObjectId corner = Line(10, 0, 0, 10, -kQuarterBulge);
    ASSERT_TRUE(ModifyCornerRadius(corner, 20));
    if (polyline) {
      ExpectEnds(a, 100, 0, 20, 0);
      ExpectEnds(b, 0, 100, 0, 20);
    } else {
      ExpectEnds(a, 20, 0, 100, 0);
      ExpectEnds(b, 0, 20, 0, 100);
    }
    ExpectSpan(corner, 20, 0, 0, 20);
    EXPECT_NEAR(FirstBulge(corner), -kQuarterBulge, 1e-6);
  }
}

// A radius the kept lengths cannot hold, and a neighbour that is an arc: nothing moves.
TEST_F(RoadRadiusTest, NothingChangesWhenTheFilletCannotBeMade) {
  const AcDbObjectId a = Line(100, 0, 10, 0), b = Line(0, 100, 0, 10);
  const AcDbObjectId corner = Line(10, 0, 0, 10, -kQuarterBulge);
  EXPECT_TRUE(ModifyCornerRadius(corner, 500));
  ExpectSpan(a, 100, 0, 10, 0);
  ExpectSpan(corner, 10, 0, 0, 10);
  const AcDbObjectId bent = add(new AcDbArc(AcGePoint3d(0, 110, 0), 100, 1.5 * M_PI, 1.9 * M_PI));
  EXPECT_FALSE(FilletRoadEdges(a, AcGePoint3d(50, 0, 0), bent, AcGePoint3d(0, 10, 0), 20));
  ExpectSpan(a, 100, 0, 10, 0);
  ExpectSpan(b, 0, 100, 0, 10);
}

// A corner drawn as an arc entity becomes the new arc too, rather than leaving a gap.
TEST_F(RoadRadiusTest, ArcEntityCornerFollows) {
  Line(100, 0, 10, 0);
  Line(0, 100, 0, 10);
  const AcDbObjectId corner = add(new AcDbArc(AcGePoint3d(10, 10, 0), 10, M_PI, 1.5 * M_PI));
  ASSERT_TRUE(ModifyCornerRadius(corner, 20));
  AcDbObjectPointer<AcDbArc> arc(corner, AcDb::kForRead);
  ASSERT_EQ(arc.openStatus(), Acad::eOk);
  EXPECT_NEAR(arc->center().x, 20, 1e-6);
  EXPECT_NEAR(arc->center().y, 20, 1e-6);
  EXPECT_NEAR(arc->radius(), 20, 1e-6);
  EXPECT_NEAR(arc->startAngle(), M_PI, 1e-6);
  EXPECT_NEAR(arc->endAngle(), 1.5 * M_PI, 1e-6);
}

// Two crossing lines: each keeps the part on the side of its own mid-point.
TEST_F(RoadRadiusTest, CrossingLinesKeepTheirMidPointSides) {
  const AcDbObjectId a = ArxLine::Arx_CreateLine(AcGePoint3d(-10, 0, 0), AcGePoint3d(100, 0, 0));
  const AcDbObjectId b = ArxLine::Arx_CreateLine(AcGePoint3d(0, -10, 0), AcGePoint3d(0, 100, 0));
  const auto fillet = FilletRoadEdges(a, AcGePoint3d(45, 0, 0), b, AcGePoint3d(0, 45, 0), 5);
  ASSERT_TRUE(fillet);
  ExpectEnds(a, 5, 0, 100, 0);
  ExpectEnds(b, 0, 5, 0, 100);
  EXPECT_NEAR(fillet->bulge, -kQuarterBulge, 1e-6);
}

TEST(CornerAtSegmentEndTest, WhichEndMoves) {
  const AcGePoint3d corner(0, 0, 0), near(1, 0, 0), far(9, 0, 0);
  struct Case {
    int n, k;
    AcGePoint3d start, end;
    int expected;
  } cases[] = {
      {2, 1, far, near, 1}, {2, 1, near, far, 0}, {0, 1, far, near, 0},
      {5, 1, far, near, 0},  // a first segment always moves its start
      {5, 3, far, near, 1},  // k − 1 = 2 ≤ 5 / 2
      {5, 4, far, near, 0},
      {4, 4, far, near, 1},  // the closing span: the nearer end
  };
  for (const Case& c : cases) EXPECT_EQ(IsCornerAtSegmentEnd(c.n, corner, c.k, c.start, c.end), c.expected);
}

TEST(LocateOnVerticesTest, VertexOrSpan) {
  AcArray<AcGePoint3d> v;
  v.append(AcGePoint3d(0, 0, 0));
  v.append(AcGePoint3d(10, 0, 0));
  v.append(AcGePoint3d(10, 10, 0));
  AcArray<double> b;
  b.append(0.0);
  b.append(std::tan(M_PI / 4));  // a half circle from (10, 0) to (10, 10) through (15, 5)
  b.append(0.0);
  struct Case {
    AcGePoint3d p;
    bool closed;
    bool on;
    int where;
  } cases[] = {
      {{5, 0, 0}, false, true, 1},   {{10, 0, 0}, false, true, -1}, {{15, 5, 0}, false, true, 2},
      {{5, 5, 0}, false, false, 99}, {{5, 5, 0}, true, true, 3},    {{0, 0, 0}, false, true, 0},
      {{5, 5.001, 0}, true, false, 99},
  };
  for (const Case& c : cases) {
    int where = 99;
    EXPECT_EQ(LocateOnVertices(v, b, c.closed, c.p, where), c.on);
    EXPECT_EQ(where, c.where);
  }
}

}  // namespace
