// The tool bar: made once and docked at the right, its 22 buttons in a column, each typing its command.
#include "tools/frame/CDlgToolsBar.h"

#include <gtest/gtest.h>

#include "ed/cmdline.h"
#include "ed/frame.h"
#include "tools/frame/tests/tools_fixture.h"
#include "ui/messages.h"

namespace {

class ToolsBarTest : public ToolsFixture {
 protected:
  void TearDown() override {
    DeleteToolsBar();
    ToolsFixture::TearDown();
  }
};

TEST_F(ToolsBarTest, MadeOnceDockedRightWithItsButtonsInAColumn) {
  ToolsBox();
  CDlgToolsBar* bar = ToolsBar();
  ASSERT_NE(bar, nullptr);
  ToolsBox();
  EXPECT_EQ(ToolsBar(), bar);
  EXPECT_EQ(bar->GetEnabledAlignment(), CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
  EXPECT_EQ(bar->korvelDockedSide(), CBRS_ALIGN_RIGHT);
  const auto buttons = CDlgToolsBar::Buttons();
  ASSERT_EQ(buttons.size(), 22u);
  CRect last;
  bar->GetDlgItem(static_cast<int>(buttons.back().id))->GetWindowRect(&last);
  CRect first;
  bar->GetDlgItem(static_cast<int>(buttons.front().id))->GetWindowRect(&first);
  EXPECT_EQ(last.top - first.top, 25 * 21);
  EXPECT_EQ(last.Height(), 22);
  EXPECT_EQ(last.Width(), 82);
  CString caption;
  bar->GetDlgItem(531)->GetWindowText(caption);
  EXPECT_EQ(caption, L"特殊填充色块");
}

// A click types the button's command, with its ending blank, on the current drawing's command line; a closed
// bar is shown again by TOOLSBOX.
TEST_F(ToolsBarTest, ButtonsTypeTheirCommands) {
  ToolsBox();
  script(L"");
  std::wstring whyNot;
  ASSERT_TRUE(korvelControlBarAction(L"@click 531", whyNot)) << whyNot;
  ASSERT_TRUE(korvelControlBarAction(L"@click 32784", whyNot)) << whyNot;
  EXPECT_EQ(korvel::CommandLine::instance().next().text, L"FILLCOLORPATTERN");
  EXPECT_EQ(korvel::CommandLine::instance().next().text, L"SETZAXISCOORDINATE");
  acedGetAcadFrame()->ShowControlBar(ToolsBar(), FALSE, FALSE);
  EXPECT_FALSE(korvelControlBarAction(L"@click 531", whyNot));
  ToolsBox();
  EXPECT_TRUE(korvelControlBarAction(L"@click 531", whyNot));
}

}  // namespace
