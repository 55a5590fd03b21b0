#include <gtest/gtest.h>

#include "base/ArxDistionary.h"
#include "base/ArxEntity.h"
#include "base/tests/drawing_fixture.h"
#include "common/drag_translate.h"
#include "common/drawing_scale.h"
#include "common/point_tests.h"
#include "common/text_styles.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/open.h"
#include "db/textstyle.h"
#include "ed/ucs.h"
#include "ge/circarc2d.h"
#include "ge/linear_ent2d.h"

namespace {

class DrawingHelpers : public DrawingFixture {
 protected:
  int liveEntities() {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId());
    int count = 0;
    for (AcDbObjectId id : space->entityIds()) count += id.isErased() ? 0 : 1;
    return count;
  }
  void storeScaleRecord(resbuf* items) {
    ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", items), 1);
    acutRelRb(items);
  }
};

TEST_F(DrawingHelpers, DrawingScaleDefaultsWithoutTheRecord) {
  int scale = 0, unit = 9;
  EXPECT_EQ(GetDrawingScale(scale, unit), 0);
  EXPECT_EQ(scale, 1000);
  EXPECT_EQ(unit, 0);
}

TEST_F(DrawingHelpers, DrawingScaleReadsTheFirstAndThirdItemsAsPositive) {
  storeScaleRecord(acutBuildList(70, -500, 40, 2.5, 70, -1, 0));
  int scale = 0, unit = 0;
  EXPECT_EQ(GetDrawingScale(scale, unit), 1);
  EXPECT_EQ(scale, 500);
  EXPECT_EQ(unit, 1);
}

TEST_F(DrawingHelpers, DrawingScaleWithOneItemKeepsTheUnitFlag) {
  storeScaleRecord(acutBuildList(40, 2000.0, 0));
  int scale = 0, unit = 7;
  EXPECT_EQ(GetDrawingScale(scale, unit), 1);
  EXPECT_EQ(scale, 2000);
  EXPECT_EQ(unit, 0);
}

TEST_F(DrawingHelpers, ScaleTextHeightIsTheSecondItem) {
  int height = 0;
  EXPECT_EQ(GetScaleTextHeight(height), 0);
  EXPECT_EQ(height, 5);
  storeScaleRecord(acutBuildList(70, 1000, 0));
  EXPECT_EQ(GetScaleTextHeight(height), 0);
  EXPECT_EQ(height, 5);
  storeScaleRecord(acutBuildList(70, 500, 70, 3, 70, 1, 0));
  EXPECT_EQ(GetScaleTextHeight(height), 1);
  EXPECT_EQ(height, 3);
}

TEST_F(DrawingHelpers, MissingStyleIsCreatedWithTheSongFontFileOnce) {
  AcDbObjectId id;
  ASSERT_EQ(GetOrCreateTextStyle(L"标注", id), 1);
  {
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(id);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->fontFile(), L"宋体");
  }
  AcDbObjectId again;
  EXPECT_EQ(GetOrCreateTextStyle(L"标注", again), 1);
  EXPECT_EQ(again, id);
  EXPECT_EQ(GetOrCreateTextStyle(L"a|b", again), 0);
  EXPECT_TRUE(again.isNull());
}

TEST_F(DrawingHelpers, SetupTextStyleCreatesThenSwitchesFonts) {
  ASSERT_EQ(SetupTextStyle(L"表", L"txt.shx", 3.5), 1);
  AcDbObjectId id;
  ASSERT_EQ(GetOrCreateTextStyle(L"表", id), 1);
  {
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(id);
    EXPECT_EQ(style->fontFile(), L"TXT.SHX");
    EXPECT_EQ(style->typeface(), L"");
    EXPECT_DOUBLE_EQ(style->xScale(), 0.8);
    EXPECT_DOUBLE_EQ(style->textSize(), 3.5);
  }
  {
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(id, AcDb::kForWrite);
    style->setXScale(0.6);
  }
  ASSERT_EQ(SetupTextStyle(L"表", L"宋体", 5), 1);
  {
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(id);
    EXPECT_EQ(style->typeface(), L"宋体");
    EXPECT_DOUBLE_EQ(style->textSize(), 5);
    EXPECT_DOUBLE_EQ(style->xScale(), 0.6);
  }
  ASSERT_EQ(SetupTextStyle(L"arial", L"arial_shx", 2), 1);
  ASSERT_EQ(GetOrCreateTextStyle(L"arial", id), 1);
  AcDbObjectPointer<AcDbTextStyleTableRecord> arial(id);
  EXPECT_EQ(arial->typeface(), L"ARIAL_SHX");
}

