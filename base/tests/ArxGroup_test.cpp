#include "base/ArxGroup.h"

#include <gtest/gtest.h>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/dictionary.h"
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

AcDbObjectId AddPoint(double x) {
  auto* point = new AcDbPoint(AcGePoint3d(x, 0, 0));
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(point, id);
  point->close();
  return id;
}

bool Filed(AcDbDatabase& db, AcDbObjectId group) {
  AcDbObjectPointer<AcDbGroup> opened(group);
  if (!opened) return false;
  AcDbObjectPointer<AcDbDictionary> dict(db.groupDictionaryId());
  return dict->has(group);
}

// A drag's preview drawn into two anonymous groups and erased: both groups go; an anonymous group that keeps a
// live entity stays, and so does a named group emptied by the erase and an anonymous group that was empty before.
TEST_F(Groups, ErasingAPreviewTakesTheGroupsItEmptied) {
  AcDbObjectId rules, texts, mixed, named, bare;
  ASSERT_EQ(ArxGroup::Arx_CreateGroup(L"*Table", rules), 1);
  ASSERT_EQ(ArxGroup::Arx_CreateGroup(L"*Table", texts), 1);
  ASSERT_EQ(ArxGroup::Arx_CreateGroup(L"*NoName", mixed), 1);
  ASSERT_EQ(ArxGroup::Arx_CreateGroup(L"道路组", named), 1);
  ASSERT_EQ(ArxGroup::Arx_CreateGroup(L"*风玫瑰", bare), 1);
  AcArray<AcDbObjectId> preview;
  for (int i = 0; i < 4; ++i) preview.append(AddPoint(i));
  ArxGroup::Arx_addEntToGroup(preview[0], rules);
  ArxGroup::Arx_addEntToGroup(preview[1], rules);
  ArxGroup::Arx_addEntToGroup(preview[2], texts);
  ArxGroup::Arx_addEntToGroup(preview[3], named);
  const AcDbObjectId kept = AddPoint(9);
  ArxGroup::Arx_addEntToGroup(preview[0], mixed);
  ArxGroup::Arx_addEntToGroup(kept, mixed);

  EXPECT_EQ(ArxGroup::Arx_EraseWithEmptiedGroups(preview), 4);
  for (AcDbObjectId id : preview) EXPECT_TRUE(id.isErased());
  EXPECT_TRUE(rules.isErased());
  EXPECT_TRUE(texts.isErased());
  EXPECT_FALSE(mixed.isErased());
  EXPECT_FALSE(named.isErased());
  EXPECT_FALSE(bare.isErased());
  EXPECT_FALSE(kept.isErased());
  EXPECT_TRUE(Filed(db, mixed));

  // Nothing left to erase: nothing erased, no group touched.
  EXPECT_EQ(ArxGroup::Arx_EraseWithEmptiedGroups(preview), 0);
  EXPECT_EQ(ArxGroup::Arx_EraseWithEmptiedGroups(AcArray<AcDbObjectId>()), 0);
  EXPECT_FALSE(mixed.isErased());
}

}  // namespace
