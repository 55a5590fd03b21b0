// The rows of the block, draw-order, Z, width, part-save, outline and offset tools in the module's command
// table, and the UCS icon switch.
#include <gtest/gtest.h>

#include <cwchar>

#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "tools/edit/DrawOrderCommands.h"
#include "tools/frame/ToolsCommands.h"

namespace {

TEST(EditToolsTable, EveryCommandPrintsItsTitle) {
  struct Row {
    const wchar_t *name, *title;
  };
  const Row rows[] = {
      {L"PEDITFPLINE", L"\n曲线拟合:"},       {L"LINEWEIGHTADJUST", L"\n线宽调整:"},
      {L"TEXTADJUST", L"\n字高调整:"},        {L"DISPOSEALONGLINE", L"\n沿线布置:"},
      {L"ZAXISCOPY", L"\n垂直复制:"},         {L"REPLACEBLOCK", L"\n块替换:"},
      {L"SCALEBLOCK", L"\n块缩放:"},          {L"OUTLINEOFPLINE", L"\n多义线挖空:"},
      {L"LINEBOTHOFFEST", L"\n直线双偏移:"},  {L"LINETEAMOFFEST", L"\n直线组偏移:"},
      {L"MODIFYRADIUS", L"\n半径修改:"},      {L"MODIFYBLOCKCOLOR", L"\n改块颜色:"},
      {L"SHOWHIDEUCSICON", L"\nUCS图标显示开关:"}, {L"DRAWTARVOLINE", L"\n绘制线:"},
      {L"DRAWFRONTORDER", L"\n置前显示:"},    {L"DRAWBACKORDER", L"\n置后显示:"},
      {L"ADJUSTDRAWORDER", L"\n调整显示次序:"}, {L"PARKSAVE", L"\n部分保存:"},
      {L"MAKENONAMEBLOCK", L"\n制作无名块:"}, {L"CALBLOCKNUM", L"\n统计图块:"},
      {L"SETZAXISCOORDINATE", L"\nZ值为零:"}, {L"ZAXISMOVE", L"\n垂直移动:"},
      {L"ADDDELBLOCKREFOBJECT", L"\n编辑图块:"},
  };
  for (const Row& row : rows) {
    const ToolsCommand* found = nullptr;
    for (const ToolsCommand& command : ToolsCommandTable())
      if (std::wcscmp(command.name, row.name) == 0) found = &command;
    ASSERT_NE(found, nullptr) << row.name;
    EXPECT_STREQ(found->group, L"GALLERYTOOLS");
    EXPECT_STREQ(found->title, row.title);
  }
}

// UCSICON 3 (on, at the origin) is switched off to 0, and back on to 1 only.
TEST(ShowHideUcsIcon, SwitchesOffThenOnClearingOtherBits) {
  korvel::resetSysVars();
  korvel::setSysVarShort(L"UCSICON", 3);
  ShowHideUcsIcon();
  EXPECT_EQ(korvel::sysVarShort(L"UCSICON"), 0);
  ShowHideUcsIcon();
  EXPECT_EQ(korvel::sysVarShort(L"UCSICON"), 1);
  korvel::resetSysVars();
}

}  // namespace
