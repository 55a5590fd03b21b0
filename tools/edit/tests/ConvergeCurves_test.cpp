// Joining curves of a drawing into polylines: what is made, what is erased and what stays.
#include "tools/edit/ConvergeCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/ArxEntity.h"
#include "db/arc.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "tools/edit/tests/edit_drawing.h"

namespace {

class ConvergeCurves : public EditDrawing {
 protected:
  // An erased entity does not open for reading, which leaves the pointer empty. A null id would
  // look the same, so pass ids that were really added to the drawing.
  bool erased(AcDbObjectId id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    return !entity;
  }
};

TEST_F(ConvergeCurves, TwoLinesBecomeOnePolylineWithTheHeadsProperties) {
  const AcDbObjectId first = line({0, 0, 0}, {10, 0, 0});
  // Drawn from 20 back to 10, so the two lines meet end to end and the second must be walked
  // backwards to give 0, 10, 20.
  const AcDbObjectId second = line({20, 0, 0}, {10, 0, 0});
  {
    // The pointer closes the line at the end of this block, before the layer change and the join
    // need to open it themselves.
    AcDbObjectPointer<AcDbEntity> head(first, AcDb::kForWrite);
    head->setColorIndex(3);
    head->setLineWeight(AcDb::kLnWt050);
  }
  ArxEntity::Arx_ChangeEntLayer(first, L"园路");
  // The list starts with a null id; a length of 1 afterwards shows that old entries are dropped
  // and not added to.
  AcArray<AcDbObjectId> newIds = {AcDbObjectId()};
  ConvergeCurvesToPolylines({first, second}, newIds);
  ASSERT_EQ(newIds.length(), 1);
  expectOutline(newIds[0], {{0, 0}, {10, 0}, {20, 0}}, {0, 0, 0}, false);
  EXPECT_TRUE(erased(first));
  EXPECT_TRUE(erased(second));
  int color = 0;
  CString linetype;
  int weight = 0;
  CString layer;
  ArxEntity::Arx_GetEntPara(newIds[0], color, linetype, weight);
  ArxEntity::Arx_GetEntLayer(newIds[0], layer);
  EXPECT_EQ(color, 3);
  EXPECT_EQ(weight, AcDb::kLnWt050);
  EXPECT_EQ(layer, CString(L"园路"));
}

TEST_F(ConvergeCurves, ALoneLineStaysAndNothingIsListed) {
  const AcDbObjectId lone = line({0, 0, 0}, {10, 0, 0});
  // The lone line is already in the list, so an empty result proves that the list is cleared even
  // when no polyline is made.
  AcArray<AcDbObjectId> newIds = {lone};
  ConvergeCurvesToPolylines({lone}, newIds);
  EXPECT_TRUE(newIds.isEmpty());
  EXPECT_FALSE(erased(lone));
}

// An arc of radius 5 about (15,0) from 180 to 360 degrees runs counter-clockwise from (10,0) to (20,0):
// bulge tan(180° / 4) = 1. The lines sit at an elevation of 3; the polyline lies at 0.
TEST_F(ConvergeCurves, LinesAndAnArcAtAnElevationJoinAtElevationZero) {
  const AcDbObjectId first = line({0, 0, 3}, {10, 0, 3});
  const AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(15, 0, 3), 5.0, AcGe::kPi, 2 * AcGe::kPi));
  // This line also runs against the chain, from 30 to 20, while the arc is met at its start and
  // keeps its positive bulge.
  const AcDbObjectId last = line({30, 0, 3}, {20, 0, 3});
  AcArray<AcDbObjectId> newIds;
  ConvergeCurvesToPolylines({first, arc, last}, newIds);
  ASSERT_EQ(newIds.length(), 1);
  // A bulge belongs to the segment that leaves its vertex, so the 1 stands at (10,0), where the
  // arc begins.
  expectOutline(newIds[0], {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {0, 1, 0, 0}, false);
}

