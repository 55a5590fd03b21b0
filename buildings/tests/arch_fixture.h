#pragma once
// A drawing of its own for each test, made the working drawing with the world as the current UCS.
#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/ucs.h"

class ArchDrawing : public testing::Test {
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
  // A closed rectangle polyline from (x, y) of w by h.
  AcDbObjectId rectangle(double x, double y, double w, double h) {
    auto* outline = new AcDbPolyline;
    const AcGePoint2d corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (unsigned k = 0; k < 4; ++k) outline->addVertexAt(k, corners[k]);
    outline->setClosed(true);
    return add(outline);
  }

  AcDbDatabase db_;
};
