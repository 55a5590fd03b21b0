#include "common/CInplaceButton.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ui/grid_ctrl.h"

namespace {

// A dialog stand-in that keeps the end-of-edit notifications its grid passes on.
class NotifiedParent : public CWnd {
 public:
  NotifiedParent() { Create(L"", L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }
  std::vector<GV_ITEM> ended;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
    if (info->hdr.code == GVN_ENDLABELEDIT) ended.push_back(info->item);
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

using Mark = CInplaceButton::Mark;

bool sameMark(const Mark& a, const Mark& b) { return a.kind == b.kind && a.colour == b.colour && a.box == b.box; }

class InplaceButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    grid_.Create(CRect(0, 0, 200, 80), &parent_, 5);
    grid_.SetItemText(1, 1, L"R&D");
    grid_.SetCellEditType(1, 1, 8);
  }
  CInplaceButton* open() {
    CRect rect(60, 20, 120, 40);
    return new CInplaceButton(&grid_, rect, ES_LEFT, IDC_INPLACE_CONTROL, 1, 1, grid_.GetItemText(1, 1), VK_LBUTTON);
  }

  NotifiedParent parent_;
  CGridCtrl grid_{3, 3, 1, 1};
};

TEST_F(InplaceButtonTest, ShowsTheCellTextAndTakesTheFocus) {
  CInplaceButton* button = open();
  EXPECT_EQ(CWnd::GetFocus(), button);
  EXPECT_EQ(button->GetDlgCtrlID(), static_cast<int>(IDC_INPLACE_CONTROL));
  CString text;
  button->GetWindowText(text);
  EXPECT_EQ(text.str(), L"R&D");
  grid_.SetFocus();
  korvelPumpMessages();
}

TEST_F(InplaceButtonTest, LosingTheFocusEndsOnceWithTheTextUnchangedAndNoKey) {
  open();
  grid_.SetFocus();
  korvelPumpMessages();
  ASSERT_EQ(parent_.ended.size(), 1u);
  const GV_ITEM& item = parent_.ended.front();
  EXPECT_EQ(item.row, 1);
  EXPECT_EQ(item.col, 1);
  EXPECT_EQ(item.mask, static_cast<UINT>(GVIF_TEXT | GVIF_PARAM));
  EXPECT_EQ(item.strText.str(), L"R&D");
  EXPECT_EQ(item.lParam, 0);
  EXPECT_EQ(grid_.GetItemText(1, 1).str(), L"R&D");
}

TEST(InplaceButtonDots, NarrowFacesGetPixelsWideFacesGetCirclesOfATenthOfTheWidth) {
  const std::tuple<CRect, int, Mark::Kind, CRect> cases[] = {
      {CRect(1, 1, 18, 17), 0, Mark::Pixel, CRect(5, 9, 6, 10)},
      {CRect(0, 0, 19, 10), 1, Mark::Pixel, CRect(6, 7, 7, 8)},
      {CRect(0, 0, 20, 10), 0, Mark::Circle, CRect(4, 5, 6, 7)},
      {CRect(0, 0, 40, 20), 1, Mark::Circle, CRect(10, 10, 14, 14)},
      {CRect(1, 1, 59, 17), 0, Mark::Circle, CRect(16, 7, 21, 12)},
  };
  for (const auto& [face, offset, kind, first] : cases) {
    CInplaceButton::Drawing dc;
    CInplaceButton::DrawDots(dc, RGB(1, 2, 3), face, offset);
    ASSERT_EQ(dc.size(), 3u);
    const int step = (face.right - face.left) / 4;
    for (int i = 0; i < 3; ++i) {
      CRect expected = first;
      expected.OffsetRect(i * step, 0);
      EXPECT_TRUE(sameMark(dc[i], {kind, RGB(1, 2, 3), expected})) << "face width " << face.Width() << " dot " << i;
    }
  }
}

TEST_F(InplaceButtonTest, PaintDrawsTheFaceThenLightDotsUnderGreyOnes) {
  CInplaceButton* button = open();
  CRect client;
  button->GetClientRect(&client);
  const CRect face(client.left + 1, client.top + 1, client.right - 2, client.bottom - 2);
  CInplaceButton::Drawing dc;
  button->Paint(dc);
  ASSERT_EQ(dc.size(), 7u);
  EXPECT_TRUE(sameMark(dc[0], {Mark::Face, CInplaceButton::kFaceColour, face}));
  CInplaceButton::Drawing light, grey;
  CInplaceButton::DrawDots(light, CInplaceButton::kHighlightColour, face, 1);
  CInplaceButton::DrawDots(grey, CInplaceButton::kGrayTextColour, face, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(sameMark(dc[1 + i], light[i]));
    EXPECT_TRUE(sameMark(dc[4 + i], grey[i]));
  }
  grid_.SetFocus();
  korvelPumpMessages();
}

}  // namespace

namespace {

// A grid whose button cells open the shared button editor.
class ButtonGrid : public CGridCtrl {
 public:
  ButtonGrid() : CGridCtrl(3, 3, 1, 1) {}
  using CGridCtrl::OnEditCell;
  CInplaceButton* button = nullptr;

 protected:
  void CreateInPlaceButton(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text, int firstChar) override {
    button = new CInplaceButton(this, rect, style, id, row, col, text, static_cast<UINT>(firstChar));
  }
};

TEST(InplaceButtonGrid, ButtonCellsOpenTheSharedButton) {
  NotifiedParent parent;
  ButtonGrid grid;
  grid.Create(CRect(0, 0, 200, 80), &parent, 5);
  grid.SetItemText(1, 1, L"R&D");
  grid.SetCellEditType(1, 1, 8);
  grid.OnEditCell(1, 1, VK_LBUTTON);
  ASSERT_NE(grid.button, nullptr);
  CString shown;
  grid.button->GetWindowText(shown);
  EXPECT_EQ(shown.str(), L"R&D");
}

}  // namespace
