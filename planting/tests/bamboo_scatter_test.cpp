// The bamboo scale and the grove in a circle of radius 10 with a square island, the bamboo a square block:
// whatever the random sequence, every bamboo lies inside the circle and clear of the island, and no two bamboos'
// outlines meet. A generation that plants nothing says so.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "base/tests/script_fixture.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/entname.h"
#include "db/open.h"
#include "db/polyline.h"
#include "planting/BambooCommand.h"
#include "planting/PlantRegion.h"
#include "planting/plant_scatter.h"
#include "testing/temp_folder.h"
#include "win/module.h"

namespace {

// Whether the outlines of two boxes meet (one wholly inside the other does not count): how the square bamboo of
// the test drawing meets another.
bool SquaresMeet(const korvel::Box2d& a, const korvel::Box2d& b) {
  const auto strictlyInside = [](const korvel::Box2d& in, const korvel::Box2d& out) {
    return in.x0 > out.x0 && in.x1 < out.x1 && in.y0 > out.y0 && in.y1 < out.y1;
  };
  return a.meets(b) && !strictlyInside(a, b) && !strictlyInside(b, a);
}

TEST(BambooScale, StandsThreeMetresHighOrKeepsTheUnitsScale) {
  EXPECT_DOUBLE_EQ(BambooScale(1.5, false), 2);
  EXPECT_DOUBLE_EQ(BambooScale(1500, true), 2);
  EXPECT_DOUBLE_EQ(BambooScale(0.0, false), 1) << "a block without height";
  EXPECT_DOUBLE_EQ(BambooScale(std::nullopt, true), 1000) << "a block without extents";
}

class BambooScatter : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    korvelSetInstallFolder(std::wstring(L"" KORVEL_INSTALL_IMAGE));
  }
  // A block "竹" of the user's: a square 1.5 across about its origin, red.
  AcDbObjectId userBlock() {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db_.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"竹");
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    table->close();
    auto* outline = new AcDbPolyline;
    const double c[4][2] = {{-0.75, -0.75}, {0.75, -0.75}, {0.75, 0.75}, {-0.75, 0.75}};
    for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, AcGePoint2d(c[i][0], c[i][1]));
    outline->setClosed(true);
    outline->setColorIndex(1);
    AcDbObjectId entity;
    record->appendAcDbEntity(entity, outline);
    outline->close();
    record->close();
    return id;
  }
};

TEST_F(BambooScatter, GroveInsideTheCircleClearOfTheIslandAndOfItself) {
  const AcDbObjectId block = userBlock();
  const AcDbObjectId boundary = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10));
  auto* island = new AcDbPolyline;
  const double c[4][2] = {{3, 3}, {7, 3}, {7, 7}, {3, 7}};
  for (unsigned i = 0; i < 4; ++i) island->addVertexAt(i, AcGePoint2d(c[i][0], c[i][1]));
  island->setClosed(true);
  AcDbObjectIdArray inner;
  inner.append(add(island));
  ScatterBambooInBoundary(boundary, inner, 100);

  std::vector<korvel::Box2d> boxes;
  ads_name name, next;
  for (int status = acdbEntNext(nullptr, name); status == RTNORM;
       status = acdbEntNext(name, next), name[0] = next[0], name[1] = next[1]) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    AcDbObjectPointer<AcDbBlockReference> bamboo(id, AcDb::kForRead);
    if (!bamboo) continue;
    EXPECT_DOUBLE_EQ(bamboo->scaleFactors().sx, 2) << "a clump 1.5 across stands 3 high";
    EXPECT_EQ(bamboo->colorIndex(), 3);
    const korvel::Box2d box = *EntityBox(*bamboo.object());
    for (double x : {box.x0, box.x1})
      for (double y : {box.y0, box.y1}) EXPECT_LT(std::hypot(x, y), 10) << "inside the circle";
    EXPECT_TRUE(box.x1 < 3 || box.x0 > 7 || box.y1 < 3 || box.y0 > 7) << "clear of the island";
    boxes.push_back(box);
  }
  ASSERT_GT(boxes.size(), 5u);
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(SquaresMeet(boxes[i], boxes[j]));
  // The user's own block keeps its colours.
  AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  AcDbEntityPointer outline(record->entityIds().first(), AcDb::kForRead);
  EXPECT_EQ(outline->colorIndex(), 1);
}

// A generation that plants nothing says so, and why, before the density is asked again: a density too low for
// the region gives it no pass ((18 / 5 + 1) x 0.1 is below 1), and a strip narrower than a bamboo (3 across)
// keeps none of its candidates.
TEST_F(BambooScatter, AGenerationThatPlantsNothingSaysSo) {
  userBlock();
  const AcDbObjectId wide = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 18));
  auto* strip = new AcDbPolyline;
  const double c[4][2] = {{100, 0}, {120, 0}, {120, 1}, {100, 1}};
  for (unsigned i = 0; i < 4; ++i) strip->addVertexAt(i, AcGePoint2d(c[i][0], c[i][1]));
  strip->setClosed(true);
  const AcDbObjectId narrow = add(strip);
  script(L"\n\n");
  ScatterBambooInBoundary(wide, AcDbObjectIdArray(), 10);
  ScatterBambooInBoundary(narrow, AcDbObjectIdArray(), 100);
  EXPECT_NE(output.find(L"\n密度太小, 没有种植竹子, 请加大密度!\n请输入密度<0.10>:"), std::wstring::npos) << output;
  EXPECT_NE(output.find(L"\n区域内放不下竹子, 没有种植竹子!\n请输入密度<1.00>:"), std::wstring::npos) << output;
  ads_name last;
  AcDbObjectId id;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  ASSERT_EQ(acdbGetObjectId(id, last), Acad::eOk);
  EXPECT_EQ(id, narrow) << "no bamboo after the boundaries";
}

// Without the bamboo drawing in the install folder nothing is drawn and no block is defined.
TEST_F(BambooScatter, AMissingBambooDrawingDrawsNothing) {
  const TempFolder empty("korvel-bamboo-missing");
  korvelSetInstallFolder(empty.path().wstring());
  const AcDbObjectId boundary = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10));
  ScatterBambooInBoundary(boundary, AcDbObjectIdArray(), 100);
  ads_name last;
  AcDbObjectId id;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  ASSERT_EQ(acdbGetObjectId(id, last), Acad::eOk);
  EXPECT_EQ(id, boundary) << "nothing after the boundary";
  AcDbObjectId block;
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db_.getBlockTable(table, AcDb::kForRead), Acad::eOk);
  EXPECT_NE(table->getAt(L"竹", block), Acad::eOk);
  table->close();
}

}  // namespace
