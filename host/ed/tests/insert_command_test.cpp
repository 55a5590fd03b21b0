// INSERT with the pauses the modules leave for the user.
#include <gtest/gtest.h>

#include "command_fixtures.h"
#include "db/blockref.h"
#include "session.h"

namespace {

using Insert = DrawingSession;

void defineBlock(const wchar_t* name) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbBlockTableRecord();
  record->setName(name);
  AcDbObjectId id;
  table->add(id, record);
  record->appendAcDbEntity(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  record->close();
  table->close();
}

TEST_F(Insert, PausesAreAnsweredByTheUser) {
  defineBlock(L"树");
  // The user answers the two pauses (X and Y scale) and then the rotation.
  script(L"2\n3\n90\n");
  ads_point at = {10, 20, 0};
  korvel::setSysVarShort(L"CMDECHO", 0);
  ASSERT_EQ(acedCommand(RTSTR, L"_insert", RTSTR, L"树", RTPOINT, at, RTSTR, L"\\", RTSTR, L"\\", 0), RTNORM);
  AcDbObjectPointer<AcDbBlockReference> ref(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->position(), AcGePoint3d(10, 20, 0));
  EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, 2.0);
  EXPECT_DOUBLE_EQ(ref->scaleFactors().sy, 3.0);
  EXPECT_NEAR(ref->rotation(), std::numbers::pi / 2, 1e-12);
}

TEST_F(Insert, ThreePausesAndDefaultRotation) {
  defineBlock(L"点");
  script(L"5,5\n2\n\n");
  korvel::setSysVarShort(L"CMDECHO", 0);
  ASSERT_EQ(acedCommand(RTSTR, L"_insert", RTSTR, L"点", RTSTR, L"\\", RTSTR, L"\\", RTSTR, L"\\", RTSTR, L"", 0),
            RTNORM);
  AcDbObjectPointer<AcDbBlockReference> ref(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->position(), AcGePoint3d(5, 5, 0));
  EXPECT_DOUBLE_EQ(ref->scaleFactors().sy, 2.0);
  EXPECT_DOUBLE_EQ(ref->rotation(), 0.0);
}

TEST_F(Insert, UnknownBlockMakesNothing) {
  AcDbObjectId before = addLine({0, 0, 0}, {1, 0, 0});
  ads_point at = {0, 0, 0};
  acedCommand(RTSTR, L"_insert", RTSTR, L"无此块", RTPOINT, at, 0);
  EXPECT_EQ(lastEntity(), before);
}

}  // namespace
