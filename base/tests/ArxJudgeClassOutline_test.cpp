#include <gtest/gtest.h>

#include "base/ArxJudgeClass.h"
#include "base/tests/drawing_fixture.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"

namespace {

using Points = AcArray<AcGePoint3d>;

AcDbPolyline* outline(const Points& corners, bool closed, const AcArray<double>& bulges = {}) {
  auto* polyline = new AcDbPolyline();
  for (int i = 0; i < corners.length(); ++i)
    polyline->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(corners[i].x, corners[i].y),
                          i < bulges.length() ? bulges[i] : 0.0);
  polyline->setClosed(closed);
  return polyline;
}

class SameOutline : public DrawingFixture {};

TEST_F(SameOutline, SameCornersInAnyOrderAndDirection) {
  const Points square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const AcDbObjectId closed = add(outline(square, true));
  const AcDbObjectId openAndBack = add(outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, false));
  const AcDbObjectId reversed = add(outline({{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}}, true));
  const AcDbObjectId startsElsewhere = add(outline({{10, 10, 0}, {0, 10, 0}, {0, 0, 0}, {10, 0, 0}}, true));
  const AcDbObjectId withArc = add(outline(square, true, {0, 0.5, 0, 0}));
  const AcDbObjectId old2d = add(new AcDb2dPolyline(AcDb::k2dSimplePoly, square, 0.0, true));
  const AcDbObjectId triangle = add(outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true));
  const AcDbObjectId shifted = add(outline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 11, 0}}, true));
  // Four corners with one visited twice: all of them are the square's, but the square's (10, 10) is not
  // among them.
  const AcDbObjectId repeated = add(outline({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}}, false));
  const AcDbObjectId space = add(new AcDb3dPolyline(AcDb::k3dSimplePoly, square, true));
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {10, 0, 0}));
  const AcDbObjectId gone = erased(outline(square, true));
  struct Case {
    const char* name;
    AcDbObjectId other;
    int expected;
  };
  const Case cases[] = {
      {"itself", closed, 1},
      {"open, back to the start", openAndBack, 1},
      {"reversed", reversed, 1},
      {"starting at another corner", startsElsewhere, 1},
      {"an arc between the same corners", withArc, 1},
      {"2D polyline", old2d, 1},
      {"triangle", triangle, 0},
      {"one corner moved", shifted, 0},
      {"a corner repeated instead of one of the square's", repeated, 0},
      {"3D polyline", space, 0},
      {"line", line, 0},
      {"erased", gone, 0},
      {"null id", AcDbObjectId::kNull, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArxJudgeClass::JudgeIsPLSame(closed, c.other), c.expected) << c.name;
    EXPECT_EQ(ArxJudgeClass::JudgeIsPLSame(c.other, closed), c.expected) << c.name << ", swapped";
  }
}

}  // namespace
