#include "planting/TreeInsertCommand.h"

#include <cmath>

#include "base/ArxEntity.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "base/CArxBlock.h"
#include "common/drag_translate.h"
#include "common/drawing_scale.h"
#include "db/blockref.h"
#include "db/entname.h"
#include "db/extents.h"
#include "db/open.h"
#include "ed/draggen.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDlgTreeInsert.h"
#include "planting/DragReference.h"
#include "planting/TarvoSoftResources.h"
#include "planting/blockRefDragJig.h"

namespace {

constexpr double kDegree = 3.1415926 / 180;

// The crown radius of the tree at scale 1: from the insertion point (UCS) to the far X side of a measuring
// reference's extents; 0 when it cannot be measured.
double UnitCrownRadius(AcDbObjectId block, const AcGePoint3d& insertion, double ucsXAngle) {
  const AcDbObjectId measure =
      CArxBlock::Arx_addblockspace(block, ArxTransClass::Arx_UcsToWcsPoint(insertion), 1.0, ucsXAngle);
  AcDbExtents extents;
  bool measured = false;
  {
    AcDbObjectPointer<AcDbBlockReference> ref(measure, AcDb::kForRead);
    measured = ref && ref->geomExtentsBestFit(extents) == Acad::eOk;
  }
  ArxEntity::Arx_EraseEntity(measure);
  if (!measured) return 0;
  return std::fabs(ArxTransClass::Arx_WcsToUcsPoint(extents.maxPoint()).x - insertion.x);
}

// Drops copies of the tree at picked points; R and A change the crown radius and the angle of the next ones.
void PlaceCopies(AcDbObjectId block, AcDbObjectId last, double unitRadius, double radius, double scale,
                 double rotation) {
  CDocData& data = TarvoSoftData();
  for (;;) {
    acedInitGet(0, L"Radius Angle Done ");
    AcGePoint3d picked;
    const int status = DragReference(last, L"\n指定插入点[树冠半径<R>/插入角度<A>/退出<D>]:", picked);
    data.dragBasePoint = picked;
    if (status == RTNORM) {
      last = CArxBlock::Arx_addblockspace(block, ArxTransClass::Arx_UcsToWcsPoint(picked), scale, rotation);
      continue;
    }
    if (status != RTKWORD) return;
    ACHAR keyword[32] = L"";
    acedGetInput(keyword, 32);
    CString prompt;
    double value = 0;
    if (CString(keyword).CompareNoCase(L"Radius") == 0) {
      prompt.Format(L"\n树冠半径<%G>:", radius);
      // A radius of zero or less would give a tree without size.
      acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
      if (acedGetReal(prompt, &value) == RTNORM) {
        radius = value;
        scale = radius / unitRadius;
      }
    } else if (CString(keyword).CompareNoCase(L"Angle") == 0) {
      prompt.Format(L"\n插入角度<%G>:", rotation / kDegree);
      if (acedGetReal(prompt, &value) == RTNORM) rotation = value * kDegree;
    } else {
      return;
    }
  }
}

}  // namespace

void InsertTree(const CString& path, const CString& blockName) {
  int drawingScale = 1000, unitFlag = 0;
  GetDrawingScale(drawingScale, unitFlag);
  AcDbObjectId block;
  if (!CArxBlock::Arx_getBlockFromName(blockName, block)) block = CArxBlock::Arx_wblockInster(path, blockName);
  if (block.isNull()) {
    acutPrintf(L"\n插入树失败!");
    return;
  }
  CDocData& data = TarvoSoftData();
  double ucsXAngle = 0;
  ArxUCS::Arx_getcCoordinateXangle(ucsXAngle);
  const AcDbObjectId moving =
      CArxBlock::Arx_addblockspace(block, ArxTransClass::Arx_UcsToWcsPoint(data.dragBasePoint), 1.0, ucsXAngle);
  AcGePoint3d insertion;
  const int status = DragReference(moving, L"\n指定插入点:", insertion);
  ArxEntity::Arx_EraseEntity(moving);
  if (status != RTNORM) return;
  data.dragBasePoint = insertion;

  // A tree without extents has no crown to scale: nothing is inserted.
  const double unitRadius = UnitCrownRadius(block, insertion, ucsXAngle);
  if (!(unitRadius > 0)) return;
  const AcGePoint3d insertionWcs = ArxTransClass::Arx_UcsToWcsPoint(insertion);
  const AcGePoint3d unitEdge =
      ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(insertion.x + unitRadius, insertion.y, 0));
  planting::blockRefDragJig jig;
  jig.Init(insertionWcs, unitEdge, block, unitFlag);
  // Esc at the radius or the angle inserts nothing.
  if (jig.doIt() == AcEdJig::kCancel) return;
  const double scale = jig.m_dScale, rotation = jig.m_dAngle;
  const double radius = jig.m_crownEdge.distanceTo(insertionWcs);
  const AcDbObjectId placed = CArxBlock::Arx_addblockspace(block, insertionWcs, scale, rotation);
  PlaceCopies(block, placed, unitRadius, radius, scale, rotation);
}

void CmdInsertTree() {
  acutPrintf(L"\n绘制树木:");
  for (;;) {
    TarvoSoftResourceScope resources;
    CDlgTreeInsert dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
  }
}
