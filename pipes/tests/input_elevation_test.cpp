/*
 * Runs the elevation command against scripted prompt answers and checks the stored elevations, the
 * printed prompts and the remembered mode. The fixture's run queues the answers first and then
 * calls the command body, so each line of a script answers one prompt in turn. The last test draws
 * the point marker directly and measures its lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "db/line.h"
#include "db/open.h"
#include "pipe_session.h"
#include "pipes/InputPipeEle.h"

namespace {

class InputElevation : public PipeSession {
 protected:
  void run(const std::wstring& lines) {
    script(lines);
    InputPipeEle();
  }
};

// Two pipes meeting at (10,0), one ending there and one starting there: the
// value at that point goes to the end of each that lies there.
TEST_F(InputElevation, APointSetsTheEndOfEveryPipeMeetingThere) {
  const AcDbObjectId first = Pipe({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId second = Pipe({10, 0, 0}, {10, 10, 0});
  // Mode 1, the shared point, its elevation, then a point at (30,30) where no pipe lies: that one
  // prints the message and the command asks again until cancelled.
  run(L"1\n10,0\n3.2\n30,30\n*cancel*\n");
  EXPECT_EQ(End(first), 3.2);
  EXPECT_EQ(Start(second), 3.2);
  EXPECT_EQ(Start(first), 0.0);
  EXPECT_NE(output.find(L"该点没有管线!"), std::wstring::npos);
  EXPECT_EQ(PipeDocData().elevationMode, CString(L"1"));
}

TEST_F(InputElevation, SegmentByPipeOffersTheNeighboursElevationAndThenTheStart) {
  const AcDbObjectId before = Pipe({0, 0, 0}, {10, 0, 0});
  SetPipeEndEle(before, 2.5);
  const AcDbObjectId pipe = Pipe({10, 0, 0}, {20, 0, 0});
  // The pipe is picked at (15,0) and both elevations are accepted with Enter. The start offers 2.5
  // from the neighbour's end at (10,0); the end then offers the start just accepted.
  run(L"2\n15,0\n\n\n*cancel*\n");
  EXPECT_NE(output.find(L"请输入起点标高<2.5>:"), std::wstring::npos) << output;
  EXPECT_NE(output.find(L"请输入终点标高<2.5>:"), std::wstring::npos) << output;
  EXPECT_EQ(Start(pipe), 2.5);
  EXPECT_EQ(End(pipe), 2.5);
  EXPECT_EQ(PipeDocData().elevationMode, CString(L"2"));
}

TEST_F(InputElevation, SegmentByPipeOffersZeroWithoutElevatedNeighbours) {
  Pipe({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId pipe = Pipe({10, 0, 0}, {20, 0, 0});
  // The neighbour has no elevation, so 0 is offered; the typed 1.25 and 4 go to start and end.
  run(L"2\n15,0\n1.25\n4\n*cancel*\n");
  EXPECT_NE(output.find(L"请输入起点标高<0>:"), std::wstring::npos) << output;
  EXPECT_EQ(Start(pipe), 1.25);
  EXPECT_EQ(End(pipe), 4.0);
}

TEST_F(InputElevation, EqualElevationForASelectionAndTheLastModeRepeats) {
  const AcDbObjectId pipes[] = {Pipe({0, 0, 0}, {10, 0, 0}), Pipe({0, 5, 0}, {10, 5, 0}), Pipe({0, 9, 0}, {10, 9, 0})};
  // The window from (-1,-1) to (11,11) holds all three pipes, the empty line ends the selection,
  // and 1.5 goes to both ends of each.
  run(L"3\nW\n-1,-1\n11,11\n\n1.5\n");
  for (const AcDbObjectId& pipe : pipes) {
    EXPECT_EQ(Start(pipe), 1.5);
    EXPECT_EQ(End(pipe), 1.5);
  }
  output.clear();
  // The empty first answer accepts mode 3, remembered from the run before; the window at (100,100)
  // catches nothing.
  run(L"\nW\n100,100\n110,110\n\n");
  EXPECT_NE(output.find(L"<3>:"), std::wstring::npos) << output;
  EXPECT_NE(output.find(L"没有选择到管线!"), std::wstring::npos) << output;
}

TEST_F(InputElevation, ACancelledModePromptDoesNothing) {
  PipeDocData().elevationMode = L"2";
  run(L"*cancel*\n");
  EXPECT_EQ(PipeDocData().elevationMode, CString(L"2"));
  // The selection prompt must not appear, which shows that the command ended at the mode prompt.
  EXPECT_EQ(output.find(L"选择对象"), std::wstring::npos);
}

// The view is 297 high on a 1600 by 900 screen: 528 wide, so each arm is an
// 80th of the diagonal, about 7.57, at 45 and 135 degrees.
TEST_F(InputElevation, TheMarkerIsACrossSizedByTheView) {
  AcDbObjectIdArray ids;
  DrawPointMarker({5, 5, 0}, ids);
  ASSERT_EQ(ids.length(), 2);
  const double arm = std::hypot(297.0 * 1600.0 / 900.0, 297.0) / 80.0;
  AcDbObjectPointer<AcDbLine> first(ids[0], AcDb::kForRead);
  ASSERT_TRUE(first);
  // The first line starts at the 45 degree tip, x = 5 + 7.57 * 0.707, about 10.35, and runs
  // through the centre to the opposite tip, hence twice the arm in length.
  EXPECT_NEAR(first->startPoint().x, 5 + arm * std::cos(0.78539815), 1e-9);
  EXPECT_NEAR(first->startPoint().distanceTo(first->endPoint()), 2 * arm, 1e-6);
  EXPECT_EQ(first->colorIndex(), 3);
  EXPECT_EQ(first->lineWeight(), AcDb::kLnWt025);
}

}  // namespace
