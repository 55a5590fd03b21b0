#include "base/CArxDrawTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/ArxText.h"
#include "base/ArxUCS.h"
#include "base/tests/drawing_fixture.h"
#include "db/dictionary.h"
#include "db/group.h"
#include "db/layer.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/text.h"

namespace {

AcArray<double> values(std::initializer_list<double> list) {
  AcArray<double> out;
  for (double v : list) out.append(v);
  return out;
}

CStringArray strings(std::initializer_list<const wchar_t*> list) {
  CStringArray out;
  for (const wchar_t* s : list) out.Add(s);
  return out;
}

class DrawTableTest : public DrawingFixture {
 protected:
  // The worked example: widths 10, 20, 30, heights 8, 8, six cells, caption and note.
  void example(CArxDrawTable& table) {
    table.SetColWidth(values({10, 20, 30}));
    table.SetRowWidth(values({8, 8}));
    CStringArray cells = strings({L"名称", L"规格", L"数量", L"银杏", L"12.5", L"2024"});
    table.SetTableData(cells);
    table.SetCaption(L"苗木表");
    table.SetTrailAnnotate(L"注:单位为米");
  }
  static void expectLine(AcDbObjectId id, AcGePoint2d from, AcGePoint2d to, double width, int color) {
    AcDbObjectPointer<AcDbPolyline> line(id);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->numVerts(), 2u);
    AcGePoint2d a, b;
    line->getPointAt(0, a);
    line->getPointAt(1, b);
    EXPECT_LT(a.distanceTo(from), 1e-9);
    EXPECT_LT(b.distanceTo(to), 1e-9);
    double w = -1;
    EXPECT_EQ(line->getConstantWidth(w), Acad::eOk);
    EXPECT_DOUBLE_EQ(w, width);
    EXPECT_EQ(line->colorIndex(), color);
    EXPECT_EQ(CString(line->layerName().c_str()), CString(L"表格"));
  }
  AcDbObjectIdArray groupIds() {
    AcDbObjectIdArray out;
    AcDbObjectPointer<AcDbDictionary> dict(db_.groupDictionaryId());
    std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
    for (; !it->done(); it->next()) out.append(it->objectId());
    return out;
  }
  static AcGePoint3d textAt(AcDbObjectId id) {
    AcDbObjectPointer<AcDbText> text(id);
    return text ? text->alignmentPoint() : AcGePoint3d(1e99, 1e99, 1e99);
  }
};

TEST_F(DrawTableTest, WorkedExampleDrawsTheGridTextsCaptionAndNote) {
  CArxDrawTable table;
  example(table);
  table.SetLayer(L"表格");
  table.SetTableColor(8);
  table.SetFrameColor(1);
  table.SetTableLW(0.1);
  AcDbObjectId before = db_.clayer();
  AcArray<AcDbObjectId> ids;
  ids.append(AcDbObjectId());
  table.DrawTable(ids);
  ASSERT_EQ(ids.length(), 4 + 3 + 6 + 2);
  EXPECT_EQ(db_.clayer(), before);

  const double xs[] = {0, 10, 30, 60};
  for (int i = 0; i < 4; ++i) expectLine(ids[i], {xs[i], 0}, {xs[i], -16}, i % 3 == 0 ? 0.3 : 0.1, i % 3 == 0 ? 1 : 8);
  const double ys[] = {0, -8, -16};
  for (int j = 0; j < 3; ++j) expectLine(ids[4 + j], {0, ys[j]}, {60, ys[j]}, j == 1 ? 0.1 : 0.3, j == 1 ? 8 : 1);

  const AcGePoint3d centres[] = {{5, -4, 0}, {20, -4, 0}, {45, -4, 0}, {5, -12, 0}, {20, -12, 0}, {45, -12, 0}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_LT(textAt(ids[7 + k]).distanceTo(centres[k]), 1e-9);
    AcDbObjectPointer<AcDbText> text(ids[7 + k]);
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
    EXPECT_EQ(text->verticalMode(), AcDb::kTextVertMid);
    EXPECT_DOUBLE_EQ(text->height(), 5);
    EXPECT_EQ(CString(text->layerName().c_str()), CString(L"表格"));
  }
  EXPECT_LT(textAt(ids[13]).distanceTo({30, 15, 0}), 1e-9);
  EXPECT_LT(textAt(ids[14]).distanceTo({0, -20.5, 0}), 1e-9);
  AcDbObjectPointer<AcDbText> note(ids[14]);
  EXPECT_EQ(note->horizontalMode(), AcDb::kTextLeft);
  EXPECT_DOUBLE_EQ(note->height(), 3);
}

TEST_F(DrawTableTest, GridAndTextsMakeTwoGroupsWithoutCaptionAndNote) {
  CArxDrawTable table;
  example(table);
  AcArray<AcDbObjectId> ids;
  table.DrawTable(ids);
  const AcDbObjectIdArray groups = groupIds();
  ASSERT_EQ(groups.length(), 2);
  AcDbObjectPointer<AcDbGroup> grid(groups[0]), texts(groups[1]);
  EXPECT_EQ(grid->numEntities(), 7u);
  EXPECT_TRUE(grid->has(ids[0]));
  EXPECT_TRUE(grid->has(ids[6]));
  EXPECT_EQ(texts->numEntities(), 6u);
  EXPECT_TRUE(texts->has(ids[7]));
  EXPECT_FALSE(texts->has(ids[13]));
  EXPECT_FALSE(texts->has(ids[14]));
  EXPECT_TRUE(grid->isAnonymous());
}

