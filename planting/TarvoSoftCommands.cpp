/*
 * Supplies the group's command table and the bodies of two small commands, GETID and TREECAL. Code
 * that walks the table gets a name and a plain function pointer per row; for rows made by Titled
 * that pointer is a TitledCommand instance, which prints the title and then runs the body declared
 * in the included command headers. The table is constant data, so reading it needs no set-up and
 * has no order to respect beyond that of its rows.
 */
#include "planting/TarvoSoftCommands.h"

#include "db/entname.h"
#include "db/objectid.h"
#include "ed/ssget.h"
#include "paths/BridgeCommand.h"
#include "paths/FreeRoadCommand.h"
#include "paths/GravelRoadCommand.h"
#include "paths/KickPleatCommand.h"
#include "paths/LampCommand.h"
#include "paths/LineRoadCommand.h"
#include "paths/PipeCommand.h"
#include "paths/RailRoadCommand.h"
#include "paths/StepRoadCommand.h"
#include "paths/TingBuCommand.h"
#include "paths/TravelPorchCommand.h"
#include "paths/WaterBankCommand.h"
#include "planting/BambooCommand.h"
#include "planting/FlowerCommand.h"
#include "planting/ForestCommand.h"
#include "planting/HedgeCommand.h"
#include "planting/LawnCommand.h"
#include "planting/SmartFill.h"
#include "planting/TreeClipCommand.h"
#include "planting/TreeInsertCommand.h"
#include "planting/TreeLayoutCommand.h"
#include "planting/TreeShadowCommand.h"
#include "planting/TreeToolsCommand.h"
#include "schedules/CDlgFillDim.h"
#include "schedules/CDlgMTreeSchedule.h"
#include "schedules/CDlgTreeSchedule.h"
#include "schedules/ContourGather.h"
#include "schedules/ContourLabel.h"
#include "schedules/HatchArea.h"
#include "schedules/PatternFill.h"
#include "schedules/TerrainAttach.h"

