#include "base/ArxXData.h"

#include <gtest/gtest.h>

#include "base/tests/drawing_fixture.h"
#include "db/database.h"

namespace {

struct Xdata : DrawingFixture {
  AcDbObjectId target;
  void SetUp() override {
    DrawingFixture::SetUp();
    target = db_.layerZero();
  }
  bool registered(const ACHAR* app) {
    AcDbObjectPointer<AcDbRegAppTable> table(db_.regAppTableId());
    return table->has(app);
  }
};

TEST_F(Xdata, AddRegistersTheApplicationAndHandsBackTheStoredChain) {
  EXPECT_FALSE(registered(L"道路中心线"));
  resbuf* chain = acutBuildList(1000, L"a", 1070, 5, 0);
  resbuf* mine = chain;
  ASSERT_EQ(ArxXData::Arx_AddObjXdata(target, L"道路中心线", chain), 1);
  ResbufChain owner(chain);
  EXPECT_TRUE(registered(L"道路中心线"));
  EXPECT_EQ(chain->restype, 1001);
  EXPECT_EQ(chain->rbnext, mine);

  resbuf* got = nullptr;
  ASSERT_EQ(ArxXData::Arx_ReadObjXdata(target, L"道路中心线", got), 1);
  ResbufChain read(got);
  ASSERT_NE(got, nullptr);
  EXPECT_STREQ(got->resval.rstring, L"道路中心线");
  ASSERT_NE(got->rbnext, nullptr);
  EXPECT_STREQ(got->rbnext->resval.rstring, L"a");
  EXPECT_EQ(got->rbnext->rbnext->resval.rint, 5);
}

TEST_F(Xdata, PasteAppendsAndStartsAChainWhenThereIsNone) {
  resbuf* chain = acutBuildList(1000, L"a", 0);
  ASSERT_EQ(ArxXData::Arx_PasteObjXdata(target, L"APP", chain), 1);
  acutRelRb(chain);
  chain = acutBuildList(1000, L"b", 0);
  ASSERT_EQ(ArxXData::Arx_PasteObjXdata(target, L"APP", chain), 1);
  acutRelRb(chain);
  resbuf* got = nullptr;
  ASSERT_EQ(ArxXData::Arx_ReadObjXdata(target, L"APP", got), 1);
  ResbufChain read(got);
  ASSERT_NE(got->rbnext, nullptr);
  EXPECT_STREQ(got->rbnext->resval.rstring, L"a");
  ASSERT_NE(got->rbnext->rbnext, nullptr);
  EXPECT_STREQ(got->rbnext->rbnext->resval.rstring, L"b");
  EXPECT_EQ(got->rbnext->rbnext->rbnext, nullptr);
}

TEST_F(Xdata, DeleteRemovesOnlyThatApplication) {
  resbuf* chain = acutBuildList(1000, L"a", 0);
  ASSERT_EQ(ArxXData::Arx_AddObjXdata(target, L"ONE", chain), 1);
  acutRelRb(chain);
  chain = acutBuildList(1040, 2.5, 0);
  ASSERT_EQ(ArxXData::Arx_AddObjXdata(target, L"TWO", chain), 1);
  acutRelRb(chain);
  ASSERT_EQ(ArxXData::Arx_DeleteObjXdata(target, L"ONE"), 1);
  resbuf* got = nullptr;
  EXPECT_EQ(ArxXData::Arx_ReadObjXdata(target, L"ONE", got), 1);
  EXPECT_EQ(got, nullptr);
  ASSERT_EQ(ArxXData::Arx_ReadObjXdata(target, L"TWO", got), 1);
  EXPECT_NE(got, nullptr);
  acutRelRb(got);
}

TEST_F(Xdata, ObjectsThatCannotBeOpenedFail) {
  AcDbObjectId erased;
  {
    AcDbObjectPointer<AcDbLayerTable> table(db_.layerTableId(), AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(L"gone");
    ASSERT_EQ(table->add(erased, layer), Acad::eOk);
    layer->erase();
    layer->close();
  }
  for (AcDbObjectId id : {AcDbObjectId(), erased}) {
    resbuf* chain = acutBuildList(1000, L"a", 0);
    resbuf* mine = chain;
    EXPECT_EQ(ArxXData::Arx_AddObjXdata(id, L"APP", chain), 0);
    EXPECT_EQ(chain, mine);
    EXPECT_EQ(ArxXData::Arx_PasteObjXdata(id, L"APP", chain), 0);
    EXPECT_EQ(chain, mine);
    acutRelRb(chain);
    resbuf* got = reinterpret_cast<resbuf*>(1);
    EXPECT_EQ(ArxXData::Arx_ReadObjXdata(id, L"APP", got), 0);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(ArxXData::Arx_DeleteObjXdata(id, L"APP"), 0);
  }
}

}  // namespace
