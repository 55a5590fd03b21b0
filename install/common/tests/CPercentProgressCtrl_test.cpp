/*
 * Checks the percentage bar at two levels: the painting functions on plain rectangles and numbers,
 * and the control attached to a child window. The window tests set a range, move the position and
 * read the picture last painted, so an old text still showing means that no redraw took place.
 */
#include "install/common/CPercentProgressCtrl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A progress bar 200 pixels wide on a window of its own, subclassed as the
// programs subclass their dialog's bar.
class PercentBar : public testing::Test {
 protected:
  // The plain control must exist under id 1000 before SubclassDlgItem, which looks it up by that
  // id. Its 200 by 20 client area is what the expected pixel numbers start from.
  void SetUp() override {
    parent_.Create(L"", L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 100), nullptr, 0);
    control_.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), &parent_, 1000);
    ASSERT_TRUE(bar_.SubclassDlgItem(1000, &parent_));
  }
  std::wstring shown() { return bar_.picture().text.str(); }
  CWnd parent_;
  CProgressCtrl control_;
  CPercentProgressCtrl bar_;
};

// The edge is width * (pos - lower) / (upper - lower), truncated and held within the bar; the
// percentage is not held. 0..3 at 2 gives 400 / 3 = 133 pixels and 66%, while 0..4 at 6 fills 200
// pixels and reads 150%.
TEST(PaintPercentBar, FillsTheFractionAndTruncatesThePercentage) {
  const CRect client(0, 0, 200, 20);
  struct Case {
    int lower, upper, pos;
    int edge;
    const wchar_t* text;
  } cases[] = {
      {0, 100, 0, 0, L"0%"},   {0, 4, 1, 50, L"25%"},    {0, 4, 2, 100, L"50%"},   {0, 4, 3, 150, L"75%"},
      {0, 3, 2, 133, L"66%"},  {0, 4, 6, 200, L"150%"},  {0, 4, -1, 0, L"-25%"},   {10, 20, 15, 100, L"50%"},
  };
  for (const Case& c : cases) {
    const PercentBarPicture p = PaintPercentBar(client, c.lower, c.upper, c.pos, true, CString());
    ASSERT_TRUE(p.drawn);
    EXPECT_EQ(p.filled, CRect(0, 0, c.edge, 20)) << c.lower << ".." << c.upper << " at " << c.pos;
    EXPECT_EQ(p.empty, CRect(c.edge, 0, 200, 20)) << c.lower << ".." << c.upper << " at " << c.pos;
    EXPECT_EQ(p.text.str(), c.text) << c.lower << ".." << c.upper << " at " << c.pos;
  }
}

TEST(PaintPercentBar, AnEmptyRangeDrawsNothingAndAnOwnTextReplacesThePercentage) {
  EXPECT_FALSE(PaintPercentBar(CRect(0, 0, 200, 20), 5, 5, 5, true, CString()).drawn);
  EXPECT_FALSE(PaintPercentBar(CRect(0, 0, 200, 20), 6, 5, 5, true, CString()).drawn);
  EXPECT_EQ(PaintPercentBar(CRect(0, 0, 200, 20), 0, 4, 1, true, CString(L"正在复制")).text.str(), L"正在复制");
  // With the text switched off, even an own text is not drawn.
  EXPECT_TRUE(PaintPercentBar(CRect(0, 0, 200, 20), 0, 4, 1, false, CString(L"正在复制")).text.IsEmpty());
}

TEST(PercentBarWidth, TruncatesAndGivesZeroForAnEmptyRange) {
  EXPECT_EQ(PercentBarWidth(0, 3, 2, 200), 133);
  EXPECT_EQ(PercentBarWidth(0, 3, 3, 200), 200);
  EXPECT_EQ(PercentBarWidth(0, 0, 7, 200), 0);
}

// SetPos and StepIt return the position before the move, so the step from 3 returns 3 although the
// bar then shows 100%.
TEST_F(PercentBar, AFreshBarShowsZeroAndPositionsRedrawWhenTheWidthChanges) {
  EXPECT_EQ(bar_.SetPos(0), 0);
  EXPECT_EQ(shown(), L"0%");
  EXPECT_EQ(bar_.picture().filled.Width(), 0);
  bar_.SetRange(0, 4);
  EXPECT_EQ(bar_.SetPos(3), 0);
  EXPECT_EQ(shown(), L"75%");
  EXPECT_EQ(bar_.picture().filled, CRect(0, 0, 150, 20));
  EXPECT_EQ(bar_.StepIt(), 3);
  EXPECT_EQ(shown(), L"100%");
}

TEST_F(PercentBar, SteppingWithinOnePixelDoesNotRedraw) {
  bar_.SetRange(0, 1000);
  bar_.SetPos(5);  // 1 pixel: 0% shown
  EXPECT_EQ(shown(), L"0%");
  bar_.SetStep(4);
  bar_.StepIt();  // 9 of 1000 is still 1 pixel
  EXPECT_EQ(bar_.GetPos(), 9);
  EXPECT_EQ(shown(), L"0%");
  bar_.StepIt();  // 13 of 1000 is 2 pixels
  EXPECT_EQ(shown(), L"1%");
}

TEST_F(PercentBar, ResizingForgetsTheWidthSoTheNextPositionRedraws) {
  bar_.SetRange(0, 4);
  bar_.SetPos(2);
  bar_.SetRange(0, 8);  // no redraw: still 50% shown
  // The fill is 100 pixels before and after, 200 * 2 / 4 and 400 * 2 / 8, so only a forgotten
  // width explains the new text.
  bar_.MoveWindow(10, 10, 400, 20);
  bar_.SetPos(2);       // 100 pixels as before, yet drawn anew after the resize
  EXPECT_EQ(shown(), L"25%");
  EXPECT_EQ(bar_.picture().filled, CRect(0, 0, 100, 20));
}

// The position is kept even though nothing is drawn: StepIt returns the 3 that SetPos stored.
TEST_F(PercentBar, AnEmptyRangeNeitherDividesNorDraws) {
  bar_.SetRange(0, 0);
  EXPECT_EQ(bar_.SetPos(3), 0);
  EXPECT_EQ(bar_.StepIt(), 3);
  EXPECT_FALSE(bar_.picture().drawn);
}

TEST_F(PercentBar, ItsOwnTextReplacesThePercentageUntilEmptied) {
  bar_.SetRange(0, 4);
  bar_.SetPos(1);
  bar_.SetWindowText(L"卸载中");
  bar_.SendMessage(WM_PAINT);
  EXPECT_EQ(shown(), L"卸载中");
  CString text;
  bar_.GetWindowText(text);
  EXPECT_EQ(text.str(), L"卸载中");
  // Room for three characters takes two and the terminating zero, so the text is cut and 2
  // returned.
  wchar_t small[3] = {L'x', L'x', L'x'};
  EXPECT_EQ(bar_.GetWindowText(small, 3), 2);
  EXPECT_EQ(std::wstring(small), L"卸载");
  bar_.SetWindowText(L"");
  bar_.SendMessage(WM_PAINT);
  EXPECT_EQ(shown(), L"25%");
  bar_.SetShowText(false);
  bar_.SendMessage(WM_PAINT);
  EXPECT_TRUE(bar_.picture().text.IsEmpty());
}

TEST(PercentBarWithoutWindow, SetPosReturnsMinusOneAndChangesNothing) {
  CPercentProgressCtrl bar;
  EXPECT_EQ(bar.SetPos(40), -1);
  EXPECT_EQ(bar.GetPos(), 0);
}

}  // namespace
