#include "ed/winmsgfilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed/frame.h"
#include "ed/tests/session.h"

namespace {

std::vector<MSG> seen;

// Consumes the grave accent and notes every message it sees.
BOOL ConsumeGrave(MSG* msg) {
  seen.push_back(*msg);
  return msg->message == WM_CHAR && msg->wParam == L'`';
}

BOOL ConsumeNothing(MSG*) { return FALSE; }

class WinMsgFilter : public Session {
 protected:
  void SetUp() override {
    Session::SetUp();
    seen.clear();
  }
  void TearDown() override {
    acedRemoveFilterWinMsg(ConsumeGrave);
    acedRemoveFilterWinMsg(ConsumeNothing);
    Session::TearDown();
  }
};

TEST_F(WinMsgFilter, RegistersEachHookOnceAndRemovesOnlyRegisteredOnes) {
  EXPECT_TRUE(acedRegisterFilterWinMsg(ConsumeGrave));
  EXPECT_FALSE(acedRegisterFilterWinMsg(ConsumeGrave));
  EXPECT_FALSE(acedRegisterFilterWinMsg(nullptr));
  EXPECT_TRUE(acedRemoveFilterWinMsg(ConsumeGrave));
  EXPECT_FALSE(acedRemoveFilterWinMsg(ConsumeGrave));
}

TEST_F(WinMsgFilter, TypedLinesLoseConsumedCharactersAndWholeConsumedLinesAreNoInput) {
  acedRegisterFilterWinMsg(ConsumeNothing);
  acedRegisterFilterWinMsg(ConsumeGrave);
  script(L"`\n``\na`b\n\n");
  EXPECT_EQ(line().next().text, L"ab");
  EXPECT_EQ(line().next().kind, korvel::Answer::Kind::kEnter);  // the empty line stays Enter
  ASSERT_EQ(seen.size(), 6u);
  for (const MSG& msg : seen) {
    EXPECT_EQ(msg.message, WM_CHAR);
    EXPECT_EQ(msg.hwnd, acedGetAcadDockCmdLine()->GetSafeHwnd());
  }
  EXPECT_EQ(seen[3].wParam, static_cast<WPARAM>(L'a'));
}

TEST_F(WinMsgFilter, WithoutHooksLinesPassUnchanged) {
  script(L"`\n");
  EXPECT_EQ(line().next().text, L"`");
  EXPECT_TRUE(seen.empty());
}

TEST_F(WinMsgFilter, AfterRemovalTheCharactersReachTheCommandLineAgain) {
  acedRegisterFilterWinMsg(ConsumeGrave);
  acedRemoveFilterWinMsg(ConsumeGrave);
  script(L"a`\n");
  EXPECT_EQ(line().next().text, L"a`");
}

}  // namespace
