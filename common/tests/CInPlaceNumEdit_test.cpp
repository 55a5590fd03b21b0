#include "common/CInPlaceNumEdit.h"

#include <gtest/gtest.h>

#include "parent_window.h"
#include "ui/grid_ctrl.h"
#include "ui/input_source.h"

namespace {

// A grid whose numeric cells open the system's numeric editor.
class NumGrid : public CGridCtrl {
 public:
  NumGrid() : CGridCtrl(3, 3, 1, 1) {}
  using CGridCtrl::OnEditCell;
  CInPlaceNumEdit* editor = nullptr;

 protected:
  void CreateInPlaceNumEdit(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text, int firstChar,
                            BOOL integerOnly) override {
    editor = new CInPlaceNumEdit(this, rect, style, id, row, col, text, static_cast<UINT>(firstChar), integerOnly);
  }
};

class InPlaceNumEditTest : public testing::Test {
 protected:
  void SetUp() override {
    grid_.Create(CRect(0, 0, 200, 80), &parent_, 5);
    for (int col = 0; col < 3; ++col) grid_.SetColumnWidth(col, 60);
    grid_.SetItemText(1, 1, L"12");
    grid_.SetCellEditType(1, 1, 2);
    grid_.SetItemText(1, 2, L"3.5");
    grid_.SetCellEditType(1, 2, 1);
  }
  CString editorText() const {
    CString text;
    grid_.editor->GetWindowText(text);
    return text;
  }
  void finish() {
    grid_.SetFocus();
    korvelPumpMessages();
  }

  ParentWindow parent_;
  NumGrid grid_;
};

TEST_F(InPlaceNumEditTest, TypedFirstCharacterGoesThroughTheFilter) {
  const std::tuple<int, UINT, const wchar_t*> cases[] = {
      {1, L'.', L"12"}, {1, L'7', L"7"}, {2, L'.', L"3.5"}, {2, L'\b', L"3."}, {1, VK_LBUTTON, L"12"}};
  for (const auto& [col, first, shown] : cases) {
    grid_.OnEditCell(1, col, first);
    ASSERT_NE(grid_.editor, nullptr);
    EXPECT_EQ(editorText().str(), shown);
    finish();
    EXPECT_EQ(grid_.GetItemText(1, col).str(), shown);
    grid_.SetItemText(1, 1, L"12");
    grid_.SetItemText(1, 2, L"3.5");
  }
}

TEST_F(InPlaceNumEditTest, UserCellActionTypesThroughTheNumericFilter) {
  KorvelQueuedInput none;
  KorvelInputScope scope(none);
  std::wstring whyNot;
  auto action = korvelParseAction(L"@cell 5 1 1 1.5x");
  std::wstring fields[2];
  action->fields(2, fields);
  EXPECT_TRUE(grid_.korvelUserAction(*action, {fields[0], fields[1]}, whyNot)) << whyNot;
  EXPECT_EQ(grid_.GetItemText(1, 1).str(), L"15");
}

TEST_F(InPlaceNumEditTest, EscRestoresTheOldTextAndEndsWithEsc) {
  grid_.OnEditCell(1, 2, L'9');
  EXPECT_EQ(editorText().str(), L"9");
  CInPlaceNumEdit* editor = grid_.editor;
  editor->SendMessage(WM_KEYDOWN, CInPlaceNumEdit::kEscape);
  EXPECT_EQ(editor->LastKey(), CInPlaceNumEdit::kEscape);
  korvelPumpMessages();
  EXPECT_EQ(grid_.GetItemText(1, 2).str(), L"3.5");
}

TEST_F(InPlaceNumEditTest, ArrowsEndTheEditOnlyWhenTypingOpenedIt) {
  grid_.OnEditCell(1, 1, VK_LBUTTON);
  grid_.editor->SendMessage(WM_KEYDOWN, CInPlaceNumEdit::kLeft);
  EXPECT_EQ(grid_.editor->LastKey(), 0u);
  finish();
  grid_.OnEditCell(1, 1, L'4');
  CInPlaceNumEdit* editor = grid_.editor;
  editor->SendMessage(WM_KEYDOWN, CInPlaceNumEdit::kLeft);
  EXPECT_EQ(editor->LastKey(), CInPlaceNumEdit::kLeft);
  korvelPumpMessages();
  EXPECT_EQ(grid_.GetItemText(1, 1).str(), L"4");
}

TEST_F(InPlaceNumEditTest, WidensUpToTheGridsRightEdge) {
  grid_.OnEditCell(1, 2, VK_LBUTTON);
  for (int i = 0; i < 40; ++i) grid_.editor->SendMessage(WM_CHAR, L'1');
  CRect editor, client;
  grid_.editor->GetWindowRect(&editor);
  grid_.ScreenToClient(&editor);
  grid_.GetClientRect(&client);
  EXPECT_EQ(editor.right, client.right);
  EXPECT_GT(editor.Width(), 60);
  finish();
}

}  // namespace
