#include "base/ArxDistionary.h"

#include <gtest/gtest.h>

#include <vector>

#include "db/database.h"

namespace {

struct NamedRecords : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  std::vector<int> read(const ACHAR* dict, const ACHAR* key) {
    resbuf* got = nullptr;
    EXPECT_EQ(ArxDistionary::Arx_ReadNamedObjDict(dict, key, got), 1);
    ResbufChain owner(got);
    std::vector<int> values;
    for (resbuf* rb = got; rb; rb = rb->rbnext) values.push_back(rb->resval.rint);
    return values;
  }
  bool hasDictionary(const ACHAR* name) {
    AcDbObjectPointer<AcDbDictionary> nod(db.namedObjectsDictionaryId());
    return nod->has(name);
  }
};

resbuf* shorts(std::initializer_list<int> values) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (int v : values) {
    *tail = acutNewRb(70);
    (*tail)->resval.rint = static_cast<short>(v);
    tail = &(*tail)->rbnext;
  }
  return head;
}

TEST_F(NamedRecords, AddMakesTheDictionaryAndASecondAddReplaces) {
  ResbufChain first(shorts({1, 2}));
  resbuf* chain = first.get();
  ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", chain), 1);
  EXPECT_EQ(chain, first.get());
  EXPECT_TRUE(hasDictionary(L"系统初始化"));
  ResbufChain second(shorts({7}));
  chain = second.get();
  ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", chain), 1);
  EXPECT_EQ(read(L"系统初始化", L"比例字高"), std::vector<int>({7}));
}

TEST_F(NamedRecords, PasteKeepsTheOldItemsFirst) {
  ResbufChain three(shorts({1, 2, 3}));
  resbuf* chain = three.get();
  ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"建筑", L"建筑编号", chain), 1);
  resbuf* two = shorts({4, 5});
  resbuf* pasted = two;
  ASSERT_EQ(ArxDistionary::Arx_PasteNamedObjDict(L"建筑", L"建筑编号", pasted), 1);
  ResbufChain combined(pasted);
  EXPECT_EQ(pasted->resval.rint, 1);
  EXPECT_EQ(read(L"建筑", L"建筑编号"), std::vector<int>({1, 2, 3, 4, 5}));
}

TEST_F(NamedRecords, PasteOnAMissingKeyStoresOnlyTheCallersItems) {
  resbuf* mine = shorts({9, 8});
  resbuf* chain = mine;
  ASSERT_EQ(ArxDistionary::Arx_PasteNamedObjDict(L"地块", L"地块编号", chain), 1);
  ResbufChain owner(chain);
  EXPECT_EQ(chain, mine);
  EXPECT_EQ(read(L"地块", L"地块编号"), std::vector<int>({9, 8}));
}

TEST_F(NamedRecords, MissingRecordsReadAsNull) {
  resbuf* got = reinterpret_cast<resbuf*>(1);
  EXPECT_EQ(ArxDistionary::Arx_ReadNamedObjDict(L"PLOM", L"视管理器", got), 0);
  EXPECT_EQ(got, nullptr);
  ResbufChain data(shorts({1}));
  resbuf* chain = data.get();
  ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"PLOM", L"a", chain), 1);
  got = reinterpret_cast<resbuf*>(1);
  EXPECT_EQ(ArxDistionary::Arx_ReadNamedObjDict(L"PLOM", L"视管理器", got), 0);
  EXPECT_EQ(got, nullptr);
}

TEST_F(NamedRecords, DeletingTheLastKeyRemovesTheDictionary) {
  ResbufChain data(shorts({1}));
  resbuf* chain = data.get();
  ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"CurveElement", L"a", chain), 1);
  ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"CurveElement", L"b", chain), 1);
  CStringArray names;
  EXPECT_EQ(ArxDistionary::Arx_ReadDictRecNameArr(L"CurveElement", names), 0);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], CString(L"a"));
  EXPECT_EQ(names[1], CString(L"b"));

  EXPECT_EQ(ArxDistionary::Arx_DeleteNamedObjDict(L"CurveElement", L"a"), 1);
  EXPECT_EQ(ArxDistionary::Arx_DeleteNamedObjDict(L"CurveElement", L"a"), 0);
  resbuf* got = nullptr;
  EXPECT_EQ(ArxDistionary::Arx_ReadNamedObjDict(L"CurveElement", L"a", got), 0);
  EXPECT_TRUE(hasDictionary(L"CurveElement"));
  EXPECT_EQ(ArxDistionary::Arx_DeleteNamedObjDict(L"CurveElement", L"b"), 1);
  EXPECT_FALSE(hasDictionary(L"CurveElement"));
  EXPECT_EQ(ArxDistionary::Arx_ReadDictRecNameArr(L"CurveElement", names), 0);
  EXPECT_EQ(names.GetSize(), 0);
}

TEST_F(NamedRecords, EntriesOfAnotherKindAreLeftAlone) {
  // ACAD_GROUP is a dictionary of groups, not of xrecords, and the group dictionary is not a record.
  ResbufChain data(shorts({1}));
  resbuf* chain = data.get();
  EXPECT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", nullptr, chain), 0);
  ASSERT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"比例字高", chain), 1);
  resbuf* got = nullptr;
  EXPECT_EQ(ArxDistionary::Arx_ReadNamedObjDict(L"ACAD_GROUP", L"x", got), 0);
  AcDbObjectPointer<AcDbDictionary> nod(db.namedObjectsDictionaryId(), AcDb::kForWrite);
  AcDbObjectId dictId;
  ASSERT_EQ(nod->getAt(L"系统初始化", dictId), Acad::eOk);
  AcDbObjectPointer<AcDbDictionary> dict(dictId, AcDb::kForWrite);
  auto* inner = new AcDbDictionary();
  AcDbObjectId innerId;
  ASSERT_EQ(dict->setAt(L"子", inner, innerId), Acad::eOk);
  inner->close();
  dict.close();
  nod.close();
  EXPECT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"系统初始化", L"子", chain), 0);
  EXPECT_EQ(ArxDistionary::Arx_ReadNamedObjDict(L"系统初始化", L"子", got), 0);
  EXPECT_EQ(ArxDistionary::Arx_DeleteNamedObjDict(L"系统初始化", L"子"), 0);
  AcDbObjectPointer<AcDbDictionary> still(innerId);
  EXPECT_TRUE(still);
}

TEST_F(NamedRecords, NoWorkingDrawingFails) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  ResbufChain data(shorts({1}));
  resbuf* chain = data.get();
  EXPECT_EQ(ArxDistionary::Arx_AddNamedObjDict(L"a", L"b", chain), 0);
  EXPECT_EQ(ArxDistionary::Arx_DeleteNamedObjDict(L"a", L"b"), 0);
}

}  // namespace
