#pragma once
// A drawing of its own for each test, made the working drawing, and a
// helper that appends entities to a block (model space unless given).
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/open.h"

struct DrawingTest : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }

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