namespace {

// A handler is a bare function pointer and cannot carry its title along, so Titled builds the
// title into the handler's type. The DRAWGREENFENSE row, for instance, points to a TitledCommand
// that prints its title and then calls CmdDrawGreenFense. Rows in braces name their function
// directly and leave the title null; code reading titles has to allow for that. The order of rows
// is the order of registration, so a new row's place matters.
constexpr TarvoSoftCommand kCommands[] = {
    Titled<L"\n绘制乔木、灌木:", CmdDrawArborFrutex>(L"DRAWARBORFRUTEX"),
    Titled<L"\n绘制绿篱:", CmdDrawGreenFense>(L"DRAWGREENFENSE"),
    {L"INSERTTREE", CmdInsertTree},
    Titled<L"\n统计绿篱:", CmdCalFenseLen>(L"CALFENSELEN"),
    Titled<L"\n绘制台阶道路:", CmdDrawStepRoad>(L"DRAWSTEPROAD"),
    Titled<L"\n绘制自由小路:", CmdDrawFreeRoad>(L"DRAWTARVOROAD"),
    Titled<L"\n直道绘制:", CmdDrawLineRoad>(L"DRAWLINEROAD"),
    Titled<L"\n游廊绘制:", CmdDrawTravelPorch>(L"DRAWTRAVELPORCH"),
    Titled<L"\n绘制花:", CmdDrawFlower>(L"DRAWFLOWER"),
    {L"TREECAL", CmdTreeCal},
    // Planting schedules, fills and terrain.
    Titled<L"\n填充图案面积统计:", CmdHatchAreaStart>(L"HATCHAREASTART"),
    // The tree and nursery-stock schedules.
    Titled<L"\n树木一览表:", CmdTreeSchedule>(L"TREESCHEDULE"),
    Titled<L"\n苗木一览表:", CmdMTreeSchedule>(L"MTREESCHEDULE"),
    // Contours, spot elevations and greening on the terrain.
    Titled<L"\n采集等高线标高:", CmdGatherContourLine>(L"GATHERVQCONTOURLINE"),
    Titled<L"\n等高线标注:", CmdDimContourLine>(L"DIMCONTOURLINE"),
    Titled<L"\n计算任意点标高:", CmdCalRandomPointElevation>(L"CALRANDOMQVPTELE"),
    Titled<L"\n绿化附地:", CmdAttachToContourSurface>(L"TARVOATTACHSURFACE"),
    Titled<L"\n绿化附模:", CmdAttachToTerrainModel>(L"TARVOATTACHS"),
    // Pattern fills.
    Titled<L"\n图案填充:", CmdFillPattern>(L"FILLPATTERN"),
    Titled<L"\n填充标注:", CmdFillDim>(L"FILLDIM"),
    {L"GETID", CmdGetId},
    // Lawns, smart fills and bamboo.
    Titled<L"\n点状草坪:", CmdDrawDotShapeLawn>(L"DRAWDOTSHAPELAWN"),
    Titled<L"\n绘制草坪:", CmdDrawGrassLawn>(L"DRAWGRASSLAWN"),
    Titled<L"\n智能填充草坪:", CmdFillGrassLawn>(L"FILLGRASSLAWN"),
    Titled<L"\n未闭合区域填充色块:", CmdFillColorPattern>(L"FILLCOLORPATTERN"),
    Titled<L"\n绘制竹类:", CmdDrawBamboo>(L"DRAWBAMBOO"),
    // Paths II: lamps, gravel paths, stepping stones, railways, pipes, crossings, bridges and water banks.
    Titled<L"\n布置路灯:", CmdDisLampOnLine>(L"DISLAMPONLINE"),
    Titled<L"\n绘制碎石路:", CmdDrawGravelRoad>(L"DRAWGRAVELROAD"),
    Titled<L"\n绘制汀步:", CmdDrawTingBu>(L"DRAWTINGBU"),
    Titled<L"\n绘制铁路:", CmdDrawRailRoad>(L"DRAWRAILROAD"),
    Titled<L"\n管线绘制:", CmdDrawPipe>(L"DRAWPIPE"),
    Titled<L"\n非常规开叉:", CmdNotGeneralKickPleat>(L"NOTGENERALKICKPLEAT"),
    Titled<L"\n交叉处理:", CmdGeneralKickPleat>(L"GENERALKICKPLEAT"),
    Titled<L"\n绘制桥梁:", CmdDrawBridge>(L"DRAWBRIDGE"),
    // Tree tools, tree shadows and tree layouts in a region.
    Titled<L"\n输入树名:", CmdInputAttrOfTree>(L"INPUTATTROFTREE"),
    Titled<L"\n区域布置树:", CmdRegionDisposeTree>(L"REGIONDISPOSETREE"),
    Titled<L"\n树木重合修剪:", CmdClipTreeSuperpose>(L"CLIPTREESUPERPOSE"),
    Titled<L"\n树木阴影绘制:", CmdDrawTreeShadow>(L"DRAWTREESHADOW"),
    Titled<L"\n树木缩放:", CmdScaleTreeSize>(L"SCALETREESIZE"),
    {L"FINDTREE", CmdFindTree},
    Titled<L"\n绘制水域:", CmdDrawWaterBank>(L"DRAWWATERBANK"),
};

}  // namespace

// The span views the static array without copying it: it stays valid while the module is loaded,
// and its length follows the rows.
std::span<const TarvoSoftCommand> TarvoSoftCommandTable() { return kCommands; }

// Prints its own text, which is why its row carries no title; wrapping it in Titled as well would
// print twice.
void CmdTreeCal() { acutPrintf(L"\n树木统计:"); }

void CmdGetId() {
  ads_name name;
  ads_point picked;
  // Any result but RTNORM ends the loop, a pick on empty space included.
  while (acedEntSel(L"\n选择实体:", name, picked) == RTNORM) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk) continue;
    // A handle has 64 bits, at most 16 hexadecimal digits, plus the terminating null.
    ACHAR handle[17];
    // The number shown is the entity's handle, which is saved with the drawing, whereas an
    // AcDbObjectId holds just for the session.
    id.handle().getIntoAsciiBuffer(handle);
    acutPrintf(L"\n该实体的ID是<%s>.", handle);
  }
}