TEST_F(ConvergeCurves, AClosedLightweightPolylineKeepsItsClosingSegment) {
  auto* square = new AcDbPolyline;
  const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (unsigned k = 0; k < 4; ++k) square->addVertexAt(k, corners[k]);
  square->setClosed(true);
  const AcDbObjectId squareId = add(square);
  // The tail ends on the square's first vertex, the one point where the two curves touch.
  const AcDbObjectId tail = line({-10, 0, 0}, {0, 0, 0});
  AcArray<AcDbObjectId> newIds;
  ConvergeCurvesToPolylines({tail, squareId}, newIds);
  ASSERT_EQ(newIds.length(), 1);
  // The square is walked backwards from (0,0) and returns to it, so that vertex appears twice and
  // the fourth side is a real segment. The result stays open because the tail's far end at (-10,0)
  // is free.
  expectOutline(newIds[0], {{-10, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, {0, 0, 0, 0, 0, 0}, false);
  EXPECT_TRUE(erased(squareId));
}

// No curve has a free end, so the first curve of two vertices, the line, is the head.
TEST_F(ConvergeCurves, ATriangleOfTwoDPolylineAndLineCloses) {
  AcGePoint3dArray vertices;
  vertices.append(AcGePoint3d(0, 0, 0));
  vertices.append(AcGePoint3d(10, 0, 0));
  vertices.append(AcGePoint3d(0, 10, 0));
  const AcDbObjectId open2d = add(new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices));
  const AcDbObjectId closing = line({0, 10, 0}, {0, 0, 0});
  AcArray<AcDbObjectId> newIds;
  ConvergeCurvesToPolylines({open2d, closing}, newIds);
  ASSERT_EQ(newIds.length(), 1);
  // The line supplies (0,10) and (0,0), the 2D polyline adds (10,0). The side back to (0,10) comes
  // from the closed flag, so the first vertex is not repeated.
  expectOutline(newIds[0], {{0, 10}, {0, 0}, {10, 0}}, {0, 0, 0}, true);
}

TEST_F(ConvergeCurves, AThreeDPolylineNeverJoins) {
  AcGePoint3dArray vertices;
  vertices.append(AcGePoint3d(0, 0, 0));
  vertices.append(AcGePoint3d(10, 0, 0));
  const AcDbObjectId spatial = add(new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices));
  // The line starts exactly where the 3D polyline ends, so the gap between them cannot be what
  // prevents the join.
  const AcDbObjectId next = line({10, 0, 0}, {20, 0, 0});
  AcArray<AcDbObjectId> newIds;
  ConvergeCurvesToPolylines({spatial, next}, newIds);
  EXPECT_TRUE(newIds.isEmpty());
  EXPECT_FALSE(erased(spatial));
  EXPECT_FALSE(erased(next));
}

TEST_F(ConvergeCurves, AnIdListedTwiceCountsOnce) {
  const AcDbObjectId first = line({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId second = line({10, 0, 0}, {20, 0, 0});
  AcArray<AcDbObjectId> newIds;
  // Three vertices are expected, as for two lines; the repeated id must add neither a vertex nor a
  // second polyline.
  ConvergeCurvesToPolylines({first, first, second}, newIds);
  ASSERT_EQ(newIds.length(), 1);
  expectOutline(newIds[0], {{0, 0}, {10, 0}, {20, 0}}, {0, 0, 0}, false);
}

TEST_F(ConvergeCurves, NewIdsFollowTheOrderTheChainsWereMade) {
  const AcDbObjectId a1 = line({100, 0, 0}, {110, 0, 0});
  const AcDbObjectId b1 = line({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId a2 = line({110, 0, 0}, {120, 0, 0});
  const AcDbObjectId b2 = line({10, 0, 0}, {20, 0, 0});
  AcArray<AcDbObjectId> newIds;
  // The two chains are interleaved in the selection. The one holding a1 comes first because a1 is
  // listed first, although the other lies at smaller x.
  ConvergeCurvesToPolylines({a1, b1, a2, b2}, newIds);
  ASSERT_EQ(newIds.length(), 2);
  expectOutline(newIds[0], {{100, 0}, {110, 0}, {120, 0}}, {0, 0, 0}, false);
  expectOutline(newIds[1], {{0, 0}, {10, 0}, {20, 0}}, {0, 0, 0}, false);
}

TEST_F(ConvergeCurves, TakeCurveVerticesReadsEachKind) {
  // Both outputs start with stale values, and the length of 2 below shows that they are replaced.
  AcArray<AcGePoint3d> points = {AcGePoint3d(9, 9, 9)};
  AcArray<double> bulges = {9.0};
  // A quarter circle from (2,0) to (0,2), whose bulge is tan(90° / 4), about 0.414.
  const AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(0, 0, 0), 2.0, 0.0, AcGe::kHalfPi));
  EXPECT_EQ(TakeCurveVertices(arc, points, bulges), 1);
  ASSERT_EQ(points.length(), 2);
  EXPECT_NEAR(points[0].x, 2.0, 1e-12);
  EXPECT_NEAR(points[1].y, 2.0, 1e-12);
  EXPECT_NEAR(bulges[0], std::tan(AcGe::kHalfPi / 4), 1e-12);
  // No segment leaves the last vertex of an open curve, so its bulge is 0.
  EXPECT_EQ(bulges[1], 0.0);

  const AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0));
  // A circle is refused, and the arc's points from the call before must be gone as well.
  EXPECT_EQ(TakeCurveVertices(circle, points, bulges), 0);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_TRUE(bulges.isEmpty());
  EXPECT_EQ(TakeCurveVertices(AcDbObjectId(), points, bulges), 0);
}

}  // namespace
