#include "ed/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed/cmdstack.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/tests/session.h"
#include "ui/wnd.h"

namespace {

class DockCmdLine : public Session {
 protected:
  void type(const std::wstring& text) {
    for (wchar_t ch : text) acedGetAcadDockCmdLine()->SendMessage(WM_CHAR, static_cast<WPARAM>(ch), 0);
  }
  std::vector<std::wstring> words(size_t count) {
    std::vector<std::wstring> out;
    for (size_t i = 0; i < count; ++i) out.push_back(line().next().text);
    return out;
  }
};

TEST_F(DockCmdLine, CharactersBecomeWordsAtBlanksAndReturns) {
  script(L"");
  type(L"ZOOM E\rLINX\bE  ");
  EXPECT_EQ(words(4), (std::vector<std::wstring>{L"ZOOM", L"E", L"LINE", L""}));
  EXPECT_EQ(line().next().kind, korvel::Answer::Kind::kCancel);
}

TEST_F(DockCmdLine, AWordWaitsForItsEnd) {
  script(L"");
  type(L"LIN");
  EXPECT_EQ(line().next().kind, korvel::Answer::Kind::kCancel);
  type(L"E ");
  EXPECT_EQ(words(1), std::vector<std::wstring>{L"LINE"});
}

TEST_F(DockCmdLine, EscapeCancelsTheRunningPromptAndDropsTheHalfTypedWord) {
  script(L"5,5\n");
  type(L"LIN\x1b");
  ads_point p;
  // The prompt that asks next is cancelled; the one after reads on.
  EXPECT_EQ(acedGetPoint(nullptr, L"\n指定点: ", p), RTCAN);
  EXPECT_EQ(acedGetPoint(nullptr, L"\n指定点: ", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 5.0);
}

TEST_F(DockCmdLine, TwoEscapesBeforeACommandCancelTheRunningOne) {
  // A menu pick while a command waits: ESC ESC, then the picked command.
  acedRegCmds->addCommand(L"TESTDOCK", L"WAITER", L"WAITER", ACRX_CMD_MODAL, [] {
    acedGetAcadTextCmdLine()->SendMessage(WM_CHAR, 27, 0);
    acedGetAcadTextCmdLine()->SendMessage(WM_CHAR, 27, 0);
    acDocManager->sendStringToExecute(acDocManager->curDocument(), L"PICKED ");
    ads_point p;
    int status = acedGetPoint(nullptr, L"\n指定点: ", p);
    acutPrintf(L"\n[%d]", status);
  });
  acedRegCmds->addCommand(L"TESTDOCK", L"PICKED", L"PICKED", ACRX_CMD_MODAL, [] { acutPrintf(L"\n[picked]"); });
  script(L"WAITER\n");
  line().runCommandLoop();
  acedRegCmds->removeGroup(L"TESTDOCK");
  EXPECT_FALSE(line().failed()) << line().failure();
  size_t cancelled = output.find(L"[" + std::to_wstring(RTCAN) + L"]");
  ASSERT_NE(cancelled, std::wstring::npos) << output;
  EXPECT_NE(output.find(L"[picked]", cancelled), std::wstring::npos) << output;
}

}  // namespace
