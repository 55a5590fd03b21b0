#include "base/CAttriBlockOperator.h"

#include <gtest/gtest.h>

#include <memory>

#include "db/attdef.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"

namespace {

class AttributedBlocks : public testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    block_ = defineBlock();
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // "树牌" with its base point at (10, 0): a constant "KIND" and the variable "NAME" at (10, 5) and "SIZE".
  AcDbObjectId defineBlock() {
    AcDbBlockTable* table = nullptr;
    db_.getBlockTable(table, AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"树牌");
    block->setOrigin({10, 0, 0});
    AcDbObjectId id;
    table->add(id, block);
    table->close();
    auto* kind = new AcDbAttributeDefinition({10, 0, 0}, L"乔木", L"KIND", L"");
    kind->setConstant(true);
    auto* name = new AcDbAttributeDefinition({10, 5, 0}, L"", L"NAME", L"名称");
    name->setHeight(2);
    name->setColorIndex(3);
    auto* size = new AcDbAttributeDefinition({10, -5, 0}, L"", L"SIZE", L"规格");
    size->setInvisible(true);
    for (AcDbEntity* e : {static_cast<AcDbEntity*>(kind), static_cast<AcDbEntity*>(name),
                          static_cast<AcDbEntity*>(size), static_cast<AcDbEntity*>(new AcDbLine({0, 0, 0}, {1, 1, 0}))}) {
      block->appendAcDbEntity(e);
      e->close();
    }
    block->close();
    return id;
  }

  int modelSpaceCount() {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId());
    int count = 0;
    for (AcDbObjectId id : space->entityIds()) count += id.isErased() ? 0 : 1;
    return count;
  }

  AcDbDatabase db_;
  AcDbObjectId block_;
};

void setName(CstrRecord& record, const wchar_t* name) { record.SetValue(L"NAME", name); }

TEST(CstrRecordTest, FieldsByNameAndIndex) {
  CStringArray names;
  names.Add(L"A");
  names.Add(L"B");
  CstrRecord record(names);
  EXPECT_EQ(record.GetCount(), 2);
  EXPECT_EQ(record.GetValue(0), CString(L""));
  record.SetValue(L"C", L"x");
  EXPECT_EQ(record.GetCount(), 3);
  record.SetValue(L"A", L"y");
  EXPECT_EQ(record.GetCount(), 3);
  CString value = L"stale";
  EXPECT_EQ(record.GetValue(L"A", value), 0);
  EXPECT_EQ(value, CString(L"y"));
  EXPECT_EQ(record.GetValue(L"a", value), -1);
  EXPECT_EQ(value, CString(L""));
  EXPECT_EQ(record.FindField(L"C"), 2);
  EXPECT_EQ(record.FindField(L"c"), -1);
  EXPECT_EQ(record.GetValue(5), CString(L""));
  EXPECT_EQ(record.GetValue(-1), CString(L""));

  CstrRecord copy;
  copy = record;
  EXPECT_EQ(copy.GetCount(), 3);
  EXPECT_EQ(copy.GetValue(2), CString(L"x"));
  record.RemoveAll();
  EXPECT_EQ(record.GetCount(), 0);
  EXPECT_EQ(copy.GetCount(), 3);
}

TEST(CstrRecordTest, RepeatedNamesAreKeptAndTheFirstIsFound) {
  CStringArray names;
  names.Add(L"A");
  names.Add(L"A");
  CstrRecord record(names);
  EXPECT_EQ(record.GetCount(), 2);
  record.SetValue(L"A", L"1");
  EXPECT_EQ(record.GetValue(0), CString(L"1"));
  EXPECT_EQ(record.GetValue(1), CString(L""));
}

TEST_F(AttributedBlocks, WriteMakesOneAttributePerVariableDefinitionPlacedWithTheReference) {
  CstrRecord record;
  setName(record, L"银杏");
  AcDbObjectId ref;
  ASSERT_EQ(CAttriBlockOperator::WriteDataToAttrBlock(block_, record, db_.modelSpaceId(), {100, 50, 0}, 2.0,
                                                      1.5707963, ref),
            Acad::eOk);
  AcDbObjectPointer<AcDbBlockReference> reference(ref);
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->position(), AcGePoint3d(100, 50, 0));
  EXPECT_EQ(reference->normal(), AcGeVector3d::kZAxis);
  EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
  EXPECT_DOUBLE_EQ(reference->scaleFactors().sz, 1.0);
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  AcDbObjectIdArray ids;
  for (it->start(); !it->done(); it->step()) ids.append(it->objectId());
  ASSERT_EQ(ids.length(), 2);
  AcDbObjectPointer<AcDbAttribute> name(ids[0]), size(ids[1]);
  EXPECT_EQ(CString(name->tagConst()), CString(L"NAME"));
  EXPECT_EQ(CString(name->textStringConst()), CString(L"银杏"));
  EXPECT_EQ(name->colorIndex(), 3);
  // (10, 5) lies 5 above the base point: scaled by 2 and turned a quarter, it is 10 to the left of (100, 50).
  EXPECT_LT(name->position().distanceTo({90, 50, 0}), 1e-6);
  EXPECT_NEAR(name->rotation(), 1.5707963, 1e-9);
  EXPECT_DOUBLE_EQ(name->height(), 4);
  EXPECT_EQ(CString(size->tagConst()), CString(L"SIZE"));
  EXPECT_EQ(CString(size->textStringConst()), CString(L""));
  EXPECT_TRUE(size->isInvisible());
}

