#include "base/ArxEntity.h"

#include <gtest/gtest.h>

#include "base/ArxSystemVar.h"
#include "base/CArxBlock.h"
#include "db/blockref.h"
#include "db/database.h"
#include "db/line.h"
#include "db/point.h"
#include "db/entname.h"
#include "db/sortents.h"
#include "ed/selset.h"
#include "win/module.h"

namespace {

struct Entities : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId addPoint(const AcGePoint3d& at) {
    auto* point = new AcDbPoint(at);
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(point, id), Acad::eOk);
    point->close();
    return id;
  }
  AcDbObjectId erasedPoint() {
    AcDbObjectId id = addPoint({0, 0, 0});
    EXPECT_EQ(ArxEntity::Arx_EraseEntity(id), 1);
    return id;
  }
};

TEST_F(Entities, AppendingAnEntityAlreadyInADrawingGivesStatus93) {
  AcDbObjectId first = addPoint({1, 2, 0});
  EXPECT_FALSE(first.isNull());
  AcDbEntityPointer again(first, AcDb::kForWrite);
  AcDbObjectId id = first;
  EXPECT_EQ(ArxEntity::Arx_addToModelSpace(again.object(), id), static_cast<Acad::ErrorStatus>(93));
  EXPECT_TRUE(id.isNull());
}

TEST_F(Entities, ErasedAndNullIdsFailEveryOperation) {
  const AcDbObjectId ids[] = {AcDbObjectId(), erasedPoint(), db.layerZero()};
  for (AcDbObjectId id : ids) {
    EXPECT_EQ(ArxEntity::Arx_EraseEntity(id), 0);
    EXPECT_EQ(ArxEntity::Arx_ChangeEntColor(id, 1), 0);
    double scale = 5;
    EXPECT_EQ(ArxEntity::Arx_GetEntLinetypeScale(id, scale), 0);
    EXPECT_EQ(scale, 1.0);
    CString layer = L"kept";
    EXPECT_EQ(ArxEntity::Arx_GetEntLayer(id, layer), 0);
    EXPECT_EQ(layer, CString(L"kept"));
    AcDbObjectId copy = db.layerZero();
    EXPECT_EQ(ArxEntity::Arx_CopyEntity(id, copy), 0);
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(ArxEntity::Arx_MoveEntToTop(id), 0);
  }
}

TEST_F(Entities, ColoursLayersAndLinetypes) {
  AcDbObjectId id = addPoint({0, 0, 0});
  struct Case {
    int index;
    int result;
  };
  for (Case c : {Case{256, 1}, Case{0, 1}, Case{7, 1}, Case{300, 0}}) {
    EXPECT_EQ(ArxEntity::Arx_ChangeEntColor(id, c.index), c.result) << c.index;
    if (c.result) {
      AcDbEntityPointer ent(id);
      EXPECT_EQ(ent->colorIndex(), c.index);
    }
  }
  EXPECT_EQ(ArxEntity::Arx_ChangeEntLayer(id, CString(L"道路")), 1);
  CString layer;
  EXPECT_EQ(ArxEntity::Arx_GetEntLayer(id, layer), 1);
  EXPECT_EQ(layer, CString(L"道路"));
  // A null layer leaves the entity where it was, yet the setter's refusal is not reported.
  EXPECT_EQ(ArxEntity::Arx_SetEntLayer(id, AcDbObjectId()), 1);
  EXPECT_EQ(ArxEntity::Arx_ChangeEntLayer(id, AcDbObjectId()), 0);
  ArxEntity::Arx_GetEntLayer(id, layer);
  EXPECT_EQ(layer, CString(L"道路"));

  EXPECT_EQ(ArxEntity::Arx_SetEntPara(id, 3, L"NOSUCHTYPE", AcDb::kLnWt050), 1);
  int color = 0, weight = 0;
  CString linetype;
  EXPECT_EQ(ArxEntity::Arx_GetEntPara(id, color, linetype, weight), 1);
  EXPECT_EQ(color, 3);
  EXPECT_EQ(linetype, CString(L"ByLayer"));
  EXPECT_EQ(weight, AcDb::kLnWt050);
  EXPECT_EQ(ArxEntity::Arx_JudgeExistLineType(L"continuous"), 1);
  EXPECT_EQ(ArxEntity::Arx_JudgeExistLineType(L"NOSUCHTYPE"), 0);
  CStringArray names;
  ArxEntity::Arx_GetCLTNameArr(names);
  EXPECT_EQ(names.GetSize(), 3);
}

