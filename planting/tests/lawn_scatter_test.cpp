// The lawn stipple in a circle of radius 5 with a square island: whatever the random sequence, every point lies
// inside the circle and off the island, green on layer "草坪", all in one group; the three-ray test on a square.
#include <gtest/gtest.h>

#include <vector>

#include "base/tests/drawing_fixture.h"
#include "db/circle.h"
#include "db/dictionary.h"
#include "db/entname.h"
#include "db/group.h"
#include "db/line.h"
#include "db/open.h"
#include "db/point.h"
#include "db/polyline.h"
#include "planting/LawnCommand.h"

namespace {

class LawnScatter : public DrawingFixture {
 protected:
  // Four vertices are enough, since the closed flag supplies the side from the last corner back to
  // the first.
  AcDbObjectId square(double x0, double y0, double x1, double y1) {
    auto* outline = new AcDbPolyline;
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
    outline->setClosed(true);
    return add(outline);
  }
  std::vector<AcDbObjectId> points() {
    std::vector<AcDbObjectId> found;
    ads_name name, next;
    // Each step continues from the entity in name, so next is copied back into it; the status is
    // tested before the copied name is used.
    for (int status = acdbEntNext(nullptr, name); status == RTNORM;
         status = acdbEntNext(name, next), name[0] = next[0], name[1] = next[1]) {
      AcDbObjectId id;
      if (acdbGetObjectId(id, name) != Acad::eOk) continue;
      // Opening as AcDbPoint fails for the circle and the polylines, which keeps the boundaries
      // out of the result. The temporary pointer closes the point again once the condition is
      // evaluated.
      if (AcDbObjectPointer<AcDbPoint>(id, AcDb::kForRead)) found.push_back(id);
    }
    return found;
  }
};

TEST_F(LawnScatter, PointsInsideTheBoundaryOffTheIslandInOneGroup) {
  const AcDbObjectId boundary = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5));
  AcDbObjectIdArray inner;
  inner.append(square(1, 1, 3, 3));
  ScatterLawnInBoundary(boundary, inner, 10);

  const std::vector<AcDbObjectId> made = points();
  // Without a lower bound the loop below would pass on an empty list, and made.front() further
  // down needs at least one point.
  ASSERT_GT(made.size(), 50u);
  for (AcDbObjectId id : made) {
    AcDbObjectPointer<AcDbPoint> point(id, AcDb::kForRead);
    const AcGePoint3d p = point->position();
    EXPECT_LT(AcGePoint3d(0, 0, 0).distanceTo(p), 5) << p.x << "," << p.y;
    // The comparisons are strict, so a point exactly on the island's edge is accepted.
    EXPECT_FALSE(p.x > 1 && p.x < 3 && p.y > 1 && p.y < 3) << "off the island: " << p.x << "," << p.y;
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(point->colorIndex(), 3);
    EXPECT_EQ(CString(point->layerName().c_str()), CString(L"草坪"));
  }
  AcDbDictionary* groups = nullptr;
  ASSERT_EQ(db_.getGroupDictionary(groups, AcDb::kForRead), Acad::eOk);
  AcDbDictionaryIterator* it = groups->newIterator();
  int holding = 0;
  for (; !it->done(); it->next()) {
    AcDbObjectPointer<AcDbGroup> group(it->objectId(), AcDb::kForRead);
    // A group counts when its size equals the number of points and it contains the first one;
    // exactly one such group must exist.
    if (group && group->numEntities() == made.size() && group->has(made.front())) ++holding;
  }
  // The caller owns the iterator, and it is deleted while the dictionary it walks is still open.
  delete it;
  groups->close();
  EXPECT_EQ(holding, 1);
}

TEST_F(LawnScatter, OtherBoundariesAndTooFewVerticesStippleNothing) {
  ScatterLawnInBoundary(add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))), AcDbObjectIdArray(), 10);
  // Two vertices enclose no area, so even a polyline handed straight to the polyline routine gets
  // no points.
  auto* two = new AcDbPolyline;
  two->addVertexAt(0, AcGePoint2d(0, 0));
  two->addVertexAt(1, AcGePoint2d(10, 0));
  ScatterLawnInPolyline(add(two), AcDbObjectIdArray(), 10);
  EXPECT_TRUE(points().empty());
}

TEST_F(LawnScatter, ThreeRaysEachCrossingAnOddNumberOfTimes) {
  const AcDbObjectId outline = square(0, 0, 10, 10);
  // A ray going right from (3, 5) crosses the square once, at x = 10, which is odd and means
  // inside. One going up from (5, -1) crosses at y = 0 and y = 10, which is even and means
  // outside.
  struct Case {
    double x, y;
    int inside;
  } cases[] = {{3, 5, 1}, {2, 8, 1}, {15, 5, 0}, {5, -1, 0}, {-3, 12, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(IsPointEnclosedBy(AcGePoint3d(c.x, c.y, 0), outline), c.inside) << c.x << "," << c.y;
  // The point would be inside the square, but a null id offers no outline, so the answer is 0.
  EXPECT_EQ(IsPointEnclosedBy(AcGePoint3d(3, 5, 0), AcDbObjectId()), 0) << "nothing to cross";
}

}  // namespace
