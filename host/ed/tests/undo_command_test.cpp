// UNDO and U over the drawing's undo journal: groups marked with "BE" and
// "E", taking back steps, and commands that take back only their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixtures.h"
#include "db/circle.h"
#include "dxf/dxfwriter.h"
#include "ed/cmdstack.h"
#include "session.h"

namespace {

AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }

// The drawing as a DXF text, without the next free handle (handles taken
// by undone objects are never given out again).
std::string drawingText() {
  std::string text;
  korvel::dxf::writeDatabase(*db(), text);
  size_t at = text.find("$HANDSEED");
  if (at != std::string::npos) {
    size_t end = text.find('\n', text.find('\n', text.find('\n', at) + 1) + 1);
    text.erase(at, end - at);
  }
  return text;
}

int undo(const wchar_t* what) { return acedCommand(RTSTR, L"UNDO", RTSTR, what, 0); }

AcDbObjectId kept, moved, erased;

// A module's loop step: one group that moves, erases and adds, then the
// user's "Undo" keyword.
void stepThenUndo() {
  korvel::setSysVarShort(L"CMDECHO", 0);
  undo(L"BE");
  {
    AcDbObjectPointer<AcDbLine> l(moved, AcDb::kForWrite);
    l->setStartPoint({7, 7, 0});
    l->setColorIndex(3);
  }
  korvel::eraseEntity(erased);
  ads_point c = {50, 50, 0};
  acedCommand(RTSTR, L"CIRCLE", RTPOINT, c, RTREAL, 5.0, 0);
  addPolyline({{0, 0, 0.5}, {10, 0, 0}}, false);
  undo(L"E");
  undo(L"1");
}

// Sends "UNDO" "1" before the command has made anything.
void undoFirst() {
  korvel::setSysVarShort(L"CMDECHO", 0);
  undo(L"1");
}

// Adds a line, then sends "UNDO" "E" without a "BE" and "UNDO" "1".
void strayEnd() {
  korvel::setSysVarShort(L"CMDECHO", 0);
  addLine({30, 30, 0}, {40, 40, 0});
  undo(L"E");
  undo(L"1");
}

class Undo : public DrawingSession {
 protected:
  void SetUp() override {
    DrawingSession::SetUp();
    acedRegCmds->addCommand(L"UNDOTESTS", L"STEPTHENUNDO", L"STEPTHENUNDO", 3, stepThenUndo);
    acedRegCmds->addCommand(L"UNDOTESTS", L"UNDOFIRST", L"UNDOFIRST", 3, undoFirst);
    acedRegCmds->addCommand(L"UNDOTESTS", L"STRAYEND", L"STRAYEND", 3, strayEnd);
    kept = addLine({0, 0, 0}, {1, 0, 0});
    moved = addLine({0, 1, 0}, {1, 1, 0});
    erased = addLine({0, 2, 0}, {1, 2, 0});
  }
  void TearDown() override {
    acedRegCmds->removeGroup(L"UNDOTESTS");
    DrawingSession::TearDown();
  }
};

TEST_F(Undo, GroupTakenBackLeavesTheDrawingExactlyAsItWas) {
  std::string before = drawingText();
  script(L"STEPTHENUNDO\n");
  line().runCommandLoop();
  EXPECT_FALSE(line().failed());
  EXPECT_EQ(drawingText(), before);
  EXPECT_EQ(lastEntity(), erased);
}

TEST_F(Undo, NothingRecordedInTheCommandUndoesNothing) {
  script(L"CIRCLE\n0,0\n3\nUNDOFIRST\n");
  line().runCommandLoop();
  AcDbObjectPointer<AcDbCircle> circle(lastEntity(), AcDb::kForRead);
  EXPECT_TRUE(circle) << "the user's previous command stays";
}

TEST_F(Undo, TypedUndoTakesBackWholeCommands) {
  std::string before = drawingText();
  script(L"CIRCLE\n0,0\n3\nLINE\n0,0\n5,5\n5,0\n\nU\nUNDO\n1\nUNDO\n\n");
  line().runCommandLoop();
  EXPECT_FALSE(line().failed());
  EXPECT_EQ(drawingText(), before);
  EXPECT_NE(output.find(L"没有可放弃的操作。"), std::wstring::npos);
}

TEST_F(Undo, TypedGroupSpansCommands) {
  std::string before = drawingText();
  script(L"UNDO\nBE\nCIRCLE\n0,0\n3\nERASE\n0,2\n\nUNDO\nE\nLINE\n9,9\n8,8\n\nUNDO\n2\n");
  line().runCommandLoop();
  EXPECT_FALSE(line().failed());
  EXPECT_EQ(drawingText(), before);
}

TEST_F(Undo, EndWithoutBeginInsideACommandEndsNothing) {
  // The stray "UNDO" "E" must not close the command's own step, so the
  // command has no step of its own for "UNDO" "1" to take back.
  script(L"LINE\n9,9\n8,8\n\nSTRAYEND\n");
  line().runCommandLoop();
  AcDbObjectPointer<AcDbLine> line(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(30, 30, 0));
}

}  // namespace
