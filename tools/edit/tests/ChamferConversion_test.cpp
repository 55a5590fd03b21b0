// Turning chamfers into fillets and fillets into chamfers, on hand-worked corners.
#include "tools/edit/ChamferConversion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "db/arc.h"
#include "tools/edit/tests/edit_drawing.h"

namespace {

constexpr double kPi = 3.141592653589793;
const double kQuarterBulge = std::tan(kPi / 8);

class ChamferConversion : public EditDrawing {
 protected:
  bool erased(AcDbObjectId id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    return !entity;
  }
  // The normals are turned by the quarter-turn constant 1.5707963, a few 1e-8 short of a right angle.
  void expectArc(AcDbObjectId id, AcGePoint3d centre, double radius, double startAngle, double endAngle) {
    AcDbObjectPointer<AcDbArc> arc(id, AcDb::kForRead);
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->center().distanceTo(centre), 0.0, 1e-6);
    EXPECT_NEAR(arc->radius(), radius, 1e-6);
    EXPECT_NEAR(arc->startAngle(), startAngle, 1e-6);
    EXPECT_NEAR(arc->endAngle(), endAngle, 1e-6);
  }
};

// The corner is (0,0); the chamfer end (3,0) is the nearer one and stays, the other tangent point is (0,3),
// the normals there cross at (3,3): an arc of radius 3 from 180 to 270 degrees.
TEST_F(ChamferConversion, AChamferLineBecomesTheArcTangentToBothLines) {
  const AcDbObjectId across = line({10, 0, 0}, {3, 0, 0});
  const AcDbObjectId up = line({0, 10, 0}, {0, 4, 0});
  const AcDbObjectId chamfer = line({3, 0, 0}, {0, 4, 0});
  ArxEntity::Arx_ChangeEntColor(chamfer, 2);
  ConvertChamferLine(chamfer);
  EXPECT_TRUE(erased(chamfer));
  expectLine(across, {10, 0, 0}, {3, 0, 0});
  expectLine(up, {0, 3, 0}, {0, 10, 0});
  const auto arcs = entitiesOf<AcDbArc>();
  ASSERT_EQ(arcs.size(), 1u);
  expectArc(arcs[0], {3, 3, 0}, 3.0, kPi, 1.5 * kPi);
  AcDbObjectPointer<AcDbArc> arc(arcs[0], AcDb::kForRead);
  EXPECT_EQ(arc->colorIndex(), 2);
}

TEST_F(ChamferConversion, AChamferWithoutANeighbourAtOneEndStays) {
  line({10, 0, 0}, {3, 0, 0});
  const AcDbObjectId chamfer = line({3, 0, 0}, {0, 4, 0});
  ConvertChamferLine(chamfer);
  EXPECT_FALSE(erased(chamfer));
  EXPECT_TRUE(entitiesOf<AcDbArc>().empty());
}

// A two-vertex polyline used as a chamfer gives way to an arc with its own properties.
TEST_F(ChamferConversion, ATwoVertexPolylineChamferBecomesAnArcWithItsProperties) {
  line({10, 0, 0}, {3, 0, 0});
  const AcDbObjectId up = line({0, 10, 0}, {0, 4, 0});
  const AcDbObjectId chamfer = polyline({{3, 0}, {0, 4}});
  ArxEntity::Arx_ChangeEntColor(chamfer, 4);
  ConvertPolylineSegment(chamfer, {1.5, 2, 0});
  EXPECT_TRUE(erased(chamfer));
  expectLine(up, {0, 3, 0}, {0, 10, 0});
  const auto arcs = entitiesOf<AcDbArc>();
  ASSERT_EQ(arcs.size(), 1u);
  expectArc(arcs[0], {3, 3, 0}, 3.0, kPi, 1.5 * kPi);
  AcDbObjectPointer<AcDbArc> arc(arcs[0], AcDb::kForRead);
  EXPECT_EQ(arc->colorIndex(), 4);
}

// A square with its top-right corner cut from (10,6) to (7,10): the corner is (10,10), the end (7,10) is the
// nearer one and stays, vertex 2 slides to (10,7), and the segment bulges by a quarter circle the way the
// outline turns: counter-clockwise drawn counter-clockwise, clockwise drawn clockwise.
TEST_F(ChamferConversion, ACutCornerOfAPolylineBecomesAnArcTurningWithTheOutline) {
  const AcDbObjectId ccw = polyline({{0, 0}, {10, 0}, {10, 6}, {7, 10}, {0, 10}}, true);
  ConvertPolylineSegment(ccw, {8.5, 8, 0});
  expectOutline(ccw, {{0, 0}, {10, 0}, {10, 7}, {7, 10}, {0, 10}}, {0, 0, kQuarterBulge, 0, 0}, true);

  const AcDbObjectId cw = polyline({{100, 0}, {100, 10}, {107, 10}, {110, 6}, {110, 0}}, true);
  ConvertPolylineSegment(cw, {108.5, 8, 0});
  expectOutline(cw, {{100, 0}, {100, 10}, {107, 10}, {110, 7}, {110, 0}}, {0, 0, -kQuarterBulge, 0, 0}, true);
}

// The left turn of an open path around a reflex corner bulges by the turn there, not by the path's start.
TEST_F(ChamferConversion, AReflexCornerBulgesTheWayThePathTurnsThere) {
  const AcDbObjectId path = polyline({{0, 20}, {0, 0}, {20, 0}, {20, 7}, {23, 10}, {40, 10}});
  ConvertPolylineSegment(path, {21.5, 8.5, 0});
  expectOutline(path, {{0, 20}, {0, 0}, {20, 0}, {20, 7}, {23, 10}, {40, 10}}, {0, 0, 0, -kQuarterBulge, 0, 0},
                false);
}

TEST_F(ChamferConversion, AnArcSegmentOfAPolylineBecomesItsChord) {
  auto* bent = new AcDbPolyline;
  bent->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  bent->addVertexAt(1, AcGePoint2d(10, 0));
  bent->addVertexAt(2, AcGePoint2d(10, 10));
  const AcDbObjectId id = add(bent);
  ConvertPolylineSegment(id, {5, -5, 0});
  expectOutline(id, {{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0}, false);
}

// A short polyline whose segment ends see only the polyline itself changes nothing.
TEST_F(ChamferConversion, AThreeVertexPolylineAloneChangesNothing) {
  const AcDbObjectId path = polyline({{0, 0}, {10, 0}, {10, 10}});
  ConvertPolylineSegment(path, {10, 5, 0});
  expectOutline(path, {{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0}, false);
}

}  // namespace
