/*
 * Edits outlines stored in a drawing through their object ids and reads the vertices back, so that
 * both the return value and the stored geometry are checked. Old-style polylines come from a
 * helper here, lightweight ones from the fixture, and one vertex list serves for both kinds.
 */
#include "plots/RedLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/ArxPolyline.h"
#include "db/polyline2d.h"
#include "plots/tests/plot_fixture.h"

namespace {

class RedLineOutline : public PlotDrawing {
 protected:
  AcDbObjectId OldStyle(std::vector<AcGePoint3d> points) {
    AcGePoint3dArray vertices;
    for (const auto& p : points) vertices.append(p);
    return add(new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices, 0.0, true));
  }
  static void ExpectVertices(AcDbObjectId id, std::vector<AcGePoint3d> expected) {
    AcArray<AcGePoint3d> points;
    ArxPolyline::Arx_TakeAllPLinePtArr(id, points);
    ASSERT_EQ(points.length(), static_cast<int>(expected.size()));
    for (int i = 0; i < points.length(); ++i)
      EXPECT_LT(points[i].distanceTo(expected[static_cast<size_t>(i)]), 1e-9) << i;
  }
};

TEST_F(RedLineOutline, VertexRemovedFromBothKindsOfPolyline) {
  const AcDbObjectId light = rectangle(0, 0, 10, 10);
  const AcDbObjectId old = OldStyle({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  for (const AcDbObjectId& id : {light, old}) {
    EXPECT_EQ(RemovePolylineVertex(id, 1), 1);
    ExpectVertices(id, {{0, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    // Three vertices are left by now, so index 7 is out of range and the call returns 0.
    EXPECT_EQ(RemovePolylineVertex(id, 7), 0);
  }
}

TEST_F(RedLineOutline, EdgeSetBackOfAnOldStylePolylineDropsTheCutOffVertex) {
  // The line 10 above the bottom crosses the slanted edge beyond the 4 high right edge.
  const AcDbObjectId id = OldStyle({{0, 0, 0}, {100, 0, 0}, {100, 4, 0}, {60, 40, 0}, {0, 40, 0}});
  // The slanted edge rises 36 over a run of 40; y = 10 is 6 above its lower end, so x = 100 - 40 *
  // 6 / 36.
  EXPECT_EQ(SetBackRedLineEdge(id, AcGePoint3d(50, 0, 0), 10.0), 1);
  ExpectVertices(id, {{0, 10, 0}, {100 - 40.0 / 6, 10, 0}, {60, 40, 0}, {0, 40, 0}});
}

TEST_F(RedLineOutline, RefusedSetBackLeavesTheOutline) {
  const AcDbObjectId id = rectangle(0, 0, 100, 100);
  // 150 reaches past the 100 deep square, and (0, 0) below is a corner shared by two edges.
  EXPECT_EQ(SetBackRedLineEdge(id, AcGePoint3d(50, 0, 0), 150.0), 0);
  EXPECT_EQ(SetBackRedLineEdge(id, AcGePoint3d(0, 0, 0), 10.0), 0);
  ExpectVertices(id, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
}

}  // namespace
