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

// Drawing edit tools.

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

    // Drawing edit tools: joining, fillets and chamfers, the figure-eight, outlines and offsets.

    // Drawing edit tools: blocks, draw order and views, Z values, widths and heights, part save.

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
