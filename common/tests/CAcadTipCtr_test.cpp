// The tip beside the cursor: where a drawing point lands in the view, and the tip window shown, kept inside its
// owner and hidden again.
#include "common/CAcadTipCtr.h"

#include <gtest/gtest.h>

#include "common/PlaceEntityTip.h"
#include "ed/frame.h"
#include "ed/sysvars.h"
#include "ui/messages.h"
#include "ui/output_sink.h"

namespace {

// The default view: centre (210, 148.5), 297 units high on a screen of 1600 by 900 pixels.
TEST(PlaceEntityTipTest, PixelsOfTheDefaultView) {
  struct Case {
    AcGePoint3d point;
    int x, y;
  } cases[] = {
      {{210, 148.5, 0}, 800, 450},
      {{243, 148.5, 0}, 900, 450},
      {{210, 115.5, 0}, 800, 550},
      {{210.2, 148.6, 0}, 800, 449},
      // Far off the view, as a drag in a millimetre drawing goes.
      {{1e12, -1e12, 0}, 1000000000, 1000000000},
      {{-1e300, 1e300, 0}, -1000000000, -1000000000},
  };
  for (const Case& c : cases) {
    int x = 0, y = 0;
    PlaceEntityTip(c.point, x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

class TipTest : public testing::Test {
 protected:
  void SetUp() override { previous_ = korvelSetOutputSink(&output_); }
  void TearDown() override {
    CAcadTipCtr::HideTip();
    korvelSetOutputSink(previous_);
  }
  KorvelCapturedOutput output_;
  KorvelOutputSink* previous_ = nullptr;
};

TEST_F(TipTest, ShownAtTheOffsetAndHidden) {
  CAcadTipCtr controller;
  controller.m_position = POINT{100, 200};
  controller.m_offset = POINT{10, 30};
  CStringArray lines;
  lines.Add(L"道路等级: 支路");
  lines.Add(L"道路长度: 100 米");
  CAcadTipCtr* tip = controller.ShowTip(acedGetAcadDwgView(), lines);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(CAcadTipCtr::CurrentTip(), tip);
  EXPECT_TRUE(controller.m_lines.IsEmpty());
  CRect r;
  tip->GetWindowRect(&r);
  EXPECT_EQ(r.left, 110);
  EXPECT_EQ(r.top, 230);
  // The longest line in 13-pixel characters (five CJK full width, six others half), two lines of 15 pixels and a
  // margin.
  EXPECT_EQ(tip->GetLongestLine(), L"道路长度: 100 米");
  EXPECT_EQ(r.Width(), 5 * 13 + 6 * 13 / 2 + 2);
  EXPECT_EQ(r.Height(), (13 + 2) * 2 + 2);
  EXPECT_EQ(output_.text(), L"[tip] 道路等级: 支路\n[tip] 道路长度: 100 米");
  CAcadTipCtr::HideTip();
  EXPECT_EQ(CAcadTipCtr::CurrentTip(), nullptr);
  EXPECT_EQ(output_.lines().back(), L"[tip hidden]");
}

TEST_F(TipTest, PulledBackInsideTheOwnerAndClosedByAPress) {
  CAcadTipCtr controller;
  controller.m_position = POINT{1595, 895};
  CStringArray lines;
  lines.Add(L"x");
  CAcadTipCtr* tip = controller.ShowTip(acedGetAcadDwgView(), lines);
  ASSERT_NE(tip, nullptr);
  CRect r;
  tip->GetWindowRect(&r);
  EXPECT_EQ(r.right, 1600);
  EXPECT_EQ(r.bottom, 900);
  MSG press{tip->m_hWnd, WM_LBUTTONDOWN, 0, 0, {}};
  EXPECT_TRUE(tip->PreTranslateMessage(&press));
  EXPECT_EQ(CAcadTipCtr::CurrentTip(), nullptr);
}

}  // namespace
