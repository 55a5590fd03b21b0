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

// Esc at the first pause cancels the whole call: the values after it start no command.
TEST_F(Insert, CancelAtAPauseEndsTheWholeCall) {
  defineBlock(L"点");
  script(L"*cancel*\n");
  korvel::setSysVarShort(L"CMDECHO", 0);
  EXPECT_EQ(acedCommand(RTSTR, L"_insert", RTSTR, L"点", RTSTR, L"\\", RTSTR, L"\\", RTSTR, L"\\", RTSTR, L"", 0),
            RTCAN);
  EXPECT_EQ(output.find(L"未知命令"), std::wstring::npos) << output;
  EXPECT_TRUE(lastEntity().isNull());
}

TEST_F(Insert, ScalesFromACornerTheCornerKeywordOrXyz) {
  struct Case {
    const wchar_t* answers;  // after the pauses for the point and the scale
    double sx, sy, sz;
  };
  const Case cases[] = {
      {L"14,26\n0\n", 4, 6, 4},        // a point answers the X scale: the box's corner
      {L"@-2,3\n0\n", -2, 3, -2},      // relative to the insertion point
      {L"c\n12,21\n0\n", 2, 1, 2},     // Corner, then the corner
      {L"XYZ\n2\n3\n4\n0\n", 2, 3, 4},
      {L"XYZ\n2\n\n\n0\n", 2, 2, 2},  // Enter takes X's
      {L"xyz\nC\n11,22\n0\n", 1, 2, 1},
      {L"5\n\n0\n", 5, 5, 5},          // a factor, Y takes it
  };
  defineBlock(L"亭");
  for (const Case& c : cases) {
    script(std::wstring(L"10,20\n") + c.answers);
    korvel::setSysVarShort(L"CMDECHO", 0);
    ASSERT_EQ(acedCommand(RTSTR, L"_insert", RTSTR, L"亭", RTSTR, L"\\", RTSTR, L"\\", 0), RTNORM) << c.answers;
    AcDbObjectPointer<AcDbBlockReference> ref(lastEntity(), AcDb::kForRead);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->position(), AcGePoint3d(10, 20, 0)) << c.answers;
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, c.sx) << c.answers;
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sy, c.sy) << c.answers;
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sz, c.sz) << c.answers;
    EXPECT_FALSE(line().failed()) << line().failure();
  }
}

TEST_F(Insert, ACornerInLineWithThePointIsRefused) {
  defineBlock(L"亭");
  // Typed at the terminal the prompt asks again; in a script the run ends.
  script(L"-insert\n亭\n0,0\n5,0\n5,5\n\n", true);
  line().runCommandLoop();
  AcDbObjectPointer<AcDbBlockReference> ref(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(ref);
  EXPECT_DOUBLE_EQ(ref->scaleFactors().sy, 5.0);
  EXPECT_NE(output.find(L"值必须非零。"), std::wstring::npos);
  AcDbObjectId placed = lastEntity();
  script(L"-insert\n亭\n0,0\nabc\n");
  line().runCommandLoop();
  EXPECT_TRUE(line().failed());
  EXPECT_NE(output.find(L"需要数值、对角点或选项关键字。"), std::wstring::npos);
  EXPECT_EQ(lastEntity(), placed);
}

TEST_F(Insert, UnknownBlockMakesNothing) {
  AcDbObjectId before = addLine({0, 0, 0}, {1, 0, 0});
  ads_point at = {0, 0, 0};
  acedCommand(RTSTR, L"_insert", RTSTR, L"无此块", RTPOINT, at, 0);
  EXPECT_EQ(lastEntity(), before);
}

}  // namespace
