#pragma once
// A drawing of its own for each test, made the working drawing, and
// helpers that make a block and append entities to a block (model space
// unless given).
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/open.h"

struct DrawingTest : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }

  // A new, empty block definition of that name.
  static AcDbObjectId newBlock(AcDbDatabase& in, const wchar_t* name) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(in.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* def = new AcDbBlockTableRecord();
    def->setName(name);
    EXPECT_EQ(blocks->add(def), Acad::eOk);
    const AcDbObjectId id = def->objectId();
    def->close();
    blocks->close();
    return id;
  }

  // Appends the entity and closes it.
  AcDbObjectId append(AcDbEntity* e, AcDbObjectId block = AcDbObjectId()) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, block.isNull() ? db.modelSpaceId() : block, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, e), Acad::eOk);
    e->close();
    space->close();
    return id;
  }
};
