// The menu bar in a drawing session: made once, docked at the top, its items typing their commands on the command
// line (after cancelling what runs there), nothing without a drawing, gone with the module.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/script_fixture.h"
#include "ed/cmdstack.h"
#include "ed/dialoginput.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "shell/menubar/MenuBarModule.h"
#include "ui/window_sizing.h"

namespace {

// What the test commands saw: each name they ran under, and how their prompt ended.
std::wstring ran;

void TreeSchedule() { ran += L"TREESCHEDULE;"; }
void ScaleBlock() { ran += L"SCALEBLOCK;"; }
void AskPoint() {
  ads_point p;
  ran += acedGetPoint(nullptr, L"\n点:", p) == RTCAN ? L"ASKPOINT cancelled;" : L"ASKPOINT;";
}

class MenuBarSession : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    dialogs_ = std::make_unique<korvel::DialogConnection>();
    ran.clear();
    acedRegCmds->addCommand(L"MENUBARTEST", L"TREESCHEDULE", L"TREESCHEDULE", ACRX_CMD_MODAL, TreeSchedule);
    acedRegCmds->addCommand(L"MENUBARTEST", L"SCALEBLOCK", L"SCALEBLOCK", ACRX_CMD_MODAL, ScaleBlock);
    acedRegCmds->addCommand(L"MENUBARTEST", L"ASKPOINT", L"ASKPOINT", ACRX_CMD_MODAL, AskPoint);
    InitMenuBarApplication();
  }
  void TearDown() override {
    UnloadMenuBarApplication();
    acedRegCmds->removeGroup(L"MENUBARTEST");
    dialogs_.reset();
    ScriptFixture::TearDown();
  }
  // Runs the lines at the command prompt until they end.
  void run(const std::wstring& lines) {
    script(lines);
    korvel::CommandLine::instance().runCommandLoop();
  }
  bool shows(const std::wstring& text) const { return output.find(text) != std::wstring::npos; }
  size_t count(const std::wstring& text) const {
    size_t n = 0;
    for (size_t at = output.find(text); at != std::wstring::npos; at = output.find(text, at + 1)) ++n;
    return n;
  }
  CMenuBar* bar() const { return MenuBarReactor() ? MenuBarReactor()->MenuBar() : nullptr; }

 private:
  std::unique_ptr<korvel::DialogConnection> dialogs_;
};

