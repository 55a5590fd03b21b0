// A flower bed in a circle of radius 10 with a square island: whatever the random sequence, every flower lies
// inside the circle and clear of the island, no two flowers' outlines cross, radii keep to their range and the
// colours come in the listed order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/tests/drawing_fixture.h"
#include "db/circle.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "planting/FlowerCommand.h"
#include "planting/plant_scatter.h"

namespace {

class FlowerScatter : public DrawingFixture {
 protected:
  AcDbObjectId square(double x0, double y0, double x1, double y1) {
    auto* outline = new AcDbPolyline;
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
    outline->setClosed(true);
    return add(outline);
  }
  // The circles of the drawing other than the boundary, as (centre, radius, colour, layer).
  struct Made {
    AcGePoint3d c;
    double r;
    int colour;
    CString layer;
  };
  std::vector<Made> flowers(AcDbObjectId boundary) {
    std::vector<Made> found;
    ads_name name, next;
    for (int status = acdbEntNext(nullptr, name); status == RTNORM; status = acdbEntNext(name, next), name[0] = next[0], name[1] = next[1]) {
      AcDbObjectId id;
      if (acdbGetObjectId(id, name) != Acad::eOk || id == boundary) continue;
      AcDbObjectPointer<AcDbCircle> circle(id, AcDb::kForRead);
      if (circle) found.push_back({circle->center(), circle->radius(), circle->colorIndex(), circle->layerName().c_str()});
    }
    return found;
  }
};

TEST_F(FlowerScatter, FlowersStayInsideClearOfIslandsAndOfEachOther) {
  const AcDbObjectId boundary = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10));
  const AcDbObjectId island = square(2, 2, 6, 6);
  AcDbObjectIdArray inner;
  inner.append(island);
  AcGeIntArray colours;
  colours.append(7);
  colours.append(1);
  ScatterFlowersInBoundary(boundary, inner, 100, colours);

  const std::vector<Made> made = flowers(boundary);
  ASSERT_GT(made.size(), 20u);
  for (size_t i = 0; i < made.size(); ++i) {
    const AcGePoint3d c = made[i].c;
    const double r = made[i].r;
    EXPECT_GE(r, 0.05);
    EXPECT_LE(r, 0.6);
    EXPECT_LT(AcGePoint3d(0, 0, 0).distanceTo(c) + r, 10) << "inside the boundary";
    const bool clearOfIsland = c.x + r < 2 || c.x - r > 6 || c.y + r < 2 || c.y - r > 6 ||
                               (c.x - r > 2 && c.x + r < 6 && c.y - r > 2 && c.y + r < 6);
    EXPECT_TRUE(clearOfIsland && !(c.x > 2 && c.x < 6 && c.y > 2 && c.y < 6)) << "off the island";
    EXPECT_EQ(made[i].layer, CString(L"花"));
    const int colour = made[i].colour;
    EXPECT_TRUE(colour == 7 || colour == 1);
    for (size_t j = i + 1; j < made.size(); ++j)
      EXPECT_FALSE(CircleOutlinesMeet(AcGePoint2d(c.x, c.y), r,
                                      AcGePoint2d(made[j].c.x, made[j].c.y), made[j].r));
  }
  EXPECT_EQ(made.front().colour, 7);
}

TEST_F(FlowerScatter, OtherBoundariesPlantNothing) {
  AcDbObjectIdArray inner;
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  ScatterFlowersInBoundary(add(line), inner, 100, AcGeIntArray());
  EXPECT_TRUE(flowers(AcDbObjectId()).empty());
}

}  // namespace
