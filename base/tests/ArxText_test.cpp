#include "base/ArxText.h"

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/open.h"
#include "db/textstyle.h"

namespace {

class ArxTextTest : public testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db_); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  AcDbDatabase db_;
};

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
