// Trimming: the bulge of a shortened arc, and lines, polylines and road segments cut at a cutter.
#include <gtest/gtest.h>

#include <cmath>

#include "base/ArxLine.h"
#include "roads/model/CreateRoad.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadTrim.h"
#include "roads/model/tests/road_fixture.h"

namespace {

TEST(TrimmedArcBulgeTest, WhatIsLeftOfTheArc) {
  const double q = std::sqrt(0.5);
  struct Case {
    AcGePoint3d s, e;
    double bulge;
    int k;
    AcGePoint3d n;
    double expected;
  } cases[] = {
      // A quarter circle round the origin, counter-clockwise, cut at 45 degrees from either end.
      {{1, 0, 0}, {0, 1, 0}, std::tan(M_PI / 8), 0, {q, q, 0}, std::tan(M_PI / 16)},
      {{1, 0, 0}, {0, 1, 0}, std::tan(M_PI / 8), 1, {q, q, 0}, std::tan(M_PI / 16)},
      // The same clockwise keeps its sense.
      {{0, 1, 0}, {1, 0, 0}, -std::tan(M_PI / 8), 1, {q, q, 0}, -std::tan(M_PI / 16)},
      // Three quarters of a circle cut to a half: a bulge of 1, which a ray from the centre cannot find.
      {{1, 0, 0}, {0, -1, 0}, std::tan(3 * M_PI / 8), 0, {0, 1, 0}, 1.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(TrimmedArcBulge(c.s, c.e, c.bulge, c.k, c.n), c.expected, 1e-12);
}

class RoadTrimTest : public RoadFixture {
 protected:
  AcDbObjectId Cutter(double x0, double y0, double x1, double y1) {
    return ArxLine::Arx_CreateLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
  }
};

// The cutter reaches the carriageway edges (y ±12) but not the sidewalks (±15): picked right of it, the
// centre line and the carriageways end at x 60, the sidewalks keep their length, the records stay.
TEST_F(RoadTrimTest, RoadSegmentLosesThePickedSide) {
  const AcDbObjectId road = Line(0, 0, 100, 0);
  ASSERT_EQ(CreateRoadFromCenterLine(road, L"近期", L"支路", 30, 12, 12, 3, 3), 1);
  AcDbObjectIdArray carriageways, sidewalks;
  GetRoadCarriagewayLines(road, carriageways);
  GetRoadSidewalkLines(road, sidewalks);
  TrimPickedLine(Cutter(60, -13, 60, 13), road, AcGePoint3d(80, 1, 0));
  ExpectSpan(road, 0, 0, 60, 0);
  for (int i = 0; i < carriageways.length(); ++i) {
    const AcArray<AcGePoint3d> v = Vertices(carriageways[i]);
    EXPECT_NEAR(std::max(v[0].x, v[1].x), 60, 1e-5);
    EXPECT_NEAR(std::min(v[0].x, v[1].x), 0, 1e-5);
  }
  for (int i = 0; i < sidewalks.length(); ++i) {
    const AcArray<AcGePoint3d> v = Vertices(sidewalks[i]);
    EXPECT_NEAR(std::fabs(v[1].x - v[0].x), 100, 1e-5);
  }
  CString grade;
  GetRoadGrade(road, grade);
  EXPECT_EQ(grade, L"支路");
  AcDbObjectIdArray edges;
  GetRoadEdgeLines(road, edges);
  EXPECT_EQ(edges.length(), 4);
}

TEST_F(RoadTrimTest, LineAndPolylineOnEitherSide) {
  const AcDbObjectId cutter = Cutter(4, -1, 4, 1);
  const AcDbObjectId line = ArxLine::Arx_CreateLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  TrimCurveAtCutter(cutter, line, AcGePoint3d(1, 0.2, 0));
  AcGePoint3d s, e;
  ArxLine::Arx_GetLineSEPoint(line, s, e);
  EXPECT_NEAR(s.x, 4, 1e-9);
  EXPECT_NEAR(e.x, 10, 1e-9);
  const AcDbObjectId polyline = Line(0, 0, 10, 0);
  TrimCurveAtCutter(cutter, polyline, AcGePoint3d(9, 0, 0));
  ExpectSpan(polyline, 0, 0, 4, 0);
}

// Uncut: a cutter that misses, a cut exactly at a vertex, a polyline of three vertices.
TEST_F(RoadTrimTest, TargetsLeftAlone) {
  const AcDbObjectId missed = Line(0, 5, 10, 5);
  TrimCurveAtCutter(Cutter(4, -1, 4, 1), missed, AcGePoint3d(1, 5, 0));
  ExpectSpan(missed, 0, 5, 10, 5);
  const AcDbObjectId atVertex = Line(4, 0, 10, 0);
  TrimCurveAtCutter(Cutter(4, -1, 4, 1), atVertex, AcGePoint3d(9, 0, 0));
  ExpectSpan(atVertex, 4, 0, 10, 0);
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(10, 0, 0));
  points.append(AcGePoint3d(10, 10, 0));
  const AcDbObjectId three = ArxPolyline::Arx_CreatePolyine(points, AcArray<double>());
  TrimCurveAtCutter(Cutter(4, -1, 4, 1), three, AcGePoint3d(1, 0, 0));
  EXPECT_EQ(Vertices(three)[0].x, 0);
}

// A rounded corner edge (a quarter arc round the origin, radius 10) picked near its start: vertex 0 moves to
// the cut on the 45-degree line and the rest keeps its sense.
TEST_F(RoadTrimTest, ArcEdgeKeepsTheRestOfItsArc) {
  const AcDbObjectId arc = Line(10, 0, 0, 10, std::tan(M_PI / 8));
  TrimCurveAtCutter(Cutter(0, 0, 20, 20), arc, AcGePoint3d(10, 1, 0));
  const double q = 10 * std::sqrt(0.5);
  ExpectSpan(arc, q, q, 0, 10);
  EXPECT_NEAR(FirstBulge(arc), std::tan(M_PI / 16), 1e-9);
}

}  // namespace
