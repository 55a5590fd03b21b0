#include "base/ArxLayer.h"

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/layer.h"
#include "db/open.h"

namespace {

class ArxLayerTest : public testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db_); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  int colorOf(AcDbObjectId layer) {
    AcDbObjectPointer<AcDbLayerTableRecord> record(layer);
    return record ? record->colorIndex() : -1;
  }
  AcDbDatabase db_;
};

TEST_F(ArxLayerTest, SetLayerCreatesAMissingLayerAndReturnsTheOldCurrentOne) {
  const AcDbObjectId zero = db_.clayer();
  const AcDbObjectId previous = ArxLayer::Arx_setLayer(L"道路");
  EXPECT_EQ(previous, zero);
  AcDbObjectId roads;
  ASSERT_EQ(ArxLayer::Arx_FindLayerFromName(L"道路", roads), 1);
  EXPECT_EQ(db_.clayer(), roads);
  CString name;
  ASSERT_EQ(ArxLayer::Arx_TranLayerIdToName(previous, name), 1);
  EXPECT_EQ(ArxLayer::Arx_setLayer(name), roads);
  EXPECT_EQ(db_.clayer(), zero);
}

TEST_F(ArxLayerTest, CreateLayerKeepsAnExistingLayerAsItIs) {
  AcDbObjectId trees;
  ASSERT_EQ(ArxLayer::Arx_CreateLayer(L"树木", 3, trees), 1);
  EXPECT_EQ(colorOf(trees), 3);
  AcDbObjectId again;
  EXPECT_EQ(ArxLayer::Arx_CreateLayer(L"树木", 5, again), 1);
  EXPECT_EQ(again, trees);
  EXPECT_EQ(colorOf(trees), 3);
  AcDbObjectId plain;
  EXPECT_EQ(ArxLayer::Arx_CreateLayer(L"PLAIN", plain), 1);
  EXPECT_EQ(colorOf(plain), 7);
  EXPECT_EQ(ArxLayer::Arx_JudgeExistLayer(L"plain"), 1);
  EXPECT_EQ(ArxLayer::Arx_JudgeExistLayer(L"missing"), 0);
}

TEST_F(ArxLayerTest, RefusedNameAddsNothing) {
  AcDbObjectId id;
  EXPECT_EQ(ArxLayer::Arx_CreateLayer(L"bad<name>", id), 0);
  EXPECT_TRUE(id.isNull());
}

TEST_F(ArxLayerTest, NameOfAnIdThatIsNoLayerIsZero) {
  CString name = L"x";
  EXPECT_EQ(ArxLayer::Arx_TranLayerIdToName(AcDbObjectId::kNull, name), 0);
  EXPECT_EQ(name, CString(L"0"));
  EXPECT_EQ(ArxLayer::Arx_TranLayerIdToName(db_.modelSpaceId(), name), 0);
  EXPECT_EQ(name, CString(L"0"));
}

TEST_F(ArxLayerTest, StatesAreSetAndReadByName) {
  AcDbObjectId id;
  ASSERT_EQ(ArxLayer::Arx_CreateLayer(L"A", id), 1);
  EXPECT_EQ(ArxLayer::Arx_SetLayerState(L"A", true, true, true), 1);
  bool off = false, frozen = false, locked = false;
  EXPECT_EQ(ArxLayer::Arx_GetLayerState(L"a", off, frozen, locked), 1);
  EXPECT_TRUE(off && frozen && locked);
  EXPECT_EQ(ArxLayer::Arx_SetLayerOffState(L"A", false), 1);
  EXPECT_EQ(ArxLayer::Arx_GetLayerOffState(L"A", off), 1);
  EXPECT_FALSE(off);
  off = frozen = locked = true;
  EXPECT_EQ(ArxLayer::Arx_GetLayerState(L"missing", off, frozen, locked), 0);
  EXPECT_TRUE(off && frozen && locked);
  EXPECT_EQ(ArxLayer::Arx_SetLayerOffState(L"missing", true), 0);
}

TEST_F(ArxLayerTest, FreezingTheCurrentLayerIsRefusedButReportedAsDone) {
  EXPECT_EQ(ArxLayer::Arx_SetLayerState(L"0", false, true, false), 1);
  bool off = true, frozen = true, locked = true;
  ASSERT_EQ(ArxLayer::Arx_GetLayerState(L"0", off, frozen, locked), 1);
  EXPECT_FALSE(frozen);
}

TEST_F(ArxLayerTest, ListsAndOffFlags) {
  AcDbObjectId a, b;
  ArxLayer::Arx_CreateLayer(L"A", a);
  ArxLayer::Arx_CreateLayer(L"B", b);
  ArxLayer::Arx_SetLayerOffState(L"A", true);
  CStringArray names;
  ArxLayer::Arx_GetCLayerNameArr(names);
  ASSERT_EQ(names.GetSize(), 3);
  EXPECT_EQ(names[0], CString(L"0"));
  EXPECT_EQ(names[1], CString(L"A"));
  EXPECT_EQ(names[2], CString(L"B"));
  AcArray<AcDbObjectId> on;
  ArxLayer::Arx_GetCLayerIsOn(on);
  EXPECT_EQ(on, (AcArray<AcDbObjectId>{db_.clayer(), b}));
  CStringArray asked;
  for (const wchar_t* n : {L"A", L"B", L"missing"}) asked.Add(n);
  AcArray<int> flags{9};
  ArxLayer::Arx_GetLayerOffState(asked, flags);
  EXPECT_EQ(flags, (AcArray<int>{1, 0, 0}));
}

TEST_F(ArxLayerTest, DeletesLayersExceptZeroAndTheCurrentOne) {
  AcDbObjectId a;
  ArxLayer::Arx_CreateLayer(L"A", a);
  EXPECT_EQ(ArxLayer::Arx_DelLayerRedcord(L"A"), 1);
  EXPECT_EQ(ArxLayer::Arx_JudgeExistLayer(L"A"), 0);
  CStringArray names;
  ArxLayer::Arx_GetCLayerNameArr(names);
  EXPECT_EQ(names.GetSize(), 1);
  EXPECT_EQ(ArxLayer::Arx_DelLayerRedcord(L"0"), 0);
  ArxLayer::Arx_setLayer(L"C");
  EXPECT_EQ(ArxLayer::Arx_DelLayerRedcord(L"C"), 0);
  EXPECT_EQ(ArxLayer::Arx_DelLayerRedcord(L"missing"), 0);
}

TEST_F(ArxLayerTest, WithoutADrawingNothingHappens) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_TRUE(ArxLayer::Arx_setLayer(L"A").isNull());
  AcDbObjectId id;
  EXPECT_EQ(ArxLayer::Arx_CreateLayer(L"A", id), 0);
  CStringArray names;
  ArxLayer::Arx_GetCLayerNameArr(names);
  EXPECT_EQ(names.GetSize(), 0);
}

}  // namespace
