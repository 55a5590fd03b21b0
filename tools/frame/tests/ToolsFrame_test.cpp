// The module frame: the command table, GROUPONOFF, the reactor that removes the entity tip, the hot-key filter
// and the module-wide defaults.
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <string>

#include "ed/docman.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/CToolCommandReactor.h"
#include "tools/frame/ToolsCommands.h"
#include "tools/frame/ToolsMessageFilter.h"

namespace {

// Gives each test default system variables, a new drawing and a sink that collects printed text in
// output. The tables of module-wide defaults are shared by all tests and not reset here.
class ToolsFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = korvel::setOutputSink([this](const std::wstring& text) { output += text; });
    korvel::resetSysVars();
    acDocManager->newDocument();
  }
  void TearDown() override {
    // The tip belongs to the current drawing's record, so it is removed before that drawing
    // closes.
    RemoveEntityTip(ToolsData().docData().m_entityTip);
    acDocManager->closeDocument();
    // The sink holds a pointer to this fixture, so the earlier one must be back before the fixture
    // is destroyed.
    korvel::setOutputSink(previous_);
  }
  const ToolsCommand* find(const wchar_t* name) {
    // The pointer is used after the loop has ended, so the rows must live in storage that outlasts
    // this call.
    for (const ToolsCommand& row : ToolsCommandTable())
      if (std::wcscmp(row.name, name) == 0) return &row;
    return nullptr;
  }
  std::wstring output;

 private:
  korvel::OutputSink previous_;
};

TEST_F(ToolsFrameTest, TableRowsCarryGroupAndTitle) {
  // Commands and handlers are paired by index, so a row added to one table needs its partner at
  // the same place in the other.
  ASSERT_EQ(ToolsCommandTable().size(), ToolsCommandHandlers().size());
  struct Row {
    const wchar_t* name;
    const wchar_t* group;
    const wchar_t* title;
  };
  const Row rows[] = {
      {L"TOOLSBOX", L"TARVOTOOLS", L"\n工具箱:"},
      {L"CALHATCHAREA", L"GALLERYTOOLS", L"\n填充面积计算:"},
      {L"MAKEWINDROSE", L"GALLERYTOOLS", L"\n风玫瑰生成器:"},
      {L"MEASUREDISTANCE", L"GALLERYTOOLS", L"\n测量长度:"},
      {L"MEASUREAREA", L"GALLERYTOOLS", L"\n测量面积:"},
      {L"DISTILLENTPARA", L"GALLERYTOOLS", L"\n提取实体参数:"},
      {L"GROUPONOFF", L"GALLERYTOOLS", nullptr},
      {L"SAVEVIEWWINDOW", L"GALLERYTOOLS", L"\n保存视窗:"},
      {L"MANVIEWWINDOW", L"GALLERYTOOLS", L"\n管理视窗:"},
  };
  for (const Row& row : rows) {
    const ToolsCommand* found = find(row.name);
    ASSERT_NE(found, nullptr) << row.name;
    EXPECT_STREQ(found->group, row.group);
    // A command that prints no title has a null pointer here, not an empty text.
    if (row.title)
      EXPECT_STREQ(found->title, row.title);
    else
      EXPECT_EQ(found->title, nullptr);
  }
}

TEST_F(ToolsFrameTest, HandlersPrintTheTitleBeforeTheBody) {
  const auto table = ToolsCommandTable();
  for (size_t row = 0; row < table.size(); ++row) {
    if (std::wcscmp(table[row].name, L"DISTILLENTPARA") != 0) continue;
    ToolsCommandHandlers()[row]();
    // The whole output is the title, so the body prints nothing by itself; the tip window below
    // shows that it ran.
    EXPECT_EQ(output, L"\n提取实体参数:");
    EXPECT_NE(ToolsData().docData().m_entityTip, nullptr);
  }
}

// GROUPONOFF turns group selection off only when PICKSTYLE is exactly 1; every other value becomes 1.
TEST_F(ToolsFrameTest, GroupOnOffTogglesPickStyle) {
  struct Case {
    int before, after;
    const wchar_t* message;
  };
  // The value is compared as a whole, not by its lowest bit: 3 becomes 1, not 2 or 0.
  const Case cases[] = {{1, 0, L"\n组功能禁用."}, {0, 1, L"\n组功能启用."}, {2, 1, L"\n组功能启用."},
                        {3, 1, L"\n组功能启用."}};
  for (const Case& c : cases) {
    korvel::setSysVarShort(L"PICKSTYLE", static_cast<short>(c.before));
    // The sink appends, so the previous case's message has to go first.
    output.clear();
    GroupOnOff();
    EXPECT_EQ(korvel::sysVarShort(L"PICKSTYLE"), c.after) << c.before;
    EXPECT_EQ(output, c.message);
  }
}

