/*
 * Checks the application windows that the host hands out: keys sent to the command line window
 * reach the command loop, the drawing view lies over the screen, and repeated requests for the
 * view or frame give the same pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "ed/frame.h"
#include "session.h"
#include "ui/messages.h"

namespace {

using Frame = Session;

TEST_F(Frame, CharactersSentToTheCommandLineAreTyped) {
  script(L"");
  CWnd* cmdLine = acedGetAcadDockCmdLine();
  ASSERT_NE(cmdLine, nullptr);
  // Esc (\x1b) drops the pending XX, and \b erases the 2 before 10 is typed, so ZOOM gets centre
  // 3,4 and height 10.
  for (wchar_t c : std::wstring(L"XX\x1bZOOM C 3,4 2\b10 ")) cmdLine->SendMessage(WM_CHAR, c, 0);
  line().runCommandLoop();
  EXPECT_FALSE(line().failed()) << line().failure();
  EXPECT_DOUBLE_EQ(korvel::sysVarReal(L"VIEWSIZE"), 10);
  EXPECT_DOUBLE_EQ(korvel::sysVarPoint(L"VIEWCTR").x, 3);
}

// The drawing view fills the main window's client area at the screen's size, so its client points are screen
// points.
TEST_F(Frame, DrawingViewIsTheScreen) {
  CWnd* view = acedGetAcadDwgView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetParent(), acedGetAcadFrame());
  CRect client;
  view->GetClientRect(&client);
  EXPECT_EQ(client.Width(), 1600);
  EXPECT_EQ(client.Height(), 900);
  CPoint p(10, 20);
  view->ClientToScreen(&p);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 20);
  EXPECT_EQ(acedGetAcadDwgView(), view);
}

TEST_F(Frame, MainWindowIsAParent) {
  CWnd* frame = acedGetAcadFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->GetSafeHwnd(), nullptr);
  EXPECT_EQ(acedGetAcadFrame(), frame);
}

}  // namespace
