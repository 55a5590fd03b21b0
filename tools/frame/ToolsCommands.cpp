#include "tools/frame/ToolsCommands.h"

#include <array>
#include <utility>

#include "base/ArxSystemVar.h"
#include "ed/printf.h"
#include "tools/frame/CDocData.h"
// Areas, measuring, views, the wind rose and the tool bar.
#include "tools/frame/CDlgStatArea.h"
#include "tools/frame/CDlgToolsBar.h"
#include "tools/frame/CDlgWindRose.h"
#include "tools/frame/MeasureCommands.h"
#include "tools/frame/ViewWindows.h"

// Hatch editing, cut-outs and tables.
#include "tools/frame/HatchBound.h"
#include "tools/frame/HatchCutOut.h"
#include "tools/frame/HatchLoopRestore.h"
#include "tools/frame/HatchPatternMove.h"
#include "tools/frame/HatchTableCommands.h"

// Drawing edit tools.
#include "tools/edit/BlockToolCommands.h"
#include "tools/edit/CDlgDrawOrder.h"
#include "tools/edit/CDlgPartSave.h"
#include "tools/edit/ChamferConversion.h"
#include "tools/edit/ClipCircleAngle.h"
#include "tools/edit/ConvergeCurves.h"
#include "tools/edit/Create8Word.h"
#include "tools/edit/DrawOrderCommands.h"
#include "tools/edit/LineOffsetCommands.h"
#include "tools/edit/PlineOutlineCommand.h"
#include "tools/edit/WidthRadiusCommands.h"
#include "tools/edit/ZAxisCommands.h"