// Any command but DISTILLENTPARA, a cancel or failure of any command, and a double or right click remove the
// current drawing's tip.
TEST_F(ToolsFrameTest, ReactorRemovesTheEntityTip) {
  CToolCommandReactor reactor;
  EntityTipSlot& tip = ToolsData().docData().m_entityTip;
  // The command name is compared with case: the lower-case spelling counts as another command and
  // removes the tip.
  const std::function<void()> removers[] = {
      [&] { reactor.commandWillStart(L"LINE"); },
      [&] { reactor.commandWillStart(L"distillentpara"); },
      [&] { reactor.commandCancelled(L"DISTILLENTPARA"); },
      [&] { reactor.commandFailed(L"DISTILLENTPARA"); },
      [&] { reactor.beginDoubleClick(AcGePoint3d()); },
      [&] { reactor.beginRightClick(AcGePoint3d()); },
  };
  for (const auto& remove : removers) {
    DistillCurrentEntPara();
    CEntityTipWindow* shown = tip.get();
    ASSERT_NE(shown, nullptr);
    // Starting DISTILLENTPARA again must neither remove nor replace the window, so the pointer
    // taken before still has to match.
    reactor.commandWillStart(L"DISTILLENTPARA");
    DistillCurrentEntPara();
    EXPECT_EQ(tip.get(), shown);
    remove();
    EXPECT_EQ(tip, nullptr);
  }
}

// The grave accent and TAB typed at the command line or in the drawing view are taken; in other windows, and
// every other character or message, pass.
TEST_F(ToolsFrameTest, FilterTakesTheHotKeysOfTheDrawingOnly) {
  CWnd other;
  other.Create(nullptr, L"", 0, RECT{0, 0, 10, 10}, nullptr, 0);
  struct Case {
    HWND window;
    UINT message;
    WPARAM key;
    BOOL taken;
  };
  const HWND line = acedGetAcadDockCmdLine()->GetSafeHwnd();
  const HWND view = acedGetAcadDwgView()->GetSafeHwnd();
  // 0x60 is the grave accent and 0x09 is TAB. The WM_SETFOCUS case carries a hot key's value in
  // wParam, which shows that the message is checked as well as the key.
  const Case cases[] = {
      {line, WM_CHAR, 0x60, TRUE},  {view, WM_CHAR, 0x09, TRUE},        {line, WM_CHAR, L'a', FALSE},
      {line, WM_SETFOCUS, 0x60, FALSE}, {other.GetSafeHwnd(), WM_CHAR, 0x60, FALSE},
  };
  for (const Case& c : cases) {
    MSG msg;
    msg.hwnd = c.window;
    msg.message = c.message;
    msg.wParam = c.key;
    EXPECT_EQ(ToolsMessageFilter(&msg), c.taken) << c.key;
  }
  other.DestroyWindow();
}

TEST_F(ToolsFrameTest, HotKeysZoomTheView) {
  const double before = korvel::sysVarReal(L"VIEWSIZE");
  MSG msg;
  msg.hwnd = acedGetAcadDockCmdLine()->GetSafeHwnd();
  msg.message = WM_CHAR;
  msg.wParam = 0x60;
  ToolsMessageFilter(&msg);
  // A smaller VIEWSIZE is a closer view, so the grave accent zooms in.
  EXPECT_NEAR(korvel::sysVarReal(L"VIEWSIZE"), 0.9 * before, 1e-9);
  msg.wParam = 0x09;
  ToolsMessageFilter(&msg);
  // TAB multiplies by 1.2, so a height of 100 goes to 90 and then to 108; the two keys do not
  // cancel each other out.
  EXPECT_NEAR(korvel::sysVarReal(L"VIEWSIZE"), 1.08 * before, 1e-9);
}

TEST_F(ToolsFrameTest, DefaultsStartWithTheirValues) {
  // These are the values of the shared object itself, so a test that changes one of them must put
  // it back in its TearDown.
  const CToolsDataManager& d = ToolsData();
  EXPECT_EQ(d.m_dBlockScale, 1.0);
  EXPECT_EQ(d.m_dTextHeight, 5.0);
  EXPECT_EQ(d.m_nAlongLineCount, 10);
  EXPECT_EQ(d.m_nFilletMode, 1);
  EXPECT_EQ(d.m_dLineWidth, 0.7);
  EXPECT_EQ(d.m_d8WordTilt, 85.0);
  EXPECT_EQ(d.m_d8WordGap, 0.4);
  EXPECT_EQ(d.m_nTeamOffsetCount, 1);
  EXPECT_EQ(d.m_strTableTextStyle, L"默认风格");
  EXPECT_EQ(d.m_strTableNumberStyle, L"Standard");
  EXPECT_EQ(d.m_dTableFrameWidth, 0.3);
  EXPECT_EQ(d.m_strLabelArea, L"Y");
  EXPECT_EQ(d.m_dAreaLabelHeight, 4.0);
  EXPECT_EQ(d.m_nAreaLabelColor, 7);
  EXPECT_TRUE(d.m_dragBasePoint.isEqualTo(AcGePoint3d()));
}

// Each drawing keeps its own record; a drawing that closes loses it.
TEST_F(ToolsFrameTest, RecordsFollowTheirDrawings) {
  AcApDocument* doc = acDocManager->curDocument();
  // Called for its effect alone: the drawing must have a record before its loss can be checked.
  ToolsData().docData();
  EXPECT_TRUE(ToolsData().hasDataOf(doc));
  // The notice is sent by hand while the drawing stays open. TearDown then calls docData again, so
  // a drawing that has lost its record must be able to get a new one.
  ToolsData().documentToBeDestroyed(doc);
  EXPECT_FALSE(ToolsData().hasDataOf(doc));
}

}  // namespace
