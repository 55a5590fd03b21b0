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

constexpr TarvoSoftCommand kCommands[] = {
    {L"DRAWARBORFRUTEX", TitledCommand<L"\n绘制乔木、灌木:", CmdDrawArborFrutex>},
    {L"DRAWGREENFENSE", TitledCommand<L"\n绘制绿篱:", CmdDrawGreenFense>},
    {L"INSERTTREE", CmdInsertTree},
    {L"CALFENSELEN", TitledCommand<L"\n统计绿篱:", CmdCalFenseLen>},
    {L"DRAWSTEPROAD", TitledCommand<L"\n绘制台阶道路:", CmdDrawStepRoad>},
    {L"DRAWTARVOROAD", TitledCommand<L"\n绘制自由小路:", CmdDrawFreeRoad>},
    {L"DRAWLINEROAD", TitledCommand<L"\n直道绘制:", CmdDrawLineRoad>},
    {L"DRAWTRAVELPORCH", TitledCommand<L"\n游廊绘制:", CmdDrawTravelPorch>},
    {L"DRAWFLOWER", TitledCommand<L"\n绘制花:", CmdDrawFlower>},
    {L"TREECAL", CmdTreeCal},
    // Planting schedules, fills and terrain.
    {L"HATCHAREASTART", TitledCommand<L"\n填充图案面积统计:", CmdHatchAreaStart>},
    // The tree and nursery-stock schedules.
    {L"TREESCHEDULE", TitledCommand<L"\n树木一览表:", CmdTreeSchedule>},
    {L"MTREESCHEDULE", TitledCommand<L"\n苗木一览表:", CmdMTreeSchedule>},
    // Contours, spot elevations and greening on the terrain.
    {L"GATHERVQCONTOURLINE", TitledCommand<L"\n采集等高线标高:", CmdGatherContourLine>},
    {L"DIMCONTOURLINE", TitledCommand<L"\n等高线标注:", CmdDimContourLine>},
    {L"CALRANDOMQVPTELE", TitledCommand<L"\n计算任意点标高:", CmdCalRandomPointElevation>},
    {L"TARVOATTACHSURFACE", TitledCommand<L"\n绿化附地:", CmdAttachToContourSurface>},
    {L"TARVOATTACHS", TitledCommand<L"\n绿化附模:", CmdAttachToTerrainModel>},
    // Pattern fills.
    {L"FILLPATTERN", TitledCommand<L"\n图案填充:", CmdFillPattern>},
    {L"FILLDIM", TitledCommand<L"\n填充标注:", CmdFillDim>},
    {L"GETID", CmdGetId},
    // Lawns, smart fills and bamboo.
    {L"DRAWDOTSHAPELAWN", TitledCommand<L"\n点状草坪:", CmdDrawDotShapeLawn>},
    {L"DRAWGRASSLAWN", TitledCommand<L"\n绘制草坪:", CmdDrawGrassLawn>},
    {L"FILLGRASSLAWN", TitledCommand<L"\n智能填充草坪:", CmdFillGrassLawn>},
    {L"FILLCOLORPATTERN", TitledCommand<L"\n未闭合区域填充色块:", CmdFillColorPattern>},
    {L"DRAWBAMBOO", TitledCommand<L"\n绘制竹类:", CmdDrawBamboo>},
    // Paths II: lamps, gravel paths, stepping stones, railways, pipes, crossings, bridges and water banks.
    {L"DISLAMPONLINE", TitledCommand<L"\n布置路灯:", CmdDisLampOnLine>},
    {L"DRAWGRAVELROAD", TitledCommand<L"\n绘制碎石路:", CmdDrawGravelRoad>},
    {L"DRAWTINGBU", TitledCommand<L"\n绘制汀步:", CmdDrawTingBu>},
    {L"DRAWRAILROAD", TitledCommand<L"\n绘制铁路:", CmdDrawRailRoad>},
    {L"DRAWPIPE", TitledCommand<L"\n管线绘制:", CmdDrawPipe>},
    {L"NOTGENERALKICKPLEAT", TitledCommand<L"\n非常规开叉:", CmdNotGeneralKickPleat>},
    {L"GENERALKICKPLEAT", TitledCommand<L"\n交叉处理:", CmdGeneralKickPleat>},
    {L"DRAWBRIDGE", TitledCommand<L"\n绘制桥梁:", CmdDrawBridge>},
    // Tree tools, tree shadows and tree layouts in a region.
    {L"INPUTATTROFTREE", TitledCommand<L"\n输入树名:", CmdInputAttrOfTree>},
    {L"REGIONDISPOSETREE", TitledCommand<L"\n区域布置树:", CmdRegionDisposeTree>},
    {L"CLIPTREESUPERPOSE", TitledCommand<L"\n树木重合修剪:", CmdClipTreeSuperpose>},
    {L"DRAWTREESHADOW", TitledCommand<L"\n树木阴影绘制:", CmdDrawTreeShadow>},
    {L"SCALETREESIZE", TitledCommand<L"\n树木缩放:", CmdScaleTreeSize>},
    {L"FINDTREE", CmdFindTree},
    {L"DRAWWATERBANK", TitledCommand<L"\n绘制水域:", CmdDrawWaterBank>},
};

}  // namespace

std::span<const TarvoSoftCommand> TarvoSoftCommandTable() { return kCommands; }

void CmdTreeCal() { acutPrintf(L"\n树木统计:"); }

void CmdGetId() {
  ads_name name;
  ads_point picked;
  while (acedEntSel(L"\n选择实体:", name, picked) == RTNORM) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk) continue;
    ACHAR handle[17];
    id.handle().getIntoAsciiBuffer(handle);
    acutPrintf(L"\n该实体的ID是<%s>.", handle);
  }
}
