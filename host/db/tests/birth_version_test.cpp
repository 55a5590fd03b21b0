#include <gtest/gtest.h>

#include "db/line.h"

// Classes that file a member only for objects born after maintenance release
// 1 must see a later release for the objects made here, or the member is lost.
TEST(BirthVersion, NewObjectsAreBornInTheCurrentMaintenanceRelease) {
  AcDbLine line;
  AcDb::AcDbDwgVersion version;
  AcDb::MaintenanceReleaseVersion maintenance;
  ASSERT_EQ(line.getObjectBirthVersion(version, maintenance), Acad::eOk);
  EXPECT_EQ(maintenance, AcDb::kMReleaseCurrent);
  EXPECT_GT(maintenance, AcDb::kMRelease1);
}
