#include "base/ArxText.h"

#include <gtest/gtest.h>

#include "base/ArxLayer.h"
#include "db/attribute.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/mtext.h"
#include "db/open.h"
#include "db/text.h"
#include "db/textmetric.h"
#include "db/textstyle.h"
#include "gi/text_style.h"

namespace {

class ArxTextTest : public testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db_); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  // Entities of model space that are not erased.
  int liveEntities() {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId());
    int count = 0;
    for (AcDbObjectId id : space->entityIds()) count += id.isErased() ? 0 : 1;
    return count;
  }
  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }
  AcDbDatabase db_;
};

struct JustifyCase {
  int code;
  AcDb::TextHorzMode horizontal;
  AcDb::TextVertMode vertical;
  // The box of "AB" (height 10, width factor 0.7: 8.4 wide) placed at (100, 50).
  double minX, minY;
};

TEST_F(ArxTextTest, JustifyCodesSetTheModesAndPlaceTheBoxAtThePosition) {
  const JustifyCase cases[] = {
      {1, AcDb::kTextLeft, AcDb::kTextVertMid, 100, 45},     {2, AcDb::kTextCenter, AcDb::kTextVertMid, 95.8, 45},
      {3, AcDb::kTextRight, AcDb::kTextVertMid, 91.6, 45},   {4, AcDb::kTextCenter, AcDb::kTextBottom, 95.8, 50},
      {5, AcDb::kTextCenter, AcDb::kTextTop, 95.8, 40},      {6, AcDb::kTextRight, AcDb::kTextBottom, 91.6, 50},
      {7, AcDb::kTextLeft, AcDb::kTextBottom, 100, 50},      {0, AcDb::kTextLeft, AcDb::kTextVertMid, 100, 45},
      {8, AcDb::kTextLeft, AcDb::kTextVertMid, 100, 45},     {-1, AcDb::kTextLeft, AcDb::kTextVertMid, 100, 45},
  };
  for (const JustifyCase& c : cases) {
    SCOPED_TRACE(c.code);
    AcDbObjectId id;
    ASSERT_EQ(ArxText::Arx_CreateText({100, 50, 0}, L"AB", 10, 0, c.code, 3, id), 1);
    AcDbObjectPointer<AcDbText> text(id);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->horizontalMode(), c.horizontal);
    EXPECT_EQ(text->verticalMode(), c.vertical);
    EXPECT_EQ(text->alignmentPoint(), AcGePoint3d(100, 50, 0));
    EXPECT_DOUBLE_EQ(text->widthFactor(), 0.7);
    EXPECT_DOUBLE_EQ(text->height(), 10);
    EXPECT_EQ(text->colorIndex(), 3);
    AcDbExtents box;
    ASSERT_EQ(text->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.minPoint().x, c.minX, 1e-9);
    EXPECT_NEAR(box.minPoint().y, c.minY, 1e-9);
    EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 8.4, 1e-9);
  }
}

TEST_F(ArxTextTest, TextTakesTheGivenStyleRotationAndTheCurrentLayer) {
  AcDbObjectId style;
  ASSERT_EQ(ArxText::Arx_GetTextStyle(L"表格", style), 1);
  ArxLayer::Arx_setLayer(L"文字");
  AcDbObjectId id;
  ASSERT_EQ(ArxText::Arx_CreateText({0, 0, 0}, L"名称", 5, 0.5, 2, 7, style, id), 1);
  AcDbObjectPointer<AcDbText> text(id);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->textStyle(), style);
  EXPECT_DOUBLE_EQ(text->rotation(), 0.5);
  EXPECT_EQ(CString(text->layerName().c_str()), CString(L"文字"));
  EXPECT_EQ(CString(text->textStringConst()), CString(L"名称"));

  AcDbObjectId plain;
  ASSERT_EQ(ArxText::Arx_CreateText({0, 0, 0}, L"x", 5, 0, 1, 7, plain), 1);
  AcDbObjectPointer<AcDbText> other(plain);
  EXPECT_EQ(other->textStyle(), db_.textstyle());
}

TEST_F(ArxTextTest, NoWorkingDrawingCreatesNothing) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  AcDbObjectId id = db_.modelSpaceId();
  EXPECT_EQ(ArxText::Arx_CreateText({0, 0, 0}, L"x", 5, 0, 1, 7, id), 0);
  EXPECT_TRUE(id.isNull());
  EXPECT_DOUBLE_EQ(ArxText::Arx_GetTextLength(L"abc"), 10.0);
}

TEST_F(ArxTextTest, TextLengthIsTheExtentOfANewTextAndLeavesNothingBehind) {
  int before = liveEntities();
  AcDbText fresh;
  EXPECT_DOUBLE_EQ(ArxText::Arx_GetTextLength(L"绿化abc"),
                   acdbTextWidth(L"绿化abc", fresh.height(), fresh.widthFactor()));
  EXPECT_EQ(liveEntities(), before);
}