TEST_F(Entities, CopiesVisibilityHandlesAndExtents) {
  AcDbObjectId id = addPoint({5, 1, 3});
  AcDbObjectId copy;
  ASSERT_EQ(ArxEntity::Arx_CopyTranslation(id, AcGeVector3d(-3, 3, 0), copy), 1);
  AcGePoint3d low(9, 9, 9), high(9, 9, 9);
  ASSERT_EQ(ArxEntity::Arx_GetEntityExtent(copy, low, high), 1);
  EXPECT_TRUE(low.isEqualTo(AcGePoint3d(2, 4, 0)));
  EXPECT_TRUE(high.isEqualTo(AcGePoint3d(2, 4, 0)));

  EXPECT_EQ(ArxEntity::Arx_setVisibility(id, false), 1);
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(id), 0);
  EXPECT_EQ(ArxEntity::Arx_SetPropertiesFrom(id, copy), 1);
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityIsVisibility(copy), 0);

  CString handle;
  EXPECT_EQ(ArxEntity::Arx_GetHandleFromId(copy, handle), 1);
  AcDbEntityPointer ent(copy);
  ACHAR text[17] = {};
  ent->handle().getIntoAsciiBuffer(text);
  EXPECT_EQ(handle, CString(text));
}

// A grid of 320 level lines over 320 upright ones, each set a block's reference: 102,400 crossings, more pairs
// of pieces than one search may meet. Whether they meet, and where first, is still told; all their points
// are not, so none are given.
TEST_F(Entities, ReferencesMeetingInMorePointsThanASearchFindsAreToldToMeet) {
  constexpr int kLines = 320;
  const auto reference = [](const wchar_t* name, AcGePoint3d from, AcGePoint3d to, const AcGeVector3d& step) {
    AcArray<AcDbObjectId> lines;
    for (int k = 0; k < kLines; ++k) {
      auto* line = new AcDbLine(from + step * k, to + step * k);
      AcDbObjectId id;
      EXPECT_EQ(ArxEntity::Arx_addToModelSpace(line, id), Acad::eOk);
      line->close();
      lines.append(id);
    }
    const AcDbObjectId block = CArxBlock::Arx_MakeBlock(name, lines);
    for (const AcDbObjectId& id : lines) ArxEntity::Arx_EraseEntity(id);
    auto* inserted = new AcDbBlockReference(AcGePoint3d::kOrigin, block);
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(inserted, id), Acad::eOk);
    inserted->close();
    return id;
  };
  const AcDbObjectId rows = reference(L"ROWS", {-1, 0, 0}, {kLines, 0, 0}, AcGeVector3d::kYAxis);
  const AcDbObjectId columns = reference(L"COLUMNS", {0, -1, 0}, {0, kLines, 0}, AcGeVector3d::kXAxis);
  EXPECT_EQ(ArxEntity::Arx_JudgeintersectPtOfent(rows, columns, 0), 1);
  EXPECT_EQ(ArxEntity::Arx_JudgeEntityisIntersect(rows, columns), 1);
  AcGePoint3d first(9, 9, 9);
  EXPECT_EQ(ArxEntity::Arx_GetintersectPtOfent(rows, columns, first, 0), 1);
  EXPECT_TRUE(first.isEqualTo(AcGePoint3d(0, 0, 0)));
  AcArray<AcGePoint3d> points;
  EXPECT_EQ(ArxEntity::Arx_GetintersectPtOfent(rows, columns, points, 0), 0);
  EXPECT_TRUE(points.isEmpty());
}

TEST_F(Entities, DrawOrderMakesTheTableAndRestoresSortents) {
  AcDbObjectId a = addPoint({0, 0, 0});
  AcDbObjectId b = addPoint({1, 0, 0});
  ASSERT_EQ(ArxSystemVar::Arx_setSysVar(L"SORTENTS", 0), 1);
  ASSERT_EQ(ArxEntity::Arx_MoveEntToBottom(b), 1);
  int sortents = -1;
  ArxSystemVar::Arx_getSysVar(L"SORTENTS", sortents);
  EXPECT_EQ(sortents, 0);

  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId());
  AcDbObjectPointer<AcDbDictionary> dict(space->extensionDictionary());
  ASSERT_TRUE(dict);
  AcDbObjectId tableId;
  ASSERT_EQ(dict->getAt(L"ACAD_SORTENTS", tableId), Acad::eOk);
  AcDbObjectPointer<AcDbSortentsTable> table(tableId);
  AcDbObjectIdArray order;
  table->getFullDrawOrder(order);
  ASSERT_GE(order.length(), 2);
  EXPECT_EQ(order[0], b);
  EXPECT_EQ(order[1], a);
}

