#pragma once
// A drawing of its own for each test, made the working drawing with the world as the current UCS.
#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "ed/ucs.h"

class EditDrawing : public testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    acedSetCurrentUCS(AcGeMatrix3d());
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(entity, id), Acad::eOk);
    entity->close();
    return id;
  }

  AcDbDatabase db_;
};
