#include "planting/TreeToolsCommand.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxSelectEntity.h"
#include "base/CArxBlock.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/entname.h"
#include "db/extents.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/ssget.h"
#include "planting/CDlgFindTree.h"
#include "planting/TarvoSoftResources.h"
#include "planting/TreeNameXdata.h"

namespace {

// The X extent of the reference's best-fit extents; 0 when it has none.
double BestFitWidth(const AcDbBlockReference& reference) {
  AcDbExtents extents;
  if (reference.geomExtentsBestFit(extents) != Acad::eOk) return 0;
  return std::fabs(extents.maxPoint().x - extents.minPoint().x);
}

// The direct references of the block named like the reference's block.
AcDbObjectIdArray ReferencesOfBlock(const CString& blockName) {
  AcDbObjectIdArray ids;
  AcDbObjectId block;
  if (!CArxBlock::Arx_getBlockFromName(blockName, block)) return ids;
  AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (record) record->getBlockReferenceIds(ids, true, false);
  return ids;
}

// The tree's width at uniform scale s, measured on a temporary reference of its block at its place and turn;
// 0 when it cannot be measured.
double WidthAtScale(AcDbObjectId block, AcGePoint3d position, double s, double rotation) {
  const AcDbObjectId probe = CArxBlock::Arx_addblockspace(block, position, s, rotation);
  double width = 0;
  {
    AcDbObjectPointer<AcDbBlockReference> reference(probe, AcDb::kForRead);
    if (reference) width = BestFitWidth(*reference);
  }
  ArxEntity::Arx_EraseEntity(probe);
  return width;
}

// Whether the tree took the scale of that crown diameter.
bool ScaleTree(AcDbObjectId tree, double diameter) {
  AcDbObjectId block;
  AcGePoint3d position;
  double scale = 0, rotation = 0;
  {
    AcDbObjectPointer<AcDbBlockReference> reference(tree, AcDb::kForRead);
    if (!reference) return false;
    block = reference->blockTableRecord();
    position = reference->position();
    rotation = reference->rotation();
    scale = reference->scaleFactors().sx;
  }
  scale = ScaleForCrownDiameter(diameter, scale, WidthAtScale(block, position, scale, rotation));
  AcDbObjectPointer<AcDbBlockReference> reference(tree, AcDb::kForWrite);
  // A scale no reference holds (0, of a diameter too small to tell from none) leaves the tree as it was.
  return reference && reference->setScaleFactors(AcGeScale3d(scale, scale, scale)) == Acad::eOk;
}

}  // namespace

double ScaleForCrownDiameter(double diameter, double scale, double width) {
  if (!(width > 0) || !std::isfinite(width)) return scale;
  return diameter * scale / width;
}

void CmdFindTree() {
  acutPrintf(L"\n树木查找:");
  TarvoSoftResourceScope resources;
  CDlgFindTree dialog(acedGetAcadFrame());
  dialog.DoModal();
}

void CmdInputAttrOfTree() {
  for (;;) {
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n选择一棵树:", picked, at) != RTNORM) return;
    AcDbObjectId tree;
    if (acdbGetObjectId(tree, picked) != Acad::eOk) continue;
    CString blockName;
    if (!CArxBlock::Arx_getBlockName(tree, blockName)) continue;
    CString name;
    if (!GetTreeNameXdata(tree, name)) name = blockName;
    CString prompt;
    prompt.Format(L"\n输入树名<%s>:", name.GetString());
    ACHAR answer[512] = L"";
    if (acedGetString(1, prompt, answer, 512) == RTCAN) return;
    if (answer[0] != L'\0') name = answer;
    SetTreeNameXdata(tree, name);
    const AcDbObjectIdArray references = ReferencesOfBlock(blockName);
    acedSetStatusBarProgressMeter(L"请稍候...", 0, references.length());
    for (int i = 0; i < references.length(); ++i) {
      acedSetStatusBarProgressMeterPos(i);
      SetTreeNameXdata(references[i], name);
    }
    acedRestoreStatusBar();
  }
}

void CmdScaleTreeSize() {
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择树", selected);
  AcDbObjectIdArray trees;
  for (AcDbObjectId id : selected)
    if (AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead); reference) trees.append(id);
  if (trees.isEmpty()) return;
  // The first tree's width is offered; a tree without extents offers 2.0.
  double diameter = 2.0;
  if (AcDbObjectPointer<AcDbBlockReference> first(trees[0], AcDb::kForRead); first) {
    if (const double width = BestFitWidth(*first); width > 0) diameter = width;
  }
  for (;;) {
    acedInitGet(0, L"Done ");
    CString prompt;
    prompt.Format(L"\n指定树冠直径[退出(D)]<%G>:", diameter);
    double typed = 0;
    const int status = acedGetReal(prompt, &typed);
    if (status == RTCAN || status == RTKWORD) return;
    // A diameter of zero would leave the trees without size: it is asked again, like anything but a number.
    if (status != RTNORM || typed == 0) continue;
    diameter = std::fabs(typed);
    for (AcDbObjectId tree : trees)
      if (ScaleTree(tree, diameter)) ArxDraw::Arx_RefreshDisplay();
  }
}