// A list moved at once ends as if its entities were moved one by one in list order: to the bottom the last
// ends lowest, to the top the last ends highest; erased and repeated ids change nothing more.
TEST_F(Entities, ListDrawOrderMovesMatchOneByOneMoves) {
  AcArray<AcDbObjectId> p;
  for (int k = 0; k < 5; ++k) p.append(addPoint({static_cast<double>(k), 0, 0}));
  AcDbObjectId gone = addPoint({9, 0, 0});
  ArxEntity::Arx_EraseEntity(gone);
  auto order = [&] {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId());
    AcDbObjectPointer<AcDbDictionary> dict(space->extensionDictionary());
    AcDbObjectId tableId;
    dict->getAt(L"ACAD_SORTENTS", tableId);
    AcDbObjectPointer<AcDbSortentsTable> table(tableId);
    AcDbObjectIdArray ids;
    table->getFullDrawOrder(ids);
    return ids;
  };
  ArxEntity::Arx_MoveEntToBottom_2(AcArray<AcDbObjectId>{p[1], gone, p[3], p[1], p[4]});
  EXPECT_EQ(order(), (AcDbObjectIdArray{p[4], p[1], p[3], p[0], p[2]}));
  ArxEntity::Arx_MoveEntToTop_2(AcArray<AcDbObjectId>{p[4], p[0], p[4]});
  EXPECT_EQ(order(), (AcDbObjectIdArray{p[1], p[3], p[2], p[0], p[4]}));
}

TEST_F(Entities, MissingLinetypesAreLoadedFromTheSupportFiles) {
  korvelSetInstallFolder(L"" KORVEL_INSTALL_IMAGE);
  AcDbObjectId id = addPoint({0, 0, 0});
  EXPECT_EQ(ArxEntity::Arx_JudgeExistLineType(L"HIDDEN"), 0);
  EXPECT_EQ(ArxEntity::Arx_ChangeEntLineType(id, L"HIDDEN"), 1);
  CString linetype;
  ArxEntity::Arx_GetEntLineType(id, linetype);
  EXPECT_EQ(linetype.CompareNoCase(L"HIDDEN"), 0);
  EXPECT_EQ(ArxEntity::Arx_ChangeEntLineType(id, L"NOSUCHTYPE"), 0);
  ArxEntity::Arx_GetEntLineType(id, linetype);
  EXPECT_EQ(linetype.CompareNoCase(L"HIDDEN"), 0);
  AcDbObjectId record;
  ASSERT_EQ(ArxEntity::Arx_GetLineType(L"hidden", record), 1);
  AcDbObjectPointer<AcDbLinetypeTableRecord> loaded(record);
  EXPECT_GT(loaded->numDashes(), 0);
  EXPECT_GT(loaded->patternLength(), 0.0);
}

TEST_F(Entities, SelectionSetOfIdsKeepsTheOrderAndSkipsWhatHasNoName) {
  AcDbObjectId a = addPoint({0, 0, 0});
  AcDbObjectId b = addPoint({1, 0, 0});
  ads_name ss = {0, 0};
  ArxEntity::Arx_addIdArrToSS(AcArray<AcDbObjectId>{b, AcDbObjectId(), a}, ss);
  Adesk::Int32 length = 0;
  ASSERT_EQ(acedSSLength(ss, &length), RTNORM);
  ASSERT_EQ(length, 2);
  const AcDbObjectId expected[] = {b, a};
  for (int i = 0; i < 2; ++i) {
    ads_name name;
    ASSERT_EQ(acedSSName(ss, i, name), RTNORM);
    AcDbObjectId id;
    ASSERT_EQ(acdbGetObjectId(id, name), Acad::eOk);
    EXPECT_EQ(id, expected[i]);
  }
  acedSSFree(ss);
  ArxEntity::Arx_FlashHightEnt(AcArray<AcDbObjectId>());
}

}  // namespace
