#include "common/CNumEdit.h"

#include <gtest/gtest.h>

#include "parent_window.h"
#include "ui/input_source.h"

namespace {

struct Typing {
  int integerOnly;
  const wchar_t* text;
  int selStart, selEnd;  // the caret or selection before the character
  wchar_t typed;
  const wchar_t* after;
};

class NumEditTyping : public testing::TestWithParam<Typing> {};

TEST_P(NumEditTyping, FiltersTypedCharacters) {
  const Typing& t = GetParam();
  ParentWindow parent;
  CNumEdit edit(t.integerOnly);
  edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &parent, 1001);
  edit.SetWindowText(t.text);
  edit.SetSel(t.selStart, t.selEnd);
  edit.SendMessage(WM_CHAR, t.typed);
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text.str(), t.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumEditTyping,
    testing::Values(Typing{0, L"12", 2, 2, L'.', L"12."}, Typing{0, L"1.5", 3, 3, L'.', L"1.5"},
                    Typing{0, L"1.5", 0, -1, L'.', L"1.5"}, Typing{1, L"12", 2, 2, L'.', L"12"},
                    Typing{0, L"25", 0, 0, L'-', L"-25"}, Typing{0, L"25", 1, 1, L'-', L"25"},
                    Typing{0, L"-25", 0, 0, L'-', L"-25"}, Typing{0, L"25", 0, 0, L'+', L"+25"},
                    Typing{0, L"25", 0, -1, L'-', L"-"}, Typing{0, L"1", 1, 1, L'7', L"17"},
                    Typing{0, L"1", 1, 1, L'#', L"1"}, Typing{0, L"1", 1, 1, L'$', L"1"},
                    Typing{0, L"1", 1, 1, L'%', L"1"}, Typing{0, L"1", 1, 1, L'\'', L"1"},
                    Typing{0, L"1", 1, 1, L'a', L"1"}, Typing{0, L"1", 1, 1, L' ', L"1"},
                    Typing{0, L"1", 1, 1, L'\x16', L"1"}, Typing{0, L"1", 1, 1, L'\x03', L"1"},
                    Typing{0, L"12", 2, 2, L'\b', L"1"}));

TEST(NumEdit, SetValueFormatsWithG) {
  ParentWindow parent;
  CNumEdit edit;
  edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &parent, 1001);
  const std::pair<double, const wchar_t*> cases[] = {
      {2000, L"2000"}, {0.1, L"0.1"}, {1e6, L"1E+06"}, {0.00001, L"1E-05"}, {2.5, L"2.5"}};
  for (const auto& [value, shown] : cases) {
    edit.SetValue(value);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text.str(), shown);
  }
}

TEST(NumEdit, SetValueNotifiesTheParentOfTheChange) {
  ParentWindow parent;
  CNumEdit edit;
  edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &parent, 1001);
  parent.commands.clear();
  edit.SetValue(3);
  EXPECT_NE(std::find(parent.commands.begin(), parent.commands.end(), L"1001 " + std::to_wstring(EN_CHANGE)),
            parent.commands.end());
}

TEST(NumEdit, GetValueReadsTheLeadingNumber) {
  ParentWindow parent;
  CNumEdit edit;
  edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &parent, 1001);
  const std::pair<const wchar_t*, double> cases[] = {{L"", 0.0}, {L"-", 0.0}, {L"12abc", 12.0}, {L"-2.5", -2.5}};
  for (const auto& [text, value] : cases) {
    edit.SetWindowText(text);
    EXPECT_DOUBLE_EQ(edit.GetValue(), value) << text;
  }
}

// What a user's "@set" gives a numeric box: a plain number within the host's
// bound is taken; anything else is refused whole, saying what the box would
// have held, and the box keeps its value.
struct Setting {
  int integerOnly;
  const wchar_t* typed;
  const wchar_t* held;  // what typing it would leave; null when it is taken
};

class NumEditSetting : public testing::TestWithParam<Setting> {};

TEST_P(NumEditSetting, TakesNumbersAndRefusesTheRestWhole) {
  const Setting& t = GetParam();
  ParentWindow parent;
  CNumEdit edit(t.integerOnly);
  edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &parent, 1001);
  edit.SetWindowText(L"15");
  const auto action = korvelParseAction(std::wstring(L"@set 1001 ") + t.typed);
  ASSERT_TRUE(action);
  std::wstring whyNot;
  const bool taken = edit.korvelUserAction(*action, {L"1001", t.typed}, whyNot);
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(taken, t.held == nullptr) << t.typed << ": " << whyNot;
  if (!t.held) {
    EXPECT_EQ(edit.GetValue(), std::wcstod(t.typed, nullptr)) << t.typed;
    return;
  }
  EXPECT_EQ(text.str(), L"15");
  EXPECT_EQ(whyNot, L"the field cannot take \"" + std::wstring(t.typed) + L"\" (it would hold \"" + t.held +
                        L"\"); it keeps \"15\"");
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumEditSetting,
    testing::Values(Setting{0, L"2.5", nullptr}, Setting{0, L"-3", nullptr}, Setting{0, L" 7 ", nullptr},
                    Setting{0, L"10000000000", nullptr}, Setting{0, L"-10000000000", nullptr},
                    Setting{0, L"1e308", L"1308"}, Setting{0, L"abc", L"15"}, Setting{0, L"1.2.3", L"1.23"},
                    Setting{0, L"99999999999", L"9999999999"}, Setting{0, L"-10000000001", L"-1000000000"},
                    Setting{0, L"10000000000.5", L"10000000000."}, Setting{1, L"12", nullptr},
                    Setting{1, L"2147483647", nullptr}, Setting{1, L"2.5", L"25"},
                    Setting{1, L"3000000000", L"300000000"}));

}  // namespace
