#include "ui/control_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/button.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

// A bar with one button that notes the commands it receives.
class ButtonBar : public CAdUiDockControlBar {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
  CButton button;
  std::vector<UINT> commands;
};

class ControlBarTest : public testing::Test {
 protected:
  void SetUp() override {
    frame.Create(nullptr, L"frame", 0, RECT{0, 0, 800, 600}, nullptr, 0);
    bar.Create(AfxRegisterWndClass(CS_DBLCLKS), L"bar", WS_CHILD | WS_VISIBLE, RECT{0, 0, 80, 100}, &frame, 0,
               nullptr);
    bar.button.Create(L"线段聚合", WS_CHILD | WS_VISIBLE, RECT{5, 15, 87, 37}, &bar, 511);
  }
  void TearDown() override {
    bar.DestroyWindow();
    frame.DestroyWindow();
  }
  CFrameWnd frame;
  ButtonBar bar;
};

TEST_F(ControlBarTest, DocksOnlyAtTheSidesItAllows) {
  bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
  bar.DockControlBar(CBRS_ALIGN_RIGHT);
  EXPECT_EQ(bar.korvelDockedSide(), CBRS_ALIGN_RIGHT);
  frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
  EXPECT_EQ(bar.korvelDockedSide(), CBRS_ALIGN_RIGHT);
  frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
  EXPECT_EQ(bar.korvelDockedSide(), CBRS_ALIGN_LEFT);
  bar.RestoreControlBar(AFX_IDW_DOCKBAR_LEFT);
  EXPECT_EQ(bar.korvelDockedSide(), CBRS_ALIGN_LEFT);
}

// A script's click reaches a visible bar's button; a hidden bar's buttons cannot be clicked.
TEST_F(ControlBarTest, ScriptActionsReachTheButtonsOfVisibleBars) {
  std::wstring whyNot;
  EXPECT_TRUE(korvelControlBarAction(L"@click 511", whyNot)) << whyNot;
  EXPECT_EQ(bar.commands, std::vector<UINT>{511});
  EXPECT_FALSE(korvelControlBarAction(L"@click 512", whyNot));
  frame.ShowControlBar(&bar, FALSE, FALSE);
  EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
  EXPECT_FALSE(korvelControlBarAction(L"@click 511", whyNot));
  frame.ShowControlBar(&bar, TRUE, FALSE);
  EXPECT_TRUE(korvelControlBarAction(L"@click 511", whyNot));
  EXPECT_EQ(bar.commands.size(), 2u);
}

}  // namespace
