#include "ed/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
