#pragma once
// A drawing of its own for each test, made the working drawing with the world as the current UCS, and a
// helper that appends entities to its model space.
#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "ed/ucs.h"

class DrawingFixture : public testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    acedSetCurrentUCS(AcGeMatrix3d());
  }
  void TearDown() override {
    acedSetCurrentUCS(AcGeMatrix3d());
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  // Appends the entity to model space and closes it.
  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(entity, id), Acad::eOk);
    entity->close();
    return id;
  }
  // An entity appended and erased again.
  AcDbObjectId erased(AcDbEntity* entity) {
    const AcDbObjectId id = add(entity);
    EXPECT_EQ(ArxEntity::Arx_EraseEntity(id), 1);
    return id;
  }

  AcDbDatabase db_;
};
