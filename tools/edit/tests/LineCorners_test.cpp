// Fillets and chamfers at corners of lines and of a line with a polyline segment, on hand-worked cases: two
// lines crossing at the origin, picked on their positive arms.
#include "tools/edit/LineCorners.h"

#include <gtest/gtest.h>

#include <cmath>

#include "db/arc.h"
#include "tools/edit/tests/edit_drawing.h"

namespace {

constexpr double kPi = 3.141592653589793;

class LineCorners : public EditDrawing {
 protected:
  void expectOneArc(AcGePoint3d centre, double radius, double startAngle, double endAngle) {
    const auto arcs = entitiesOf<AcDbArc>();
    ASSERT_EQ(arcs.size(), 1u);
    AcDbObjectPointer<AcDbArc> arc(arcs[0], AcDb::kForRead);
    EXPECT_NEAR(arc->center().distanceTo(centre), 0.0, 1e-7);
    EXPECT_NEAR(arc->radius(), radius, 1e-9);
    EXPECT_NEAR(arc->startAngle(), startAngle, 1e-6);
    EXPECT_NEAR(arc->endAngle(), endAngle, 1e-6);
  }
};

// The offsets of the arms meet at (2,2); the arc runs from 180 to 270 degrees, the quarter facing the corner.
TEST_F(LineCorners, FilletOfTwoCrossingLinesKeepsThePickedArms) {
  const AcDbObjectId across = line({-5, 0, 0}, {10, 0, 0});
  const AcDbObjectId up = line({0, -5, 0}, {0, 10, 0});
  FilletLines(across, {8, 0, 0}, up, {0, 8, 0}, 2.0);
  expectLine(across, {2, 0, 0}, {10, 0, 0});
  expectLine(up, {0, 2, 0}, {0, 10, 0});
  expectOneArc({2, 2, 0}, 2.0, kPi, 1.5 * kPi);
}

// Each distance is measured along the line picked for it; the chamfer line takes the first line's colour.
TEST_F(LineCorners, ChamferOfTwoLinesCutsEachAtItsOwnDistance) {
  const AcDbObjectId across = line({-5, 0, 0}, {10, 0, 0});
  const AcDbObjectId up = line({0, -5, 0}, {0, 10, 0});
  ArxEntity::Arx_ChangeEntColor(across, 3);
  ChamferLines(across, {8, 0, 0}, 3.0, up, {0, 8, 0}, 4.0);
  expectLine(across, {3, 0, 0}, {10, 0, 0});
  expectLine(up, {0, 4, 0}, {0, 10, 0});
  const auto lines = entitiesOf<AcDbLine>();
  ASSERT_EQ(lines.size(), 3u);
  expectLine(lines[2], {3, 0, 0}, {0, 4, 0});
  AcDbObjectPointer<AcDbLine> cut(lines[2], AcDb::kForRead);
  EXPECT_EQ(cut->colorIndex(), 3);
}

// Lines that stop short of the corner keep their far ends and grow to the new points.
TEST_F(LineCorners, LinesShortOfTheCornerGrowToIt) {
  const AcDbObjectId across = line({2, 0, 0}, {10, 0, 0});
  const AcDbObjectId up = line({0, 10, 0}, {0, 3, 0});
  ChamferLines(across, {5, 0, 0}, 1.0, up, {0, 5, 0}, 1.0);
  expectLine(across, {1, 0, 0}, {10, 0, 0});
  expectLine(up, {0, 1, 0}, {0, 10, 0});
}

TEST_F(LineCorners, ARadiusTooLargeOrParallelLinesChangeNothing) {
  const AcDbObjectId across = line({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId up = line({0, 0, 0}, {0, 10, 0});
  const AcDbObjectId parallel = line({0, 5, 0}, {10, 5, 0});
  FilletLines(across, {8, 0, 0}, up, {0, 8, 0}, 20.0);
  ChamferLines(across, {8, 0, 0}, 1.0, parallel, {8, 5, 0}, 1.0);
  expectLine(across, {0, 0, 0}, {10, 0, 0});
  expectLine(up, {0, 0, 0}, {0, 10, 0});
  expectLine(parallel, {0, 5, 0}, {10, 5, 0});
  EXPECT_TRUE(entitiesOf<AcDbArc>().empty());
  EXPECT_EQ(output_, L"");
}

// A radius of 0 brings both lines to the corner and adds no arc of no size; a negative radius rounds as its size.
TEST_F(LineCorners, ARadiusOfZeroMeetsAtTheCornerAndANegativeOneRoundsByItsSize) {
  const AcDbObjectId across = line({-5, 0, 0}, {10, 0, 0});
  const AcDbObjectId up = line({0, -5, 0}, {0, 10, 0});
  FilletLines(across, {8, 0, 0}, up, {0, 8, 0}, 0.0);
  expectLine(across, {0, 0, 0}, {10, 0, 0});
  expectLine(up, {0, 0, 0}, {0, 10, 0});
  EXPECT_TRUE(entitiesOf<AcDbArc>().empty());
  FilletLines(across, {8, 0, 0}, up, {0, 8, 0}, -2.0);
  expectLine(across, {2, 0, 0}, {10, 0, 0});
  expectOneArc({2, 2, 0}, 2.0, kPi, 1.5 * kPi);
}

// The segment from (0,-5) to (0,10) is picked above the corner: its upper vertex stays and vertex 0 moves to
// the tangent point.
TEST_F(LineCorners, FilletOfALineAndAPolylineSegmentMovesTheSegmentsVertex) {
  const AcDbObjectId across = line({-5, 0, 0}, {10, 0, 0});
  const AcDbObjectId hook = polyline({{0, -5}, {0, 10}, {10, 10}});
  FilletLineAndPolyline(across, {8, 0, 0}, hook, {0, 8, 0}, 2.0);
  expectLine(across, {2, 0, 0}, {10, 0, 0});
  expectOutline(hook, {{0, 2}, {0, 10}, {10, 10}}, {0, 0, 0}, false);
  expectOneArc({2, 2, 0}, 2.0, kPi, 1.5 * kPi);
}

// The closing segment of a square runs from its last vertex (0,10) to vertex 0 (0,0); picked near the last
// vertex, vertex 0 moves, 4 along the segment from the corner at (0,-2) where the line meets its carrier.
TEST_F(LineCorners, ChamferOfALineAndAClosingSegmentMovesVertexZero) {
  const AcDbObjectId below = line({-10, -2, 0}, {-1, -2, 0});
  const AcDbObjectId square = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  ChamferLineAndPolyline(below, {-5, -2, 0}, 1.0, square, {0, 8, 0}, 4.0);
  expectLine(below, {-1, -2, 0}, {-10, -2, 0});
  expectOutline(square, {{0, 2}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0, 0}, true);
}

TEST_F(LineCorners, APickOnAPolylineVertexChangesNothing) {
  const AcDbObjectId across = line({-5, 0, 0}, {10, 0, 0});
  const AcDbObjectId hook = polyline({{0, -5}, {0, 10}, {10, 10}});
  FilletLineAndPolyline(across, {8, 0, 0}, hook, {0, 10, 0}, 2.0);
  expectLine(across, {-5, 0, 0}, {10, 0, 0});
  expectOutline(hook, {{0, -5}, {0, 10}, {10, 10}}, {0, 0, 0}, false);
}

}  // namespace
