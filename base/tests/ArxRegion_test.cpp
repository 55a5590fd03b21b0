#include "base/ArxRegion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/tests/drawing_fixture.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/region.h"

namespace {

class CommonRegions : public DrawingFixture {
 protected:
  AcDbObjectId rectangle(double x0, double y0, double x1, double y1) {
    auto* p = new AcDbPolyline;
    p->addVertexAt(0, {x0, y0});
    p->addVertexAt(1, {x1, y0});
    p->addVertexAt(2, {x1, y1});
    p->addVertexAt(3, {x0, y1});
    p->setClosed(true);
    return add(p);
  }
  AcDbObjectId circle(double x, double y, double r) { return add(new AcDbCircle({x, y, 0}, AcGeVector3d::kZAxis, r)); }
  static AcArray<AcDbObjectId> list(std::initializer_list<AcDbObjectId> ids) {
    AcArray<AcDbObjectId> out;
    for (AcDbObjectId id : ids) out.append(id);
    return out;
  }
  static double area(AcDbObjectId id) {
    AcDbObjectPointer<AcDbRegion> region(id);
    double a = -1;
    EXPECT_TRUE(region);
    if (region) {
      EXPECT_EQ(region->getArea(a), Acad::eOk);
    }
    return a;
  }
  int regionCount() {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId());
    int count = 0;
    for (AcDbObjectId id : space->entityIds())
      if (!id.isErased() && AcDbObjectPointer<AcDbRegion>(id)) ++count;
    return count;
  }
  int entityCount() {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId());
    int count = 0;
    for (AcDbObjectId id : space->entityIds()) count += id.isErased() ? 0 : 1;
    return count;
  }
};

TEST_F(CommonRegions, OutlineLessItsHoles) {
  AcDbObjectId outer = rectangle(0, 0, 10, 10);
  AcDbObjectId holes[] = {rectangle(1, 1, 3, 3), circle(7, 7, 1)};
  const int before = entityCount();
  const AcDbObjectId id = ArxRegion::Arx_CreateCommonRegion(list({outer, holes[0], holes[1]}));
  ASSERT_FALSE(id.isNull());
  EXPECT_NEAR(area(id), 100 - 4 - M_PI, 1e-9);
  AcDbObjectPointer<AcDbRegion> region(id);
  EXPECT_EQ(region->planarRegion().loops().size(), 3u);
  EXPECT_EQ(entityCount(), before + 1);
  AcDbObjectPointer<AcDbPolyline> kept(outer);
  EXPECT_TRUE(kept);

  const AcDbObjectId same = ArxRegion::Arx_CreateCommonRegion(outer, list({holes[0], holes[1]}));
  EXPECT_NEAR(area(same), 100 - 4 - M_PI, 1e-9);
}

TEST_F(CommonRegions, NothingToMakeGivesTheNullId) {
  const AcDbObjectId a = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId b = add(new AcDbLine({1, 0, 0}, {1, 1, 0}));
  const int before = entityCount();
  EXPECT_TRUE(ArxRegion::Arx_CreateCommonRegion(AcArray<AcDbObjectId>()).isNull());
  EXPECT_TRUE(ArxRegion::Arx_CreateCommonRegion(list({a, b})).isNull());
  EXPECT_TRUE(ArxRegion::Arx_CreateCommonRegion(list({AcDbObjectId()})).isNull());
  EXPECT_EQ(entityCount(), before);
}

TEST_F(CommonRegions, RegionCutToAClosedCurve) {
  const AcDbObjectId whole = ArxRegion::Arx_CreateCommonRegion(list({rectangle(0, 0, 10, 4)}));
  ASSERT_FALSE(whole.isNull());
  const AcDbObjectId half = ArxRegion::Arx_CreateCommonRegion(whole, rectangle(5, -1, 20, 5));
  ASSERT_FALSE(half.isNull());
  EXPECT_NEAR(area(half), 20, 1e-9);
  EXPECT_NEAR(area(whole), 40, 1e-9);

  const int before = regionCount();
  EXPECT_TRUE(ArxRegion::Arx_CreateCommonRegion(whole, add(new AcDbLine({0, 0, 0}, {5, 5, 0}))).isNull());
  EXPECT_TRUE(ArxRegion::Arx_CreateCommonRegion(rectangle(0, 0, 1, 1), rectangle(0, 0, 1, 1)).isNull());
  EXPECT_EQ(regionCount(), before);
}

TEST_F(CommonRegions, OverlapOfTwoGroupsLessAThird) {
  const AcArray<AcDbObjectId> first = list({rectangle(0, 0, 4, 4), rectangle(4, 0, 8, 4)});
  const AcArray<AcDbObjectId> second = list({rectangle(2, 2, 6, 6)});
  const int before = regionCount();
  EXPECT_TRUE(ArxRegion::Arx_CreateCommonRegion(first, AcArray<AcDbObjectId>(), second).isNull());
  EXPECT_EQ(regionCount(), before);

  const AcDbObjectId overlap = ArxRegion::Arx_CreateCommonRegion(first, second, AcArray<AcDbObjectId>());
  EXPECT_NEAR(area(overlap), 8, 1e-9);
  const AcDbObjectId less = ArxRegion::Arx_CreateCommonRegion(first, second, list({circle(4, 3, 0.5)}));
  EXPECT_NEAR(area(less), 8 - M_PI / 4, 1e-9);
  EXPECT_EQ(regionCount(), before + 2);
}

}  // namespace