TEST_F(DrawTableTest, WithoutGroupsNothingIsGrouped) {
  CArxDrawTable table;
  example(table);
  table.SetIsCreateGroup(0);
  AcArray<AcDbObjectId> ids;
  table.DrawTable(ids);
  EXPECT_EQ(ids.length(), 15);
  EXPECT_EQ(groupIds().length(), 0);
}

TEST_F(DrawTableTest, DigitTextsTakeTheNumericStyle) {
  AcDbObjectId words, digits;
  ArxText::Arx_GetTextStyle(L"文字", words);
  ArxText::Arx_GetTextStyle(L"数字", digits);
  CArxDrawTable table;
  example(table);
  table.SetTextStyle(words);
  table.SetNumTextStyle(digits);
  AcArray<AcDbObjectId> ids;
  table.DrawTable(ids);
  EXPECT_EQ(AcDbObjectPointer<AcDbText>(ids[7])->textStyle(), words);
  EXPECT_EQ(AcDbObjectPointer<AcDbText>(ids[11])->textStyle(), words);   // 12.5
  EXPECT_EQ(AcDbObjectPointer<AcDbText>(ids[12])->textStyle(), digits);  // 2024

  CArxDrawTable one;
  example(one);
  one.SetNumTextStyle(digits);
  one.SetTextStyle(words);
  one.DrawTable(ids);
  EXPECT_EQ(AcDbObjectPointer<AcDbText>(ids[12])->textStyle(), words);
}

TEST_F(DrawTableTest, CellsFillRowByRowAndEmptyOnesAreSkipped) {
  CArxDrawTable table;
  table.SetColWidth(values({10, 10}));
  table.SetRowWidth(values({5, 5}));
  CStringArray first = strings({L"a", L"", L"c"});
  CStringArray second = strings({L"d", L"e", L"f"});
  table.SetTableData(first);
  table.SetTableData(second);
  AcArray<AcDbObjectId> ids;
  table.DrawTable(ids);
  ASSERT_EQ(ids.length(), 3 + 3 + 3);
  EXPECT_LT(textAt(ids[6]).distanceTo({5, -2.5, 0}), 1e-9);
  EXPECT_LT(textAt(ids[7]).distanceTo({5, -7.5, 0}), 1e-9);
  EXPECT_LT(textAt(ids[8]).distanceTo({15, -7.5, 0}), 1e-9);
  EXPECT_EQ(CString(AcDbObjectPointer<AcDbText>(ids[8])->textStringConst()), CString(L"d"));

  AcArray<AcDbObjectId> again;
  table.DrawTable(again);
  ASSERT_EQ(again.length(), ids.length());
  EXPECT_NE(again[0], ids[0]);
}

TEST_F(DrawTableTest, NoWidthsOrHeightsDrawZeroLengthFrameLines) {
  CArxDrawTable table;
  table.SetDrawBasePoint({3, 4, 0});
  CStringArray cells = strings({L"x"});
  table.SetTableData(cells);
  AcArray<AcDbObjectId> ids;
  table.DrawTable(ids);
  ASSERT_EQ(ids.length(), 2);
  AcDbObjectPointer<AcDbPolyline> line(ids[0]);
  AcGePoint2d a, b;
  line->getPointAt(0, a);
  line->getPointAt(1, b);
  EXPECT_EQ(a, AcGePoint2d(3, 4));
  EXPECT_EQ(b, AcGePoint2d(3, 4));
}

TEST_F(DrawTableTest, ElevatedBasePointRaisesCellTextsWithTheCaptionAndNote) {
  CArxDrawTable table;
  example(table);
  table.SetDrawBasePoint({100, 50, 7});
  AcArray<AcDbObjectId> ids;
  table.DrawTable(ids);
  ASSERT_EQ(ids.length(), 4 + 3 + 6 + 2);
  for (int k = 7; k < ids.length(); ++k) EXPECT_DOUBLE_EQ(textAt(ids[k]).z, 7) << k;
  EXPECT_LT(textAt(ids[7]).distanceTo({105, 46, 7}), 1e-9);
}

TEST_F(DrawTableTest, NamedRotatedUcsTurnsTheGridAndTheTexts) {
  CStringArray names = strings({L"斜"});
  AcArray<AcGePoint3d> origins;
  origins.append({0, 0, 0});
  ASSERT_EQ(ArxUCS::Arx_setAllCoordinate(names, origins, values({30})), 1);
  AcDbObjectId ucs;
  ASSERT_EQ(ArxUCS::Arx_getCoordinate(L"斜", ucs), 1);
  ASSERT_EQ(db_.setUcsname(ucs), Acad::eOk);
  const double a = 30 * M_PI / 180;
  const AcGeVector3d x(std::cos(a), std::sin(a), 0), y(-std::sin(a), std::cos(a), 0);
  ASSERT_TRUE(acedSetCurrentUCS(AcGeMatrix3d().setCoordSystem({0, 0, 0}, x, y, {0, 0, 1})));
  CArxDrawTable table;
  example(table);
  AcArray<AcDbObjectId> ids;
  table.DrawTable(ids);
  AcDbObjectPointer<AcDbPolyline> last(ids[3]);
  AcGePoint2d top;
  last->getPointAt(0, top);
  EXPECT_LT(top.distanceTo(AcGePoint2d(60 * x.x, 60 * x.y)), 1e-9);
  AcDbObjectPointer<AcDbText> cell(ids[7]);
  EXPECT_NEAR(cell->rotation(), a, 1e-6);
  const AcGePoint3d centre = AcGePoint3d::kOrigin + x * 5 - y * 4;
  EXPECT_LT(cell->alignmentPoint().distanceTo(centre), 1e-9);
}

}  // namespace
