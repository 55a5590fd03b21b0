#include "plots/PlotCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed/cmdstack.h"

namespace {

// The command names users type and the prompts their functions print first, in the order of registration.
TEST(PlotCommandTable, NamesAndPromptsInRegistrationOrder) {
  const std::vector<std::pair<std::wstring, std::wstring>> expected = {
      {L"CREATEPOLT", L"\n地块生成:"},
      {L"FILLTPLOT", L"\n地块类别填充:"},
      {L"FILLSPLOT", L"\n地块选择填充:"},
      {L"SHOWPLOTPATTERN", L"\n填充显示开关:"},
      {L"QUERYPLOTATTR", L"\n地块属性查询:"},
      {L"DRAWREDLINE", L"\n绘制规划红线:"},
      {L"DRAWINDEXTABLE", L"\n指标统计表:"},
      {L"DRAWVILLAGETABLE", L"\n村庄用地计算表:"},
      {L"DRAWCITYTABLE", L"\n集镇用地计算表:"},
      {L"DRAWALLCOLLECT", L"\n总体规划用地汇总表:"},
      {L"DRAWHABITTABLE", L"\n居住区用地平衡表:"},
      {L"PLOTATTRDIM", L"\n地块属性标注:"},
      {L"DRAWCITYBPOLTTABLE", L"\n城市建设用地平衡表:"},
      {L"REDLINEBACK", L"\n红线回退:"},
      {L"LEGALDRAWROLE", L"\n制作图则:"},
      {L"FILLPLOT", L"\n地块填充:"},
      {L"FILLSELALLPLOT", L"\n地块范围填充:"},
  };
  std::vector<std::pair<std::wstring, std::wstring>> table;
  for (const PlotCommand& command : PlotCommandTable()) table.emplace_back(command.name, command.prompt);
  EXPECT_EQ(table, expected);
}

// Without the base library among the loaded applications the start guard registers nothing.
TEST(PlotCommandTable, NothingIsRegisteredWithoutTheBaseLibrary) {
  InitPlotApplication();
  for (const PlotCommand& command : PlotCommandTable())
    EXPECT_EQ(acedRegCmds->lookupGlobalCmd(command.name), nullptr) << command.name;
  UnloadPlotApplication();
}

}  // namespace
