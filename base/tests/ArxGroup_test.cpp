#include "base/ArxGroup.h"

#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/group.h"
#include "db/point.h"

namespace {

struct Groups : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};

TEST_F(Groups, StarNamesMakeFreshGroupsAndEntitiesJoinInOrder) {
  AcDbObjectId first, second;
  ASSERT_EQ(ArxGroup::Arx_CreateGroup(L"*Table", first), 1);
  ASSERT_EQ(ArxGroup::Arx_CreateGroup(L"*Table", second), 1);
  EXPECT_NE(first, second);

  auto* point = new AcDbPoint(AcGePoint3d(1, 1, 0));
  AcDbObjectId entity;
  ArxEntity::Arx_addToModelSpace(point, entity);
  point->close();
  EXPECT_EQ(ArxGroup::Arx_addEntToGroup(entity, first), 1);
  // Swapped arguments: the entity cannot be opened as a group.
  EXPECT_EQ(ArxGroup::Arx_addEntToGroup(first, entity), 0);
  EXPECT_EQ(ArxGroup::Arx_addEntToGroup(AcDbObjectId(), first), 0);
  AcDbObjectPointer<AcDbGroup> group(first);
  EXPECT_TRUE(group->has(entity));
  EXPECT_TRUE(group->isAnonymous());
}

TEST_F(Groups, NamedGroupsKeepTheirName) {
  AcDbObjectId id;
  ASSERT_EQ(ArxGroup::Arx_CreateGroup(L"道路组", id), 1);
  AcDbObjectPointer<AcDbGroup> group(id);
  EXPECT_EQ(group->name(), L"道路组");
  EXPECT_EQ(ArxGroup::Arx_CreateGroup(L"", id), 0);
  EXPECT_TRUE(id.isNull());
}

}  // namespace