TEST_F(ArxTextTest, HeightChangesTextsAttributesAndParagraphsOnly) {
  AcDbObjectId text = add(new AcDbText({0, 0, 0}, L"a", AcDbObjectId(), 2.5));
  auto* attribute = new AcDbAttribute;
  attribute->setHeight(2.5);
  AcDbObjectId attr = add(attribute);
  AcDbObjectId para = add(new AcDbMText);
  AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  EXPECT_EQ(ArxText::Arx_ChangeTextHeight(text, 7), 1);
  EXPECT_EQ(ArxText::Arx_ChangeTextHeight(attr, 7), 1);
  EXPECT_EQ(ArxText::Arx_ChangeTextHeight(para, 7), 1);
  EXPECT_EQ(ArxText::Arx_ChangeTextHeight(line, 7), 0);
  EXPECT_EQ(ArxText::Arx_ChangeTextHeight(AcDbObjectId(), 7), 0);
  EXPECT_DOUBLE_EQ(AcDbObjectPointer<AcDbText>(text)->height(), 7);
  EXPECT_DOUBLE_EQ(AcDbObjectPointer<AcDbAttribute>(attr)->height(), 7);
  EXPECT_DOUBLE_EQ(AcDbObjectPointer<AcDbMText>(para)->textHeight(), 7);
}

TEST_F(ArxTextTest, DisplayStyleIsFilledFromTheStyleRecord) {
  AcDbObjectId id;
  ASSERT_EQ(ArxText::Arx_GetTextStyle(L"shx", id), 1);
  {
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(id, AcDb::kForWrite);
    style->setFileName(L"romans.shx");
    style->setBigFontFileName(L"hztxt.shx");
    style->setXScale(0.8);
    style->setObliquingAngle(0.25);
  }
  AcGiTextStyle display;
  ASSERT_EQ(ArxText::Arx_getTextStyleFromId(display, id), 1);
  EXPECT_EQ(display.fileName(), L"romans.shx");
  EXPECT_EQ(display.bigFontFileName(), L"hztxt.shx");
  EXPECT_DOUBLE_EQ(display.textSize(), 4);
  EXPECT_DOUBLE_EQ(display.xScale(), 0.8);
  EXPECT_DOUBLE_EQ(display.obliquingAngle(), 0.25);
  EXPECT_TRUE(display.isLoaded());

  AcGiTextStyle untouched;
  EXPECT_EQ(ArxText::Arx_getTextStyleFromId(untouched, db_.modelSpaceId()), 0);
  EXPECT_EQ(ArxText::Arx_getTextStyleFromId(untouched, AcDbObjectId()), 0);
  EXPECT_FALSE(untouched.isLoaded());
}

TEST_F(ArxTextTest, MissingStyleIsAddedOnceWithSongTypefaceAndSize4) {
  CStringArray before;
  ArxText::Arx_GetCTextStyleNameArr(before);
  AcDbObjectId id;
  ASSERT_EQ(ArxText::Arx_GetTextStyle(L"表格文字", id), 1);
  ASSERT_FALSE(id.isNull());
  {
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(id);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->typeface(), L"宋体");
    EXPECT_EQ(style->textSize(), 4);
  }
  AcDbObjectId again;
  EXPECT_EQ(ArxText::Arx_GetTextStyle(L"表格文字", again), 1);
  EXPECT_EQ(again, id);
  CStringArray after;
  ArxText::Arx_GetCTextStyleNameArr(after);
  ASSERT_EQ(after.GetSize(), before.GetSize() + 1);
  EXPECT_EQ(after[after.GetSize() - 1], CString(L"表格文字"));
}

TEST_F(ArxTextTest, RefusedNameGivesTheNullId) {
  AcDbObjectId id;
  EXPECT_EQ(ArxText::Arx_GetTextStyle(L"a|b", id), 0);
  EXPECT_TRUE(id.isNull());
}

TEST_F(ArxTextTest, FontNameIsTheTypefaceElseTheFontFiles) {
  AcDbObjectId id;
  ASSERT_EQ(ArxText::Arx_GetTextStyle(L"宋", id), 1);
  CString font;
  EXPECT_EQ(ArxText::Arx_GetTextStyleFontName(L"宋", font), 1);
  EXPECT_EQ(font, CString(L"宋体"));

  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db_.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
  auto* files = new AcDbTextStyleTableRecord;
  files->setName(L"files");
  files->setFileName(L"");
  files->setBigFontFileName(L"hztxt.shx");
  auto* none = new AcDbTextStyleTableRecord;
  none->setName(L"none");
  none->setFileName(L"");
  ASSERT_EQ(table->add(files), Acad::eOk);
  ASSERT_EQ(table->add(none), Acad::eOk);
  files->close();
  none->close();
  table->close();

  EXPECT_EQ(ArxText::Arx_GetTextStyleFontName(L"files", font), 1);
  EXPECT_EQ(font, CString(L"hztxt.shx"));
  EXPECT_EQ(ArxText::Arx_GetTextStyleFontName(L"none", font), 0);
  EXPECT_EQ(font, CString(L""));
  EXPECT_EQ(ArxText::Arx_GetTextStyleFontName(L"missing", font), 1);
  EXPECT_EQ(font, CString(L"txt.shx"));
}

TEST_F(ArxTextTest, StyleNamesInTableOrder) {
  CStringArray names;
  names.Add(L"stale");
  ArxText::Arx_GetCTextStyleNameArr(names);
  ASSERT_GE(names.GetSize(), 1);
  EXPECT_EQ(names[0].CompareNoCase(L"Standard"), 0);
}

}  // namespace
