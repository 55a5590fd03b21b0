/*
 * Checks which item the auto-completing combo box picks for typed text, and that its owner hears
 * nothing of the typing. Typing goes through a parsed "@set" action handed to the control, while
 * the parent window records the commands it receives.
 */
#include "common/CAutoCompletionComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "parent_window.h"
#include "ui/input_source.h"

namespace {

class AutoCompletion : public testing::Test {
 protected:
  void SetUp() override {
    combo_.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 100, 200), &parent_, 1010);
    for (const wchar_t* name : {L"黑松", L"雪松", L"松柏"}) combo_.AddString(name);
    // Drops whatever creating and filling the box reported, so that a test sees only what typing
    // sends.
    parent_.commands.clear();
  }
  void type(const std::wstring& text) { typeInto(combo_, 1010, text); }
  // Takes any combo box, so that a plain one can be typed into the same way for comparison.
  static void typeInto(CComboBox& combo, int id, const std::wstring& text) {
    auto action = korvelParseAction(L"@set " + std::to_wstring(id) + L" " + text);
    std::wstring fields[2];
    action->fields(2, fields);
    std::wstring whyNot;
    ASSERT_TRUE(combo.korvelUserAction(*action, {fields[0], fields[1]}, whyNot)) << whyNot;
  }
  CString text() const {
    CString t;
    combo_.GetWindowText(t);
    return t;
  }

  ParentWindow parent_;
  CAutoCompletionComboBox combo_;
};

TEST_F(AutoCompletion, SelectsTheItemHoldingTheTextEarliestAndKeepsTheTyping) {
  type(L"松");
  // 松 is the second character of items 0 and 1 but the first of item 2, so item 2 wins.
  EXPECT_EQ(combo_.GetCurSel(), 2);
  EXPECT_TRUE(combo_.GetDroppedState());
  EXPECT_EQ(text().str(), L"松");
}

TEST_F(AutoCompletion, BestItemIsTheEarliestPositionThenTheEarliestItem) {
  // Empty text is found at the start of every item, and the tie goes to item 0.
  const std::pair<const wchar_t*, int> cases[] = {{L"松", 2}, {L"雪", 1}, {L"黑松", 0}, {L"S", -1}, {L"", 0}};
  for (const auto& [typed, best] : cases) EXPECT_EQ(combo_.FindBestItem(typed), best) << typed;
}

TEST_F(AutoCompletion, TextNoItemHoldsChangesNothing) {
  type(L"松");
  // The first typing left item 2 selected, so there is a selection to lose here.
  type(L"柳");
  // Typing took the selection away, and completion chose no other item.
  EXPECT_EQ(combo_.GetCurSel(), -1);
  EXPECT_EQ(text().str(), L"柳");
}

TEST_F(AutoCompletion, EmptyTextSelectsTheFirstItem) {
  type(L"");
  EXPECT_EQ(combo_.GetCurSel(), 0);
}

TEST_F(AutoCompletion, TheOwnerHearsNoEditChange) {
  // A plain combo box beside it tells its owner of the same typing.
  CComboBox plain;
  plain.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 100, 200), &parent_, 1011);
  plain.AddString(L"黑松");
  typeInto(plain, 1011, L"松");
  type(L"松");
  const std::wstring editChange = L" " + std::to_wstring(CBN_EDITCHANGE);
  // The plain box proves that the parent does record edit changes; without it the absence checked
  // next would show nothing.
  EXPECT_NE(std::find(parent_.commands.begin(), parent_.commands.end(), L"1011" + editChange), parent_.commands.end());
  EXPECT_EQ(std::find(parent_.commands.begin(), parent_.commands.end(), L"1010" + editChange), parent_.commands.end());
}

}  // namespace
