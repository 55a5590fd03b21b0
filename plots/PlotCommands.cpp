/*
 * Registers the plot commands with the editor from one table, which also serves PlotCommandTable.
 * An entered command reaches its own instance of CmdPlot, which looks up its row, prints the
 * prompt and runs the body. InitPlotApplication adds the commands under the group name by which
 * UnloadPlotApplication removes them.
 */
#include "plots/PlotCommands.h"

#include "base/ArxJudgeClass.h"
#include "ed/cmdstack.h"
#include "ed/printf.h"
#include "plots/PlotResources.h"

namespace {

constexpr const wchar_t* kGroup = L"TARVOPOLT";

// One command function per row: prints the row's prompt and runs its body.
template <int Row>
void CmdPlot();

// Command, prompt and body, in the order of registration. Each row keeps its body on a line of its own.
constexpr PlotCommand kCommands[] = {
    {L"CREATEPOLT", L"\n地块生成:",
     CreatePlot, CmdPlot<0>},
    {L"FILLTPLOT", L"\n地块类别填充:",
     FillPlotsOfClass, CmdPlot<1>},
    {L"FILLSPLOT", L"\n地块选择填充:",
     FillSelectedPlots, CmdPlot<2>},
    {L"SHOWPLOTPATTERN", L"\n填充显示开关:",
     ShowPlotPattern, CmdPlot<3>},
    {L"QUERYPLOTATTR", L"\n地块属性查询:",
     QueryPlotAttr, CmdPlot<4>},
    {L"DRAWREDLINE", L"\n绘制规划红线:",
     DrawRedLine, CmdPlot<5>},
    {L"DRAWINDEXTABLE", L"\n指标统计表:",
     DrawIndexTable, CmdPlot<6>},
    {L"DRAWVILLAGETABLE", L"\n村庄用地计算表:",
     DrawVillageLandTable, CmdPlot<7>},
    {L"DRAWCITYTABLE", L"\n集镇用地计算表:",
     DrawTownLandTable, CmdPlot<8>},
    {L"DRAWALLCOLLECT", L"\n总体规划用地汇总表:",
     DrawAllPlotCollectTable, CmdPlot<9>},
    {L"DRAWHABITTABLE", L"\n居住区用地平衡表:",
     DrawHabitLandTable, CmdPlot<10>},
    {L"PLOTATTRDIM", L"\n地块属性标注:",
     PlotAttrDim, CmdPlot<11>},
    {L"DRAWCITYBPOLTTABLE", L"\n城市建设用地平衡表:",
     DrawCityBuildLandTable, CmdPlot<12>},
    {L"REDLINEBACK", L"\n红线回退:",
     RedLineBack, CmdPlot<13>},
    {L"LEGALDRAWROLE", L"\n制作图则:",
     BuildLegalRoleSheet, CmdPlot<14>},
    {L"FILLPLOT", L"\n地块填充:",
     FillAllPlots, CmdPlot<15>},
    {L"FILLSELALLPLOT", L"\n地块范围填充:",
     FillPlotsInSelection, CmdPlot<16>},
};

// The editor calls a command function without arguments, so the row number is built into the
// function. A row's position and its CmdPlot argument must therefore agree: FILLPLOT stands at
// index 15 and uses CmdPlot<15>. Inserting a row means renumbering those after it, or they would
// run a neighbour's body.
template <int Row>
void CmdPlot() {
  // Passing the prompt through "%s" keeps a percent sign in it from being read as a format.
  acutPrintf(L"%s", kCommands[Row].prompt);
  kCommands[Row].body();
}

}  // namespace

std::span<const PlotCommand> PlotCommandTable() { return kCommands; }

void InitPlotApplication() {
  if (!ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx")) return;
  AddPlotResources();
  for (const PlotCommand& command : kCommands) {
    if (!command.body) continue;
    // The same name serves as global and local name. The flags let the command run inside another
    // one and let it use a selection made beforehand.
    acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                            command.function);
    acedRegCmds->describeCommand(kGroup, command.name, command.prompt);
  }
}

void UnloadPlotApplication() { acedRegCmds->removeGroup(kGroup); }
