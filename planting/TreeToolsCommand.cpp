#include "planting/TreeToolsCommand.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxSelectEntity.h"
#include "base/CArxBlock.h"
#include "base/mirrored_scale.h"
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
#include "ui/failed_line.h"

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

// The tree's width at the scale factors, measured on a reference of its block outside the drawing, at its place
// and turn; 0 when it cannot be measured.
double WidthAt(AcDbObjectId block, AcGePoint3d position, const AcGeScale3d& factors, double rotation) {
  AcDbBlockReference probe(position, block);
  if (probe.setScaleFactors(factors) != Acad::eOk || probe.setRotation(rotation) != Acad::eOk) return 0;
  return BestFitWidth(probe);
}

// What became of a tree to be sized.
enum class TreeSized { kScaled, kNoWidth, kRefused };

// Gives the tree the uniform size of that crown diameter, each of its factors keeping its sign (a mirrored tree
// stays mirrored).
TreeSized ScaleTree(AcDbObjectId tree, double diameter) {
  AcDbObjectPointer<AcDbBlockReference> reference(tree, AcDb::kForRead);
  if (!reference) return TreeSized::kRefused;
  const AcGeScale3d factors = reference->scaleFactors();
  const double size = std::fabs(factors.sx);
  const double width =
      WidthAt(reference->blockTableRecord(), reference->position(), ScaleKeepingMirrors(factors, size),
              reference->rotation());
  if (!(width > 0) || !std::isfinite(width)) return TreeSized::kNoWidth;
  // A scale no reference holds (0, of a diameter too small to tell from none) leaves the tree as it was.
  if (reference->upgradeOpen() != Acad::eOk ||
      reference->setScaleFactors(ScaleKeepingMirrors(factors, ScaleForCrownDiameter(diameter, size, width))) !=
          Acad::eOk)
    return TreeSized::kRefused;
  return TreeSized::kScaled;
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
  ArxSelectEntity::Arx_SelectEntityUnlocked(L"\n选择树", selected);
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
    int unmeasured = 0, refused = 0;
    for (AcDbObjectId tree : trees) {
      const TreeSized sized = ScaleTree(tree, diameter);
      if (sized == TreeSized::kScaled) ArxDraw::Arx_RefreshDisplay();
      unmeasured += sized == TreeSized::kNoWidth ? 1 : 0;
      refused += sized == TreeSized::kRefused ? 1 : 0;
    }
    if (unmeasured) acutPrintf(L"\n其中 %d 棵树量不出宽度，保持原样。", unmeasured);
    if (refused) {
      CString line;
      line.Format(L"其中 %d 棵树不能取这一树冠直径，保持原样。", refused);
      korvelFailedLine(line.GetString());
    }
  }
}
