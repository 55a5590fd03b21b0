#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "db/database.h"
#include "db/point.h"

namespace {

struct PointOnBySelection : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};

TEST_F(PointOnBySelection, TheUnitSquareAroundThePointDecides) {
  auto* point = new AcDbPoint(AcGePoint3d(5, 5, 0));
  AcDbObjectId id;
  ASSERT_EQ(ArxEntity::Arx_addToModelSpace(point, id), Acad::eOk);
  point->close();
  struct Case {
    AcGePoint3d at;
    int expected;
  };
  for (Case c : {Case{{5.3, 5, 0}, 1}, Case{{5, 4.6, 7}, 1}, Case{{5.7, 5, 0}, 0}})
    EXPECT_EQ(ArxJudgeClass::Arx_JudgePointOnEnt2(c.at, id), c.expected) << c.at.x << "," << c.at.y;
  EXPECT_EQ(ArxJudgeClass::Arx_JudgePointOnEnt2({5, 5, 0}, AcDbObjectId()), 0);
  ASSERT_EQ(ArxEntity::Arx_EraseEntity(id), 1);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgePointOnEnt2({5, 5, 0}, id), 0);
}

}  // namespace
