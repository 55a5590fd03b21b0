#include "base/ArxXDict.h"

#include <gtest/gtest.h>

#include "base/tests/drawing_fixture.h"
#include "db/database.h"

namespace {

struct ExtensionRecords : DrawingFixture {
  AcDbObjectId target;
  void SetUp() override {
    DrawingFixture::SetUp();
    target = db_.layerZero();
  }
  AcDbObjectId extensionDictionary() {
    AcDbObjectPointer<AcDbObject> obj(target);
    return obj->extensionDictionary();
  }
};

TEST_F(ExtensionRecords, AddPasteReadAndDelete) {
  resbuf* first = acutBuildList(1, L"a", 0);
  ASSERT_EQ(ArxXDict::Arx_AddObjExtDict(target, L"K", first), 1);
  acutRelRb(first);
  EXPECT_FALSE(extensionDictionary().isNull());

  resbuf* second = acutBuildList(1, L"b", 0);
  resbuf* mine = second;
  ASSERT_EQ(ArxXDict::Arx_PasteObjExtDict(target, L"K", second), 1);
  EXPECT_NE(second, mine);
  EXPECT_STREQ(second->resval.rstring, L"a");
  acutRelRb(second);

  resbuf* got = nullptr;
  ASSERT_EQ(ArxXDict::Arx_ReadObjExtDict(target, L"K", got), 1);
  ResbufChain read(got);
  ASSERT_NE(got, nullptr);
  ASSERT_NE(got->rbnext, nullptr);
  EXPECT_STREQ(got->resval.rstring, L"a");
  EXPECT_STREQ(got->rbnext->resval.rstring, L"b");

  EXPECT_EQ(ArxXDict::Arx_DeleteObjExtDict(target, L"K"), 1);
  EXPECT_EQ(ArxXDict::Arx_DeleteObjExtDict(target, L"K"), 0);
  resbuf* after = reinterpret_cast<resbuf*>(1);
  EXPECT_EQ(ArxXDict::Arx_ReadObjExtDict(target, L"K", after), 0);
  EXPECT_EQ(after, nullptr);
  // The emptied extension dictionary stays on the object.
  EXPECT_FALSE(extensionDictionary().isNull());
}

TEST_F(ExtensionRecords, AddReplacesTheStoredData) {
  resbuf* chain = acutBuildList(1, L"a", 1, L"b", 0);
  ASSERT_EQ(ArxXDict::Arx_AddObjExtDict(target, L"K", chain), 1);
  acutRelRb(chain);
  chain = acutBuildList(1, L"c", 0);
  ASSERT_EQ(ArxXDict::Arx_AddObjExtDict(target, L"K", chain), 1);
  acutRelRb(chain);
  resbuf* got = nullptr;
  ASSERT_EQ(ArxXDict::Arx_ReadObjExtDict(target, L"K", got), 1);
  ResbufChain read(got);
  EXPECT_STREQ(got->resval.rstring, L"c");
  EXPECT_EQ(got->rbnext, nullptr);
}

TEST_F(ExtensionRecords, NoDictionaryOrNoObject) {
  resbuf* got = reinterpret_cast<resbuf*>(1);
  EXPECT_EQ(ArxXDict::Arx_ReadObjExtDict(target, L"K", got), 0);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(ArxXDict::Arx_DeleteObjExtDict(target, L"K"), 0);
  resbuf* chain = acutBuildList(1, L"a", 0);
  EXPECT_EQ(ArxXDict::Arx_AddObjExtDict(AcDbObjectId(), L"K", chain), 0);
  EXPECT_EQ(ArxXDict::Arx_PasteObjExtDict(AcDbObjectId(), L"K", chain), 0);
  acutRelRb(chain);
}

}  // namespace
