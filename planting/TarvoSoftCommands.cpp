#include "planting/TarvoSoftCommands.h"

#include "db/entname.h"
#include "db/objectid.h"
#include "ed/ssget.h"
#include "paths/FreeRoadCommand.h"
#include "paths/LineRoadCommand.h"
#include "paths/StepRoadCommand.h"
#include "paths/TravelPorchCommand.h"
#include "planting/FlowerCommand.h"
#include "planting/ForestCommand.h"
#include "planting/HedgeCommand.h"
#include "planting/TreeClipCommand.h"
#include "planting/TreeInsertCommand.h"
#include "planting/TreeLayoutCommand.h"
#include "planting/TreeShadowCommand.h"
#include "planting/TreeToolsCommand.h"
#include "schedules/HatchArea.h"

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
    {L"GETID", CmdGetId},
    // Tree tools, tree shadows and tree layouts in a region.
    {L"INPUTATTROFTREE", TitledCommand<L"\n输入树名:", CmdInputAttrOfTree>},
    {L"REGIONDISPOSETREE", TitledCommand<L"\n区域布置树:", CmdRegionDisposeTree>},
    {L"CLIPTREESUPERPOSE", TitledCommand<L"\n树木重合修剪:", CmdClipTreeSuperpose>},
    {L"DRAWTREESHADOW", TitledCommand<L"\n树木阴影绘制:", CmdDrawTreeShadow>},
    {L"SCALETREESIZE", TitledCommand<L"\n树木缩放:", CmdScaleTreeSize>},
    {L"FINDTREE", CmdFindTree},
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