// The bar is made at the first KORVELMENU, docked at the top, and printed with its menus; a second call (here by
// the local name) shows the same bar and prints nothing more.
TEST_F(MenuBarSession, ShownOnceDockedAtTheTop) {
  EXPECT_EQ(bar(), nullptr);
  run(L"KORVELMENU\nKORVEL\n");
  ASSERT_NE(bar(), nullptr);
  EXPECT_TRUE(bar()->IsWindowVisible());
  EXPECT_EQ(bar()->korvelDockedSide(), CBRS_ALIGN_TOP);
  EXPECT_EQ(bar()->GetEnabledAlignment(), CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
  EXPECT_FALSE(bar()->korvelDock(CBRS_ALIGN_LEFT));
  EXPECT_FALSE(bar()->korvelDock(CBRS_ALIGN_RIGHT));
  EXPECT_EQ(count(L"[bar] KORVEL 菜单, docked at the top"), 1u) << output;
  EXPECT_TRUE(shows(L"  14: [ KORVEL系统] KORVEL 系统\n")) << output;
  EXPECT_TRUE(shows(L"  14:   系统初始化 (350001)\n  14:   绘制图框 (350002)\n")) << output;
  EXPECT_TRUE(shows(L"  14:   绘制坐标网 (350004)\n  14:   ---\n  14:   指北针 (350005)\n")) << output;
  EXPECT_TRUE(shows(L"  14: [ 图库中心] KORVEL 图库中心\n")) << output;
  EXPECT_FALSE(shows(L"未知命令")) << output;
}

// The menu control is as wide as its fourteen title buttons (16 pixels of margin each, 6 a Latin and 12 a Chinese
// character: 82 for " KORVEL系统", 46 for a two-character title, 58 and 70 for " 做法图" and " 图库中心") and 22
// high; floating, the bar adds two borders and 14 across and the small caption, a border and 14 down.
TEST_F(MenuBarSession, FloatingSizeFromTheMenuControl) {
  run(L"KORVELMENU\n");
  ASSERT_NE(bar(), nullptr);
  EXPECT_EQ(bar()->FloatingWidth(), 82 + 11 * 46 + 58 + 70 + 2 + 14);
  EXPECT_EQ(bar()->FloatingHeight(), 22 + 15 + 1 + 14);
  long width = 0, height = 0;
  bar()->GetFloatingMinSize(&width, &height);
  EXPECT_EQ(width, 732);
  EXPECT_EQ(height, 52);
  // The menu control sits 7 pixels inside the bar at its own size.
  CRect placed;
  bar()->MenuControl().GetWindowRect(&placed);
  EXPECT_EQ(placed.left, 7);
  EXPECT_EQ(placed.top, 7);
  EXPECT_EQ(placed.Width(), 716);
  EXPECT_EQ(placed.Height(), 22);
}

// Dragging the right edge, the bottom edge or the bottom-right corner keeps the floating size; other edges are
// left to the user.
TEST_F(MenuBarSession, UserSizingKeepsTheFloatingSize) {
  run(L"KORVELMENU\n");
  ASSERT_NE(bar(), nullptr);
  struct Case {
    UINT side;
    CRect expected;
  } cases[] = {
      {WMSZ_RIGHT, CRect(10, 20, 742, 300)},       {WMSZ_BOTTOM, CRect(10, 20, 400, 72)},
      {WMSZ_BOTTOMRIGHT, CRect(10, 20, 742, 72)},  {WMSZ_LEFT, CRect(10, 20, 400, 300)},
      {WMSZ_TOP, CRect(10, 20, 400, 300)},         {WMSZ_TOPRIGHT, CRect(10, 20, 400, 300)},
  };
  for (const Case& c : cases) {
    CRect rect(10, 20, 400, 300);
    bar()->OnUserSizing(c.side, &rect);
    EXPECT_EQ(rect, c.expected) << c.side;
  }
  EXPECT_FALSE(bar()->OnClosing());
}

// Docked at the top or the bottom, two vertical grip bars 4 apart at the left end; floating, none.
TEST_F(MenuBarSession, Gripper) {
  run(L"KORVELMENU\n");
  ASSERT_NE(bar(), nullptr);
  const std::vector<CRect> docked = bar()->GripperBars();
  ASSERT_EQ(docked.size(), 2u);
  EXPECT_EQ(docked[0], CRect(4, 4, 7, 50));
  EXPECT_EQ(docked[1], CRect(8, 4, 11, 50));
  CMenuBar floating;
  ASSERT_TRUE(floating.Create(acedGetAcadFrame(), L"KORVEL 菜单"));
  EXPECT_TRUE(floating.GripperBars().empty());
  floating.DestroyWindow();
}

TEST_F(MenuBarSession, ContextMenuEntryGreyed) {
  run(L"KORVELMENU\n");
  ASSERT_NE(bar(), nullptr);
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 4098, L"隐藏");
  menu.AppendMenu(MF_STRING, 4099, L"其它");
  EXPECT_TRUE(bar()->AddCustomMenuItems(menu));
  EXPECT_EQ(menu.GetMenuState(4098, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  EXPECT_EQ(menu.GetMenuState(4099, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

// An item types its command and one blank, after two Esc; by title and text or by the command id, the same
// handler for the same command in two menus; the host's own toolbar goes in lower case.
TEST_F(MenuBarSession, ItemsTypeTheirCommands) {
  run(L"KORVELMENU\n@menu 绿化 树木统计表\n@menu 352018\n@menu 绿化 图块缩放\n@menu 工具 块缩放\n"
      L"@menu KORVEL系统 工具栏\n");
  EXPECT_EQ(count(L"[command line] \"TREESCHEDULE \""), 2u) << output;
  EXPECT_EQ(count(L"[command line] \"SCALEBLOCK \""), 2u) << output;
  EXPECT_EQ(count(L"[command line] \"toolbar \""), 1u) << output;
  EXPECT_EQ(ran, L"TREESCHEDULE;TREESCHEDULE;SCALEBLOCK;SCALEBLOCK;") << output;
  EXPECT_EQ(count(L"*取消*"), 10u) << output;
  EXPECT_FALSE(korvel::CommandLine::instance().failed()) << output;
}

// A command that no module registers is answered as unknown, and the run goes on.
TEST_F(MenuBarSession, UnregisteredCommandAnsweredAsUnknown) {
  run(L"KORVELMENU\n@menu 标注 标高标注\n@menu 竖向 标高标注\n@menu 绿化 树木统计表\n");
  EXPECT_TRUE(shows(L"[command line] \"DIMELEVATION \"")) << output;
  EXPECT_TRUE(shows(L"[command line] \"DIMPIPEELE \"")) << output;
  EXPECT_TRUE(shows(L"未知命令“DIMELEVATION”")) << output;
  EXPECT_TRUE(shows(L"未知命令“DIMPIPEELE”")) << output;
  EXPECT_FALSE(korvel::CommandLine::instance().failed());
  EXPECT_EQ(ran, L"TREESCHEDULE;");
}

// Choosing an item while a command asks for a point cancels that command first.
TEST_F(MenuBarSession, ItemCancelsTheRunningCommand) {
  run(L"KORVELMENU\nASKPOINT\n@menu 绿化 树木统计表\n");
  EXPECT_EQ(ran, L"ASKPOINT cancelled;TREESCHEDULE;") << output;
}

// With no drawing open an item types nothing.
TEST_F(MenuBarSession, NothingWithoutADrawing) {
  run(L"KORVELMENU\n");
  ASSERT_NE(bar(), nullptr);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  output.clear();
  bar()->SendMessage(WM_COMMAND, MAKEWPARAM(352018 - 327680, 0), 0);
  EXPECT_TRUE(output.empty()) << output;
  acdbHostApplicationServices()->setWorkingDatabase(&db_);
}

TEST_F(MenuBarSession, UnknownMenuOrItemRefused) {
  run(L"KORVELMENU\n@menu 绿化 没有的\n");
  EXPECT_TRUE(korvel::CommandLine::instance().failed());
  EXPECT_TRUE(shows(L"没有对话框可以接受此操作")) << output;
}

// An external reference's file about to be locked shows the bar too; unloading the module removes it.
TEST_F(MenuBarSession, ShownBeforeAnXrefLockAndGoneAtUnload) {
  MenuBarReactor()->preXrefLockFile(AcDbObjectId());
  ASSERT_NE(bar(), nullptr);
  EXPECT_TRUE(bar()->IsWindowVisible());
  UnloadMenuBarApplication();
  EXPECT_EQ(MenuBarReactor(), nullptr);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(L"KORVELMENU"), nullptr);
  run(L"@menu 绿化 树木统计表\n");
  EXPECT_TRUE(korvel::CommandLine::instance().failed());
  InitMenuBarApplication();
}

}  // namespace