TEST_F(AttributedBlocks, OwnerByNameAndFailuresAddNothing) {
  CstrRecord record;
  setName(record, L"a");
  AcDbObjectId ref;
  EXPECT_EQ(CAttriBlockOperator::WriteDataToAttrBlock(block_, record, CString(L"*Model_Space"), {0, 0, 0}, 1, 0, ref),
            Acad::eOk);
  EXPECT_FALSE(ref.isNull());
  int before = modelSpaceCount();
  EXPECT_EQ(CAttriBlockOperator::WriteDataToAttrBlock(block_, record, CString(L"无此块"), {0, 0, 0}, 1, 0, ref),
            Acad::eKeyNotFound);
  EXPECT_TRUE(ref.isNull());
  EXPECT_NE(CAttriBlockOperator::WriteDataToAttrBlock(db_.modelSpaceId(), record, db_.modelSpaceId(), {0, 0, 0}, 0,
                                                      0, ref),
            Acad::eOk);
  EXPECT_TRUE(ref.isNull());
  AcDbObjectId lineId;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine({0, 0, 0}, {1, 0, 0});
    space->appendAcDbEntity(lineId, line);
    line->close();
  }
  EXPECT_NE(CAttriBlockOperator::WriteDataToAttrBlock(lineId, record, db_.modelSpaceId(), {0, 0, 0}, 1, 0, ref),
            Acad::eOk);
  EXPECT_TRUE(ref.isNull());
  EXPECT_EQ(modelSpaceCount(), before + 1);
}

TEST_F(AttributedBlocks, UpdateRewritesEveryAttributeAndReadGivesThemBack) {
  CStringArray names;
  names.Add(L"NAME");
  names.Add(L"SIZE");
  CstrRecord record(names);
  record.SetValue(L"NAME", L"香樟");
  record.SetValue(L"SIZE", L"12");
  AcDbObjectId ref;
  ASSERT_EQ(CAttriBlockOperator::WriteDataToAttrBlock(block_, record, db_.modelSpaceId(), {0, 0, 0}, 1, 0, ref),
            Acad::eOk);

  CstrRecord update;
  setName(update, L"桂花");
  EXPECT_EQ(CAttriBlockOperator::UpdateDataOfAttrBlock(ref, update), Acad::eOk);
  CstrRecord read;
  read.SetValue(L"stale", L"x");
  EXPECT_EQ(CAttriBlockOperator::ReadDataFromAttrBlock(ref, read), Acad::eOk);
  ASSERT_EQ(read.GetCount(), 2);
  CString value;
  EXPECT_EQ(read.GetValue(L"NAME", value), 0);
  EXPECT_EQ(value, CString(L"桂花"));
  EXPECT_EQ(read.GetValue(L"SIZE", value), 1);
  EXPECT_EQ(value, CString(L""));
}

TEST_F(AttributedBlocks, UpdateAndReadRefuseOtherObjects) {
  AcDbObjectId lineId;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine({0, 0, 0}, {1, 0, 0});
    space->appendAcDbEntity(lineId, line);
    line->close();
  }
  CstrRecord record;
  setName(record, L"a");
  EXPECT_EQ(CAttriBlockOperator::UpdateDataOfAttrBlock(lineId, record), Acad::eInvalidInput);
  EXPECT_NE(CAttriBlockOperator::ReadDataFromAttrBlock(lineId, record), Acad::eOk);
  EXPECT_EQ(record.GetCount(), 1);

  AcDbObjectId bare;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* insert = new AcDbBlockReference({0, 0, 0}, block_);
    space->appendAcDbEntity(bare, insert);
    insert->close();
  }
  EXPECT_EQ(CAttriBlockOperator::ReadDataFromAttrBlock(bare, record), Acad::eOk);
  EXPECT_EQ(record.GetCount(), 0);
}

}  // namespace
