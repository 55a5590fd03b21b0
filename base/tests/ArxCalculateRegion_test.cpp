#include <gtest/gtest.h>

#include "base/ArxCalculate.h"
#include "base/tests/drawing_fixture.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/polyline2d.h"

namespace {

using P = AcGePoint3d;
using Points = AcArray<P>;

AcDbPolyline* closedOutline(const Points& corners, bool closed = true) {
  auto* polyline = new AcDbPolyline();
  for (int i = 0; i < corners.length(); ++i)
    polyline->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(corners[i].x, corners[i].y));
  polyline->setClosed(closed);
  return polyline;
}

AcDbPolyline* raised(AcDbPolyline* polyline) {
  polyline->setElevation(10);
  return polyline;
}

const Points kSquare{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
const Points kTriangle{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
// A U open at the top: the midpoints of the first diagonals fall into its notch.
const Points kU{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {7, 10, 0}, {7, 3, 0}, {3, 3, 0}, {3, 10, 0}, {0, 10, 0}};

class RegionPoints : public DrawingFixture {};

// Only x and y are found: the z the caller put in stays.
TEST_F(RegionPoints, InsideAndOutsidePointsOfClosedOutlines) {
  struct Case {
    const char* name;
    AcDbObjectId outline;
    int insideResult;
    P inside;
    int outsideResult;
    P outside;
  };
  const P untouched(-1, -1, 7);
  const Case cases[] = {
      {"triangle", add(closedOutline(kTriangle)), 1, {1, 2, 7}, 1, {1, -22, 7}},
      {"square", add(closedOutline(kSquare)), 1, {5, 5, 7}, 1, {5, -70, 7}},
      {"2D square", add(new AcDb2dPolyline(AcDb::k2dSimplePoly, kSquare, 0.0, true)), 1, {5, 5, 7}, 1, {5, -70, 7}},
      // (5, 5) and (3.5, 5) lie in the notch; (3.5, 1.5) is the first midpoint inside.
      {"U", add(closedOutline(kU)), 1, {3.5, 1.5, 7}, 1, {3.5, -15.75, 7}},
      // The rays run at the outline's own height.
      {"square at elevation 10", add(raised(closedOutline(kSquare))), 1, {5, 5, 7}, 1, {5, -70, 7}},
      {"two vertices", add(closedOutline({{0, 0, 0}, {10, 0, 0}})), 0, untouched, 0, untouched},
      {"line", add(new AcDbLine({0, 0, 0}, {10, 0, 0})), 0, untouched, 0, untouched},
      {"erased", erased(closedOutline(kSquare)), 0, untouched, 0, untouched},
      {"null id", AcDbObjectId::kNull, 0, untouched, 0, untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    P inside = untouched, outside = untouched;
    EXPECT_EQ(ArxCalculate::Arx_GetPointInRegion(c.outline, inside), c.insideResult);
    EXPECT_TRUE(inside.isEqualTo(c.inside, AcGeTol())) << inside.x << "," << inside.y << "," << inside.z;
    EXPECT_EQ(ArxCalculate::Arx_GetPointOutRegion(c.outline, outside), c.outsideResult);
    EXPECT_TRUE(outside.isEqualTo(c.outside, AcGeTol())) << outside.x << "," << outside.y << "," << outside.z;
  }
}

}  // namespace
