#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "db/database.h"
#include "db/point.h"

namespace {

struct LayerContents : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId addPoint(const wchar_t* layer) {
    auto* point = new AcDbPoint(AcGePoint3d(0, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(point, id), Acad::eOk);
    point->close();
    EXPECT_EQ(ArxEntity::Arx_ChangeEntLayer(id, CString(layer)), 1);
    return id;
  }
  CString layerOf(AcDbObjectId id) {
    CString name;
    ArxEntity::Arx_GetEntLayer(id, name);
    return name;
  }
};

TEST_F(LayerContents, ErasingALayersEntitiesLeavesLookAlikeLayersAlone) {
  AcDbObjectId dotted = addPoint(L"道路.1");
  AcDbObjectId dashed = addPoint(L"道路-1");
  ArxLayer::Arx_DelLayerEnt(L"道路.1");
  AcArray<AcDbObjectId> ids;
  ArxLayer::Arx_GetLayerEnt(L"道路.1", ids);
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_TRUE(dotted.isErased());
  ArxLayer::Arx_GetLayerEnt(L"道路-1", ids);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], dashed);
}

TEST_F(LayerContents, UniteMovesEntitiesDeletesLayersAndSkipsTheTarget) {
  AcDbObjectId a = addPoint(L"A");
  AcDbObjectId b = addPoint(L"B");
  AcDbObjectId c = addPoint(L"C");
  ASSERT_EQ(ArxLayer::Arx_SetLayerState(L"A", false, false, true), 1);
  CStringArray names;
  names.Add(L"A");
  names.Add(L"B");
  names.Add(L"c");
  EXPECT_EQ(ArxLayer::Arx_UniteLayer(names, L"C"), 1);
  for (AcDbObjectId id : {a, b, c}) EXPECT_EQ(layerOf(id), CString(L"C"));
  EXPECT_EQ(ArxLayer::Arx_JudgeExistLayer(L"A"), 0);
  EXPECT_EQ(ArxLayer::Arx_JudgeExistLayer(L"B"), 0);
  EXPECT_EQ(ArxLayer::Arx_JudgeExistLayer(L"C"), 1);
}

TEST_F(LayerContents, UniteWithoutTargetOrNamesChangesNothing) {
  AcDbObjectId a = addPoint(L"A");
  CStringArray names;
  names.Add(L"A");
  EXPECT_EQ(ArxLayer::Arx_UniteLayer(names, L""), 0);
  CStringArray none;
  EXPECT_EQ(ArxLayer::Arx_UniteLayer(none, L"C"), 0);
  EXPECT_EQ(layerOf(a), CString(L"A"));
}

}  // namespace
