/*
 * Ties each building and parking command name to a title and a body, and gives each its own
 * function without parameters. A command function finds its row through its template argument,
 * prints the title and then calls the body. Whoever registers the commands needs only the table
 * returned at the end.
 */
#include "buildings/ArchCommands.h"

#include "buildings/CDlgArchArea.h"
#include "buildings/CDlgArchFill.h"
#include "buildings/CDlgArchQuery.h"
#include "buildings/CDlgDrawArch.h"
#include "buildings/CDlgDrawFence.h"
#include "buildings/CDlgDrawPorch.h"
#include "buildings/CDlgDrawShinPorch.h"
#include "buildings/CDlgDrawStep.h"
#include "buildings/DrawDantuWall.h"
#include "buildings/FloorLabelCommands.h"
#include "buildings/SingleArchInsert.h"
#include "ed/printf.h"
#include "parking/CDlgDispPark.h"
#include "parking/CDlgDrawPark.h"
#include "parking/CDlgTurnAround.h"

namespace {

// One command function per row: prints the row's title and runs its body.
template <int Row>
void CmdArch();

// The number in CmdArch must equal the row's position counted from 0. A row inserted in the middle
// shifts all later ones, and a row left with the old number would run its neighbour's body.
constexpr ArchCommand kCommands[] = {
    {L"DRAWARCH", L"\n绘制建构筑:", DrawArch, CmdArch<0>},
    {L"QUERYMODIFYARCH", L"\n建构筑属性查询修改:", QueryModifyArch, CmdArch<1>},
    {L"FILLARCH", L"\n建筑填充:", FillArch, CmdArch<2>},
    {L"DRAWDANTUWALL", L"\n路牙绘制:", DrawDantuWall, CmdArch<3>},
    {L"DRAWARCHSTEP", L"\n台阶绘制:", DrawArchStep, CmdArch<4>},
    {L"CALARCHAREA", L"\n建构筑一览表:", CalArchArea, CmdArch<5>},
    {L"ARCHFLOORSET", L"\n建筑层数标注设置:", ArchFloorSet, CmdArch<6>},
    {L"ARCHFLOORDIM", L"\n建筑层数标注:", ArchFloorDim, CmdArch<7>},
    {L"SHIFTARCHFLOORDIM", L"\n建筑层数标注切换:", ShiftArchFloorDim, CmdArch<8>},
    {L"DRAWARCHFENCE", L"\n围墙绘制:", DrawArchFence, CmdArch<9>},
    {L"DRAWARCHPORCH", L"\n廊柱绘制:", DrawArchPorch, CmdArch<10>},
    {L"DRAWARCHSHINPORCH", L"\n花架绘制:", DrawArchShinPorch, CmdArch<11>},
    {L"SINGLEARCHINSERT", L"\n单体建筑调用:", SingleArchInsert, CmdArch<12>},
    {L"DRAWPARK", L"\n绘制停车场:", DrawPark, CmdArch<13>},
    {L"DISPCARONLINE", L"\n沿线停车:", DispCarOnLine, CmdArch<14>},
    {L"DRAWTURNAROUND", L"\n绘制回车场:", DrawTurnAround, CmdArch<15>},
};

// Declared before the table, which takes its address, and defined after it, because the body reads
// the table.
template <int Row>
void CmdArch() {
  acutPrintf(L"%s", kCommands[Row].title);
  kCommands[Row].body();
}

}  // namespace

// The span refers to the static table, so it stays valid while the module is loaded.
std::span<const ArchCommand> ArchCommandTable() { return kCommands; }
