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
  for (wchar_t c : std::wstring(L"XX\x1bZOOM C 3,4 2\b10 ")) cmdLine->SendMessage(WM_CHAR, c, 0);
  line().runCommandLoop();
  EXPECT_FALSE(line().failed()) << line().failure();
  EXPECT_DOUBLE_EQ(korvel::sysVarReal(L"VIEWSIZE"), 10);
  EXPECT_DOUBLE_EQ(korvel::sysVarPoint(L"VIEWCTR").x, 3);
}

TEST_F(Frame, MainWindowIsAParent) {
  CWnd* frame = acedGetAcadFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->GetSafeHwnd(), nullptr);
  EXPECT_EQ(acedGetAcadFrame(), frame);
}

}  // namespace
