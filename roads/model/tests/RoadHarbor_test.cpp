// Lay-bys of L1 3, L2 5, L3 3 and W 2 in edges along the x axis.
#include <gtest/gtest.h>

#include "db/polyline2d.h"
#include "db/vertex2d.h"
#include "roads/model/CreateRoad.h"
#include "roads/model/RoadHarbor.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/tests/road_fixture.h"

namespace {

class RoadHarborTest : public RoadFixture {
 protected:
  static bool Insert(AcDbObjectId edge, double sx, double sy, double dx, double dy) {
    AcGePoint3d start(sx, sy, 0), direction(dx, dy, 0);
    return InsertHarborIntoEdge(edge, start, direction, 3, 5, 3, 2);
  }
  static void Remove(AcDbObjectId edge, double x, double y) {
    AcGePoint3d pick(x, y, 0);
    RemoveHarborFromEdge(edge, pick);
  }
  static void ExpectVertices(AcDbObjectId id, std::initializer_list<std::array<double, 2>> expected) {
    const AcArray<AcGePoint3d> points = Vertices(id);
    ASSERT_EQ(points.length(), static_cast<int>(expected.size()));
    int i = 0;
    for (const auto& e : expected) {
      EXPECT_NEAR(points[i].x, e[0], 1e-9) << i;
      EXPECT_NEAR(points[i].y, e[1], 1e-9) << i;
      ++i;
    }
  }
};

TEST(HarborPointsTest, EntryBayAndExit) {
  const HarborPoints h = MakeHarborPoints(AcGePoint3d(10, 0, 0), AcGeVector3d(1, 0, 0), 3, 5, 3, 2, true);
  EXPECT_NEAR(h.p1.x, 13, 1e-12);
  EXPECT_NEAR(h.p1.y, 2, 1e-12);
  EXPECT_NEAR(h.p2.x, 18, 1e-12);
  EXPECT_NEAR(h.p2.y, 2, 1e-12);
  EXPECT_NEAR(h.p3.x, 21, 1e-12);
  EXPECT_NEAR(h.p3.y, 0, 1e-12);
  EXPECT_NEAR(MakeHarborPoints(AcGePoint3d(10, 0, 0), AcGeVector3d(1, 0, 0), 3, 5, 3, 2, false).p1.y, -2, 1e-12);
}

// Without a road the lay-by lies left of the start-to-direction line, its vertices in the polyline's order.
TEST_F(RoadHarborTest, InsertedEitherWayIntoAPlainPolyline) {
  const AcDbObjectId forward = Line(0, 0, 100, 0);
  ASSERT_TRUE(Insert(forward, 10, 0, 20, 0));
  ExpectVertices(forward, {{0, 0}, {10, 0}, {13, 2}, {18, 2}, {21, 0}, {100, 0}});
  const AcDbObjectId backward = Line(0, 0, 100, 0);
  ASSERT_TRUE(Insert(backward, 50, 0, 40, 3));
  ExpectVertices(backward, {{0, 0}, {39, 0}, {42, -2}, {47, -2}, {50, 0}, {100, 0}});
}

// Not inserted: a start on a vertex, a lay-by running past its span's end; the edge is unchanged.
TEST_F(RoadHarborTest, RefusedWhereItDoesNotFit) {
  const AcDbObjectId edge = Line(0, 0, 100, 0);
  EXPECT_FALSE(Insert(edge, 0, 0, 20, 0));
  EXPECT_FALSE(Insert(edge, 95, 0, 99, 0));
  EXPECT_FALSE(Insert(edge, 10, 0, 10, 0));
  ExpectVertices(edge, {{0, 0}, {100, 0}});
}

// The right carriageway edge of a road along x (y -12): pointing beyond the edge recesses it outward, pointing
// toward the centre line puts the lay-by inward. Its partner is the sidewalk edge of the same side.
TEST_F(RoadHarborTest, SideDecidedByTheCentreLine) {
  const AcDbObjectId road = Line(0, 0, 100, 0);
  ASSERT_EQ(CreateRoadFromCenterLine(road, L"近期", L"支路", 30, 12, 12, 3, 3), 1);
  AcDbObjectIdArray right;
  GetRoadRightLines(road, right);
  ASSERT_EQ(right.length(), 2);
  const AcDbObjectId carriageway = right[0];
  EXPECT_EQ(PartnerEdge(carriageway), right[1]);
  EXPECT_EQ(PartnerEdge(right[1]), carriageway);
  AcGePoint3d start(30, -12, 0), direction(40, -20, 0);
  ASSERT_TRUE(InsertHarborIntoEdge(carriageway, start, direction, 3, 5, 3, 2));
  AcArray<AcGePoint3d> v = Vertices(carriageway);
  ASSERT_EQ(v.length(), 6);
  double depth = 0;
  for (const AcGePoint3d& p : v) depth = std::min(depth, p.y);
  EXPECT_NEAR(depth, -14, 1e-6);
  const AcDbObjectId other = Line(0, -12, 100, -12);
  SetRoadEdgeCenter(other, road);
  start = AcGePoint3d(30, -12, 0);
  direction = AcGePoint3d(40, -5, 0);
  ASSERT_TRUE(InsertHarborIntoEdge(other, start, direction, 3, 5, 3, 2));
  double top = -100;
  for (const AcGePoint3d& p : Vertices(other)) top = std::max(top, p.y);
  EXPECT_NEAR(top, -10, 1e-6);
  EXPECT_EQ(PartnerEdge(Line(0, 50, 10, 50)), AcDbObjectId());
}

// Five lay-bys in one edge: a pick on any of them takes out its four vertices, the fifth too.
TEST_F(RoadHarborTest, LayBysTakenOutByPick) {
  const AcDbObjectId edge = Line(0, 0, 200, 0);
  for (double x : {10.0, 40.0, 70.0, 100.0, 130.0}) ASSERT_TRUE(Insert(edge, x, 0, x + 10, 0));
  ASSERT_EQ(Vertices(edge).length(), 22);
  Remove(edge, 135, 2);
  ASSERT_EQ(Vertices(edge).length(), 18);
  Remove(edge, 45, 2);
  ExpectVertices(edge, {{0, 0},  {10, 0},  {13, 2},  {18, 2},  {21, 0},  {70, 0},  {73, 2},  {78, 2},  {81, 0},
                        {100, 0}, {103, 2}, {108, 2}, {111, 0}, {200, 0}});
  Remove(edge, 15, 2);
  ASSERT_EQ(Vertices(edge).length(), 10);
  EXPECT_NEAR(Vertices(edge)[1].x, 70, 1e-9);
}

// Six vertices whose bay does not run with the edge are no lay-by.
TEST_F(RoadHarborTest, UnconfirmedLayByStays) {
  AcArray<AcGePoint3d> points;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {13.0, 2.0}, {18.0, 3.0}, {21.0, 0.0}, {100.0, 0.0}})
    points.append(AcGePoint3d(x, y, 0));
  const AcDbObjectId edge = ArxPolyline::Arx_CreatePolyine(points, AcArray<double>());
  Remove(edge, 15, 2.5);
  EXPECT_EQ(Vertices(edge).length(), 6);
}

// A 2D polyline edge gets vertex entities of its own layer and loses them again.
TEST_F(RoadHarborTest, TwoDimensionalPolylineEdge) {
  auto* polyline = new AcDb2dPolyline;
  polyline->appendVertex(new AcDb2dVertex(AcGePoint3d(0, 0, 0)));
  polyline->appendVertex(new AcDb2dVertex(AcGePoint3d(100, 0, 0)));
  polyline->setLayer(L"道路车道线");
  const AcDbObjectId edge = add(polyline);
  ASSERT_TRUE(Insert(edge, 10, 0, 20, 0));
  ExpectVertices(edge, {{0, 0}, {10, 0}, {13, 2}, {18, 2}, {21, 0}, {100, 0}});
  Remove(edge, 15, 2);
  ExpectVertices(edge, {{0, 0}, {100, 0}});
}

}  // namespace
