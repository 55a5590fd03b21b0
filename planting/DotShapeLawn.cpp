// DRAWDOTSHAPELAWN: the dotted-lawn pattern block placed with the host's insert command, then copies of it
// dragged one after another until the user stops.
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxTransClass.h"
#include "base/CArxBlock.h"
#include "common/install_path.h"
#include "db/blockref.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "planting/AsdkDataManager.h"
#include "common/CurrentLayerScope.h"
#include "planting/DragReference.h"
#include "planting/LawnCommand.h"
#include "planting/planting_hatch.h"

namespace {

// Names the block in the drawing and also answers the insert command's first prompt.
constexpr const wchar_t* kDotLawnBlock = L"点状草坪";

// The reference the insert command placed: the drawing's last entity when it is a reference of the block.
bool PlacedReference(AcDbObjectId block, AcDbObjectId& reference, AcGeScale3d& scale, double& rotation) {
  ads_name last;
  if (acdbEntLast(last) != RTNORM || acdbGetObjectId(reference, last) != Acad::eOk) return false;
  AcDbObjectPointer<AcDbBlockReference> placed(reference, AcDb::kForRead);
  // When the insert placed nothing, the last entity is an older one, so its block is compared
  // before its scale and rotation are used.
  if (!placed || placed->blockTableRecord() != block) return false;
  scale = placed->scaleFactors();
  rotation = placed->rotation();
  return true;
}

}  // namespace

// The first reference fixes scale and rotation; each pass of the loop then drags the latest
// reference and inserts a copy at the picked point.
void CmdDrawDotShapeLawn() {
  CString install;
  GetInstallPath(install);
  const CString file = install + L"应用图库\\点状草坪.dwg";
  AcDbObjectId block;
  if (!CArxBlock::Arx_getBlockFromName(kDotLawnBlock, block)) block = CArxBlock::Arx_wblockInster(file, kDotLawnBlock);
  if (block.isNull()) return;
  {
    CmdEchoOff echoOff;
    // Each backslash pauses the command for an answer from the user.
    acedCommand(RTSTR, L"_insert", RTSTR, kDotLawnBlock, RTSTR, L"\\", RTSTR, L"\\", RTSTR, L"\\", RTSTR, L"", 0);
  }
  AcDbObjectId last;
  AcGeScale3d scale;
  double rotation = 0;
  if (!PlacedReference(block, last, scale, rotation)) return;
  // The reference was placed before the layer scope began, so it is moved to the layer here.
  ArxEntity::Arx_ChangeEntLayer(last, L"草坪");
  CurrentLayerScope layer(L"草坪");
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*NoName", group);
  CDocData& data = TarvoSoftData();
  for (;;) {
    AcGePoint3d position;
    CArxBlock::Arx_GetBlockInsertPoint(last, position);
    // DragReference reads its base point from the settings, in UCS, so the insertion point is
    // converted and stored before each drag.
    data.dragBasePoint = ArxTransClass::Arx_WcsToUcsPoint(position);
    AcGePoint3d picked;
    const int status = DragReference(last, L"\n指定插入点:", picked);
    data.dragBasePoint = picked;
    if (status != RTNORM) return;
    const AcDbObjectId copy = CArxBlock::Arx_InsertBlock(file, kDotLawnBlock, ArxTransClass::Arx_UcsToWcsPoint(picked),
                                                         scale.sx, scale.sy, rotation);
    if (copy.isNull()) return;
    ArxEntity::Arx_ChangeEntColor(copy, 3);
    ArxGroup::Arx_addEntToGroup(copy, group);
    // The next drag starts from this copy.
    last = copy;
  }
}
