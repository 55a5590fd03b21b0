/*
 * Builds hatches from points, curve edges and drawing objects, then checks the area, object ids
 * and edges they give back. The fixture supplies a fresh drawing for the tests that need entities
 * with ids; the edge test at the end needs none. Loops are numbered from 0 in the order they were
 * appended, and the index checks rest on that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ge/circarc2d.h"

namespace {

struct HatchDrawing : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }

  AcDbObjectId append(AcDbEntity* entity) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    // A newly appended entity is still open, so it is closed here to let later code open it
    // through its id.
    entity->close();
    return id;
  }
};

AcGePoint2dArray square(double x, double y, double side) {
  AcGePoint2dArray v;
  v.append(AcGePoint2d(x, y));
  v.append(AcGePoint2d(x + side, y));
  v.append(AcGePoint2d(x + side, y + side));
  v.append(AcGePoint2d(x, y + side));
  return v;
}

TEST_F(HatchDrawing, AreaSubtractsIslandsAndFollowsEdgeLoops) {
  AcDbHatch hatch;
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, square(0, 0, 10), AcGeDoubleArray()), Acad::eOk);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, square(4, 4, 2), AcGeDoubleArray()), Acad::eOk);
  double area = 0;
  ASSERT_EQ(hatch.getArea(area), Acad::eOk);
  // The outer square gives 10 × 10 = 100 and the island takes away 2 × 2 = 4.
  EXPECT_NEAR(area, 96, 1e-9);

  AcDbHatch disc;
  AcGeCircArc2d circle(AcGePoint2d(50, 50), 5);
  AcGeVoidPointerArray edges;
  edges.append(&circle);
  AcGeIntArray types;
  types.append(AcDbHatch::kCirArc);
  ASSERT_EQ(disc.appendLoop(AcDbHatch::kExternal, edges, types), Acad::eOk);
  ASSERT_EQ(disc.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 25 * M_PI, 1e-6);
}

TEST_F(HatchDrawing, LoopFromBoundaryObjectsKeepsTheirIds) {
  auto* pline = new AcDbPolyline();
  AcGePoint2dArray v = square(0, 0, 10);
  // Vertex 1 carries the bulge of the side from (10,0) to (10,10). A bulge of 1 makes that side a
  // half circle of radius 5 swinging outward, which adds 12.5π to the square's 100.
  for (int i = 0; i < 4; ++i) pline->addVertexAt(static_cast<unsigned>(i), v[i], i == 1 ? 1.0 : 0.0);
  pline->setClosed(true);
  AcDbObjectId boundary = append(pline);

  auto* hatch = new AcDbHatch();
  hatch->setAssociative(true);
  AcDbObjectIdArray ids;
  ids.append(boundary);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, ids), Acad::eOk);
  AcDbObjectIdArray assoc;
  hatch->getAssocObjIds(assoc);
  EXPECT_EQ(assoc, ids);
  double area = 0;
  hatch->getArea(area);
  EXPECT_NEAR(area, 100 + 12.5 * M_PI, 1e-6);

  // A loop from geometry names its objects afterwards.
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kDefault, square(2, 2, 1), AcGeDoubleArray()), Acad::eOk);
  auto* island = new AcDbCircle(AcGePoint3d(2.5, 2.5, 0), AcGeVector3d::kZAxis, 0.5);
  AcDbObjectIdArray islandIds;
  islandIds.append(append(island));
  EXPECT_EQ(hatch->setAssocObjIdsAt(1, islandIds), Acad::eOk);
  // Two loops are held, so index 1 is the last valid one and 2 is refused.
  EXPECT_EQ(hatch->setAssocObjIdsAt(2, islandIds), Acad::eInvalidIndex);
  hatch->getAssocObjIdsAt(1, assoc);
  EXPECT_EQ(assoc, islandIds);
  EXPECT_EQ(hatch->evaluateHatch(), Acad::eOk);  // solid
  // This hatch was never appended to the drawing, so the test still owns it, unlike the polyline
  // and the circle.
  delete hatch;
}

TEST_F(HatchDrawing, ObjectsThatCloseNothingGiveNoLoop) {
  auto* open = new AcDbPolyline();
  open->addVertexAt(0, AcGePoint2d(0, 0));
  open->addVertexAt(1, AcGePoint2d(10, 0));
  AcDbObjectIdArray ids;
  ids.append(append(open));
  AcDbHatch hatch;
  EXPECT_NE(hatch.appendLoop(AcDbHatch::kExternal, ids), Acad::eOk);
  // The refused loop must leave nothing behind: with no loops, evaluating reports degenerate
  // geometry.
  EXPECT_EQ(hatch.numLoops(), 0);
  EXPECT_EQ(hatch.evaluateHatch(), Acad::eDegenerateGeometry);
}

}  // namespace

namespace {

TEST(HatchEdges, ClockwiseArcComesBackWithItsEnds) {
  AcDbHatch hatch;
  // A bulge is the tangent of a quarter of the arc's angle, negative when clockwise. The quarter
  // turn of 90° gives -tan(22.5°), about -0.414, and puts the centre at (10,10).
  AcGeCircArc2d cw(AcGePoint2d(10, 0), AcGePoint2d(0, 10), -std::tan(M_PI / 8));
  AcGeVoidPointerArray edges;
  edges.append(&cw);
  AcGeIntArray types;
  types.append(AcDbHatch::kCirArc);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, edges, types), Acad::eOk);
  AcGeVoidPointerArray back;
  AcGeIntArray backTypes;
  Adesk::Int32 loopType = 0;
  ASSERT_EQ(hatch.getLoopAt(0, loopType, back, backTypes), Acad::eOk);
  ASSERT_EQ(back.length(), 1);
  auto* arc = static_cast<AcGeCircArc2d*>(back[0]);
  EXPECT_TRUE(arc->isClockWise());
  EXPECT_TRUE(arc->startPoint().isEqualTo(AcGePoint2d(10, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(arc->endPoint().isEqualTo(AcGePoint2d(0, 10), AcGeTol(1e-9, 1e-9)));
  // The edges getLoopAt hands out belong to the caller.
  delete arc;
}

}  // namespace
