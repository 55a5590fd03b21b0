// Fillets and chamfers between polyline segments: adjacent segments, the first and last segment of one
// polyline, and one segment each of two polylines, on hand-worked cases.
#include "tools/edit/PolylineCorners.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/edit/tests/edit_drawing.h"

namespace {

const double kQuarterBulge = std::tan(3.141592653589793 / 8);  // a quarter circle

using PolylineCorners = EditDrawing;

// The left turn at (10,0) rounded with radius 2: tangent points (8,0) and (10,2), a counter-clockwise quarter.
TEST_F(PolylineCorners, FilletOfAdjacentSegmentsRoundsTheSharedVertex) {
  for (bool laterFirst : {false, true}) {
    SCOPED_TRACE(laterFirst ? "later segment picked first" : "earlier segment picked first");
    const AcDbObjectId path = polyline({{0, 0}, {10, 0}, {10, 10}});
    const AcGePoint3d onFirst(5, 0, 0), onSecond(10, 5, 0);
    FilletPolylines(path, laterFirst ? onSecond : onFirst, path, laterFirst ? onFirst : onSecond, 2.0);
    expectOutline(path, {{0, 0}, {8, 0}, {10, 2}, {10, 10}}, {0, kQuarterBulge, 0, 0}, false);
  }
}

// A right turn gets a clockwise arc.
TEST_F(PolylineCorners, FilletOfARightTurnBulgesClockwise) {
  const AcDbObjectId path = polyline({{0, 0}, {10, 0}, {10, -10}});
  FilletPolylines(path, {5, 0, 0}, path, {10, -5, 0}, 2.0);
  expectOutline(path, {{0, 0}, {8, 0}, {10, -2}, {10, -10}}, {0, -kQuarterBulge, 0, 0}, false);
}

// The first distance goes along the first picked segment, whichever comes first in the polyline.
TEST_F(PolylineCorners, ChamferOfAdjacentSegmentsKeepsEachDistanceWithItsPick) {
  const AcDbObjectId path = polyline({{0, 0}, {20, 0}, {20, 20}}, false, 0.5);
  ChamferPolylines(path, {20, 15, 0}, 5.0, path, {5, 0, 0}, 10.0);
  expectOutline(path, {{0, 0}, {10, 0}, {20, 5}, {20, 20}}, {0, 0, 0, 0}, false);
  AcDbObjectPointer<AcDbPolyline> read(path, AcDb::kForRead);
  double start = 0, end = 0;
  read->getWidthsAt(2, start, end);
  EXPECT_EQ(start, 0.5);
  EXPECT_EQ(end, 0.5);
}

// Segments n − 1 and n of a closed polyline: the new vertex comes after the last one.
TEST_F(PolylineCorners, ChamferNextToTheClosingSegmentAppendsTheNewVertex) {
  const AcDbObjectId square = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  ChamferPolylines(square, {5, 10, 0}, 2.0, square, {0, 5, 0}, 3.0);
  expectOutline(square, {{0, 0}, {10, 0}, {10, 10}, {2, 10}, {0, 7}}, {0, 0, 0, 0, 0}, true);
}

// The first segment runs from (1,0) and the last ends at (0,1): their carriers meet at the origin, and the
// polyline is closed across it by a counter-clockwise quarter from (0,2) to (2,0).
TEST_F(PolylineCorners, FirstAndLastSegmentsCloseThePolyline) {
  const AcDbObjectId path = polyline({{1, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1}});
  FilletPolylines(path, {0, 5, 0}, path, {5, 0, 0}, 2.0);
  expectOutline(path, {{2, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 2}}, {0, 0, 0, 0, kQuarterBulge}, true);
}

TEST_F(PolylineCorners, UnhandledPairsChangeNothing) {
  struct Case {
    const char* name;
    std::vector<AcGePoint2d> points;
    bool closed;
    AcGePoint3d pick1, pick2;
  };
  const std::vector<Case> cases = {
      {"closed, first and closing segment", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {5, 0, 0}, {0, 5, 0}},
      {"neither adjacent nor first and last", {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 0}, {30, 0}}, false,
       {10, 5, 0}, {20, 5, 0}},
      {"two vertices", {{0, 0}, {10, 0}}, false, {2, 0, 0}, {8, 0, 0}},
      {"pick on a vertex", {{0, 0}, {10, 0}, {10, 10}}, false, {10, 0, 0}, {10, 5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId path = polyline(c.points, c.closed);
    FilletPolylines(path, c.pick1, path, c.pick2, 1.0);
    std::vector<double> zeros(c.points.size(), 0.0);
    expectOutline(path, c.points, zeros, c.closed);
  }
  EXPECT_EQ(output_, L"");
}

TEST_F(PolylineCorners, ARadiusThatDoesNotFitIsReported) {
  const AcDbObjectId path = polyline({{0, 0}, {10, 0}, {10, 10}});
  FilletPolylines(path, {5, 0, 0}, path, {10, 5, 0}, 20.0);
  expectOutline(path, {{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0}, false);
  EXPECT_EQ(output_, L"\n圆角半径太大!");
}

// Two polylines meeting at the origin: the first keeps (-10,0) and ends at (-2,0), the second starts at (0,2);
// a new polyline with the first one's widths carries the counter-clockwise quarter between them.
TEST_F(PolylineCorners, TwoPolylinesAreJoinedByANewOne) {
  const AcDbObjectId first = polyline({{-10, 0}, {-4, 0}}, false, 0.5);
  const AcDbObjectId second = polyline({{0, 5}, {0, 10}});
  ArxEntity::Arx_ChangeEntColor(first, 5);
  FilletPolylines(first, {-8, 0, 0}, second, {0, 8, 0}, 2.0);
  expectOutline(first, {{-10, 0}, {-2, 0}}, {0, 0}, false);
  expectOutline(second, {{0, 2}, {0, 10}}, {0, 0}, false);
  const auto polylines = entitiesOf<AcDbPolyline>();
  ASSERT_EQ(polylines.size(), 3u);
  expectOutline(polylines[2], {{-2, 0}, {0, 2}}, {kQuarterBulge, 0}, false);
  AcDbObjectPointer<AcDbPolyline> joint(polylines[2], AcDb::kForRead);
  double start = 0, end = 0;
  joint->getWidthsAt(0, start, end);
  EXPECT_EQ(start, 0.5);
  EXPECT_EQ(joint->colorIndex(), 5);
}

// Which end of a picked segment moves when two polylines are joined: the polyline's own end for its first and
// last segments, else the vertex nearer the corner.
TEST_F(PolylineCorners, TheMovingVertexOfAJoinedPolyline) {
  const AcDbObjectId five = polyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
  const AcDbObjectId two = polyline({{0, 0}, {10, 0}});
  struct Case {
    const char* name;
    AcDbObjectId id;
    AcGePoint3d corner;
    int k;
    int startKept;
  };
  const std::vector<Case> cases = {
      {"first segment", five, {-5, 0, 0}, 1, 0},
      {"last segment", five, {-5, 0, 0}, 4, 1},
      {"inner segment, corner beyond its start", five, {-5, 0, 0}, 3, 0},
      {"inner segment, corner beyond its end", five, {50, 0, 0}, 2, 1},
      {"two vertices, corner beyond the end", two, {15, 0, 0}, 1, 1},
      {"two vertices, corner beyond the start", two, {-5, 0, 0}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcGePoint3d a((c.k - 1) * 10.0, 0, 0), b(c.k * 10.0, 0, 0);
    EXPECT_EQ(IsSegmentStartKept(c.id, c.corner, c.k - 1, c.k, a, b), c.startKept);
  }
}

}  // namespace
