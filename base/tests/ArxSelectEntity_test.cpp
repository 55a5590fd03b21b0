#include "base/ArxSelectEntity.h"

#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/point.h"

namespace {

struct Selection : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId addPoint(const AcGePoint3d& at, const wchar_t* layer = L"0") {
    auto* point = new AcDbPoint(at);
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(point, id), Acad::eOk);
    point->close();
    EXPECT_EQ(ArxEntity::Arx_ChangeEntLayer(id, CString(layer)), 1);
    return id;
  }
};

TEST_F(Selection, LayerNamesAreMatchedExactlyEvenWithWildcardCharacters) {
  AcDbObjectId dotted = addPoint({0, 0, 0}, L"道路.1");
  AcDbObjectId dashed = addPoint({1, 0, 0}, L"道路-1");
  AcDbObjectId hashed = addPoint({2, 0, 0}, L"A#");
  addPoint({3, 0, 0}, L"A1");
  struct Case {
    const wchar_t* layer;
    AcDbObjectId only;
  };
  for (Case c : {Case{L"道路.1", dotted}, Case{L"道路-1", dashed}, Case{L"A#", hashed}}) {
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(ArxSelectEntity::Arx_GetEntFromLayer(CString(c.layer), ids), 1) << c.layer;
    ASSERT_EQ(ids.length(), 1) << c.layer;
    EXPECT_EQ(ids[0], c.only) << c.layer;
  }
  AcArray<AcDbObjectId> ids;
  EXPECT_EQ(ArxSelectEntity::Arx_GetEntityFromLayer(L"POINT", L"道路.1", ids), 1);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], dotted);
  ArxSelectEntity::Arx_SelectEntOfTPtLayer({5, 5, 0}, {-1, -1, 0}, L"道路.1", ids);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], dotted);
}

TEST_F(Selection, WindowsSquaresAndErasedEntities) {
  AcDbObjectId near = addPoint({10, 20, 5});
  AcDbObjectId far = addPoint({10.6, 20, 0});
  AcArray<AcDbObjectId> ids;
  EXPECT_EQ(ArxSelectEntity::Arx_SelectEntOfPassPoint({10, 20, 5}, ids), 1);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], near);
  ArxSelectEntity::Arx_SelectEntOfTwoPoint({11, 19, 3}, {9, 21, 0}, ids);
  EXPECT_EQ(ids.length(), 2);
  ASSERT_EQ(ArxEntity::Arx_EraseEntity(far), 1);
  ArxSelectEntity::Arx_SelectEntOfTwoPoint({11, 19, 3}, {9, 21, 0}, ids);
  EXPECT_EQ(ids.length(), 1);
  ArxSelectEntity::Arx_SelectEntOfPointWP(AcArray<AcGePoint3d>(), ids);
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(Selection, MissingLayerOrIdGivesNothing) {
  AcArray<AcDbObjectId> ids;
  ids.append(db.layerZero());
  EXPECT_EQ(ArxSelectEntity::Arx_GetEntFromLayer(AcDbObjectId(), ids), 0);
  EXPECT_TRUE(ids.isEmpty());
  ArxSelectEntity::Arx_GetEntFromLayer(L"没有", ids);
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(Selection, AddPointReplacesTheFollowingLink) {
  ResbufChain chain(acutNewRb(RTPOINT));
  ResbufChain old(acutNewRb(RTSHORT));
  chain.get()->rbnext = old.get();
  ArxSelectEntity::AddPointToResbuf({1, 2, 3}, chain.get());
  ASSERT_NE(chain.get()->rbnext, nullptr);
  EXPECT_EQ(chain.get()->rbnext->restype, RTPOINT);
  EXPECT_EQ(chain.get()->rbnext->resval.rpoint[1], 2.0);
  EXPECT_EQ(chain.get()->rbnext->rbnext, nullptr);
}

}  // namespace