TEST_F(DrawingHelpers, SetupTextStyleFailsWhenTheStyleCannotBeOpenedForWrite) {
  ASSERT_EQ(SetupTextStyle(L"表", L"txt.shx", 3.5), 1);
  AcDbObjectId id;
  ASSERT_EQ(GetOrCreateTextStyle(L"表", id), 1);
  {
    AcDbObjectPointer<AcDbTextStyleTableRecord> reader(id);
    ASSERT_TRUE(reader);
    EXPECT_EQ(SetupTextStyle(L"表", L"宋体", 5), 0);
  }
  AcDbObjectPointer<AcDbTextStyleTableRecord> style(id);
  EXPECT_EQ(style->fontFile(), L"TXT.SHX");
  EXPECT_DOUBLE_EQ(style->textSize(), 3.5);
}

TEST_F(DrawingHelpers, DragMovesFromTheBasePointToTheCursor) {
  ASSERT_TRUE(acedSetCurrentUCS(AcGeMatrix3d::translation({100, 0, 0})));
  DragBasePoint = AcGePoint3d(1, 2, 0);
  ads_point cursor = {4, 6, 1};
  ads_matrix m;
  EXPECT_EQ(DragTranslateCallback(cursor, m), RTNORM);
  const double expected[4][4] = {{1, 0, 0, 3}, {0, 1, 0, 4}, {0, 0, 1, 1}, {0, 0, 0, 1}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_DOUBLE_EQ(m[r][c], expected[r][c]) << r << "," << c;
  ads_point still = {1, 2, 0};
  DragTranslateCallback(still, m);
  EXPECT_DOUBLE_EQ(m[0][3], 0);
  EXPECT_DOUBLE_EQ(m[1][3], 0);
}

TEST_F(DrawingHelpers, PointInBlockReferenceExtentsIsStrict) {
  AcDbBlockTable* table = nullptr;
  db_.getBlockTable(table, AcDb::kForWrite);
  auto* block = new AcDbBlockTableRecord;
  block->setName(L"树");
  AcDbObjectId blockId;
  table->add(blockId, block);
  table->close();
  auto* line = new AcDbLine({0, 0, 0}, {10, 10, 0});
  block->appendAcDbEntity(line);
  line->close();
  block->close();
  const AcDbObjectId insert = add(new AcDbBlockReference({100, 100, 0}, blockId));
  EXPECT_EQ(IsPointInBlockRefExtents({105, 105, 0}, insert), 1);
  EXPECT_EQ(IsPointInBlockRefExtents({100, 105, 0}, insert), 0);
  EXPECT_EQ(IsPointInBlockRefExtents({120, 105, 0}, insert), 0);
  EXPECT_EQ(IsPointInBlockRefExtents({105, 105, 0}, add(new AcDbLine({0, 0, 0}, {200, 200, 0}))), 0);
}

TEST_F(DrawingHelpers, PointInHatchByItsLoopsLeavingNoOutlineBehind) {
  auto* hatch = new AcDbHatch;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)}) {
    vertices.append(p);
    bulges.append(0.0);
  }
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, vertices, bulges), Acad::eOk);
  AcGeVoidPointerArray edges;
  AcGeIntArray types;
  edges.append(new AcGeCircArc2d(AcGePoint2d(50, 50), 10, 0, 2 * M_PI));
  types.append(AcDbHatch::kCirArc);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, edges, types), Acad::eOk);
  delete static_cast<AcGeCircArc2d*>(edges[0]);
  const AcDbObjectId id = add(hatch);
  const int before = liveEntities();

  struct Case {
    AcGePoint3d point;
    int inside;
  };
  // (59, 59) lies inside the box of the circle loop, outside the circle.
  const Case cases[] = {{{5, 5, 0}, 1}, {{15, 5, 0}, 0}, {{50, 55, 0}, 1}, {{59, 59, 0}, 0}, {{30, 30, 0}, 0}};
  for (const Case& c : cases) EXPECT_EQ(IsPointInHatch(c.point, id), c.inside) << c.point.x << "," << c.point.y;
  EXPECT_EQ(liveEntities(), before);
  EXPECT_EQ(IsPointInHatch({5, 5, 0}, add(new AcDbLine({0, 0, 0}, {1, 1, 0}))), 0);
}

}  // namespace