namespace {

constexpr const wchar_t* kGallery = L"GALLERYTOOLS";

// Name, group, title and body, in the order of registration. Each family of tools keeps its rows in its own
// block.
constexpr ToolsCommand kCommands[] = {
    // Frame, areas, measuring, views, the wind rose and the tool bar.
    {L"TOOLSBOX", L"TARVOTOOLS", L"\n工具箱:", ToolsBox},
    {L"CALHATCHAREA", kGallery, L"\n填充面积计算:", CalHatchArea},
    {L"MAKEWINDROSE", kGallery, L"\n风玫瑰生成器:", MakeWindRose},
    {L"MEASUREDISTANCE", kGallery, L"\n测量长度:", MeasureDistance},
    {L"MEASUREAREA", kGallery, L"\n测量面积:", MeasureArea},
    {L"DISTILLENTPARA", kGallery, L"\n提取实体参数:", DistillCurrentEntPara},
    {L"GROUPONOFF", kGallery, nullptr, GroupOnOff},
    {L"SAVEVIEWWINDOW", kGallery, L"\n保存视窗:", SaveViewWindow},
    {L"MANVIEWWINDOW", kGallery, L"\n管理视窗:", ManViewWindow},

    // Hatch editing, cut-outs and tables.
    {L"NEWTABLE", kGallery, L"\n制表器:", NewTable},
    {L"MAKEHATCHBOUND", kGallery, L"\n填充边界生成:", MakeHatchBound},
    {L"ADJUSTHATCHARRAY", kGallery, L"\n填充图案位移:", AdjustHatchArray},
    {L"CAVERNHATCH", kGallery, L"\n填充图案挖空:", CavernHatch},
    {L"REMOVELOOPHATCH", kGallery, L"\n填充图案恢复:", RemoveLoopHatch},
    {L"EDITFILLHATCH", kGallery, L"\n填充图案编辑:", EditFillHatch},

    // Drawing edit tools: joining, fillets and chamfers, the figure-eight, outlines and offsets.
    {L"CLIPCIRCLEANGLE", kGallery, L"\n倒圆切角:", ClipCircleAngle},
    {L"TRANSVCIRCELANGLE", kGallery, L"\n圆切转换:", TransvCircelAngle},
    {L"CREATE8WORD", kGallery, L"\n生成8字:", Create8Word},
    {L"CONVERGEENTITY", kGallery, L"\n线段聚合:", ConvergeEntity},

    // Drawing edit tools: blocks, draw order and views, Z values, widths and heights, part save.
    {L"PEDITFPLINE", kGallery, L"\n曲线拟合:", PeditFPline},
    {L"LINEWEIGHTADJUST", kGallery, L"\n线宽调整:", LineWeightAdjust},
    {L"TEXTADJUST", kGallery, L"\n字高调整:", TextAdjust},
    {L"DISPOSEALONGLINE", kGallery, L"\n沿线布置:", DisposeAlongLine},
    {L"ZAXISCOPY", kGallery, L"\n垂直复制:", ZAxisCopy},
    {L"REPLACEBLOCK", kGallery, L"\n块替换:", ReplaceBlock},
    {L"SCALEBLOCK", kGallery, L"\n块缩放:", ScaleBlock},
    {L"OUTLINEOFPLINE", kGallery, L"\n多义线挖空:", OutlineOfPline},
    {L"LINEBOTHOFFEST", kGallery, L"\n直线双偏移:", LineBothOffest},
    {L"LINETEAMOFFEST", kGallery, L"\n直线组偏移:", LineTeamOffest},
    {L"MODIFYRADIUS", kGallery, L"\n半径修改:", ModifyRadius},
    {L"MODIFYBLOCKCOLOR", kGallery, L"\n改块颜色:", ModifyBlockColor},
    {L"SHOWHIDEUCSICON", kGallery, L"\nUCS图标显示开关:", ShowHideUcsIcon},
    {L"DRAWTARVOLINE", kGallery, L"\n绘制线:", [] { DrawTarvoLine(); }},
    {L"DRAWFRONTORDER", kGallery, L"\n置前显示:", DrawFrontOrder},
    {L"DRAWBACKORDER", kGallery, L"\n置后显示:", DrawBackOrder},
    {L"ADJUSTDRAWORDER", kGallery, L"\n调整显示次序:", AdjustDrawOrder},
    {L"PARKSAVE", kGallery, L"\n部分保存:", ParkSave},
    {L"MAKENONAMEBLOCK", kGallery, L"\n制作无名块:", MakeNoNameBlock},
    {L"CALBLOCKNUM", kGallery, L"\n统计图块:", CalBlockNum},
    {L"SETZAXISCOORDINATE", kGallery, L"\nZ值为零:", SetZAxisCoordinate},
    {L"ZAXISMOVE", kGallery, L"\n垂直移动:", ZAxisMove},
    {L"ADDDELBLOCKREFOBJECT", kGallery, L"\n编辑图块:", AddDelBlockRefObject},

};

// The registered function of a row: prints the title and runs the body.
template <size_t Row>
void RunToolsCommand() {
  if (kCommands[Row].title) acutPrintf(L"%s", kCommands[Row].title);
  kCommands[Row].body();
}

template <size_t... Rows>
constexpr std::array<void (*)(), sizeof...(Rows)> MakeHandlers(std::index_sequence<Rows...>) {
  return {RunToolsCommand<Rows>...};
}

constexpr auto kHandlers = MakeHandlers(std::make_index_sequence<std::size(kCommands)>());

}  // namespace

std::span<const ToolsCommand> ToolsCommandTable() { return kCommands; }

std::span<void (*const)()> ToolsCommandHandlers() { return kHandlers; }

void GroupOnOff() {
  int pickStyle = 0;
  if (!ArxSystemVar::Arx_getSysVar(L"PICKSTYLE", pickStyle)) pickStyle = 0;
  if (pickStyle == 1) {
    ArxSystemVar::Arx_setSysVar(L"PICKSTYLE", 0);
    acutPrintf(L"\n组功能禁用.");
    return;
  }
  ArxSystemVar::Arx_setSysVar(L"PICKSTYLE", 1);
  acutPrintf(L"\n组功能启用.");
}

void DistillCurrentEntPara() { DistillEntPara(ToolsData().docData().m_entityTip); }
