/*
 * Gathers block references, names the tree each one stands for and counts them by kind. References
 * come from the visible layers, one layer or the user's pick; a name comes from the record on the
 * reference or, failing that, from its block. The list functions turn references into distinct
 * kinds, and CountTreeKinds then matches a pool against such a list. Map and set keys go through
 * FoldedName, on both the storing and the looking-up side, so that spellings differing only in
 * case meet.
 */
#include "schedules/TreeCount.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxSelectEntity.h"
#include "base/CArxBlock.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/entity.h"
#include "db/open.h"
#include "ed/prompts.h"
#include "ed/printf.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "pellmark/app_xdata.h"
#include "schedules/folded_name.h"
#include "schedules/layer_selection.h"
#include "ui/acui_dialog.h"

namespace {

bool IsTitleBlock(const CString& blockName) {
  return blockName.Find(L"图签") >= 0 || blockName.Find(L"会签") >= 0;
}

CString BlockNameOf(AcDbObjectId ref) {
  CString name;
  CArxBlock::Arx_getBlockName(ref, name);
  return name;
}

}  // namespace

// Appends without clearing, so callers empty refs themselves when they need a fresh list. The two
// arrays must be different ones: the length of ids is read again at each turn and would grow with
// every append.
void KeepBlockRefs(const AcDbObjectIdArray& ids, AcDbObjectIdArray& refs) {
  for (int k = 0; k < ids.length(); ++k)
    if (ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(ids[k])) refs.append(ids[k]);
}

void CollectVisibleBlockRefs(AcDbObjectIdArray& refs) {
  refs.setLogicalLength(0);
  CStringArray layers;
  ArxLayer::Arx_GetCLayerNameArr(layers);
  AcArray<int> off;
  ArxLayer::Arx_GetLayerOffState(layers, off);
  // One pass over the drawing's references, sorted into their layers, gives what a selection per layer would.
  std::unordered_map<std::wstring, AcDbObjectIdArray> byLayer;
  // Makes an empty bucket for each layer that is not off; off runs parallel to layers. A reference
  // whose layer has no bucket is dropped further down, which is how hidden layers are left out.
  for (INT_PTR k = 0; k < layers.GetSize(); ++k)
    if (off[static_cast<int>(k)] != 1) byLayer[FoldedName(layers[k])];
  ResbufChain filter(acutNewRb(0));
  acutSetRbString(filter.get(), L"INSERT");
  for (const AcDbObjectId& id : korvelSelectAll(filter.get())) {
    CString layer;
    if (!ArxEntity::Arx_GetEntLayer(id, layer)) continue;
    const auto bucket = byLayer.find(FoldedName(layer));
    if (bucket != byLayer.end()) bucket->second.append(id);
  }
  // The map has no order of its own, so the layer table is walked again to give the result its
  // order. Erasing a used bucket keeps its references from being appended twice should two names
  // fold to the same key.
  for (INT_PTR k = 0; k < layers.GetSize(); ++k) {
    const auto bucket = byLayer.find(FoldedName(layers[k]));
    if (bucket == byLayer.end()) continue;
    refs.append(bucket->second);
    byLayer.erase(bucket);
  }
}

int CollectLayerBlockRefs(const CString& layer, AcDbObjectIdArray& refs) {
  refs.setLogicalLength(0);
  AcDbObjectIdArray ids;
  ArxSelectEntity::Arx_GetEntFromLayer(layer, ids);
  KeepBlockRefs(ids, refs);
  return 1;
}

// An empty name takes nothing and leaves the pool as it was. Pool and taken must be different
// arrays, since taken is emptied before the pool is read.
void TakeRefsOfBlock(AcDbObjectIdArray& pool, const CString& blockName, AcDbObjectIdArray& taken) {
  taken.setLogicalLength(0);
  if (blockName.IsEmpty()) return;
  AcDbObjectIdArray kept;
  for (int k = 0; k < pool.length(); ++k) {
    if (BlockNameOf(pool[k]).CompareNoCase(blockName) == 0)
      taken.append(pool[k]);
    else
      kept.append(pool[k]);
  }
  pool = kept;
}

int GetTreeCountXdata(AcDbObjectId ref, CString& name) {
  name.Empty();
  AcDbObjectPointer<AcDbEntity> entity(ref, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return 0;
  ArxDbgAppXdataX record(kTreeCountApp, acdbHostApplicationServices()->workingDatabase());
  if (record.getXdata(entity.object()) != Acad::eOk) return 0;
  return record.getString(kTreeCountKey, name) ? 1 : 0;
}

CString TreeScheduleName(AcDbObjectId ref) {
  CString name;
  if (GetTreeCountXdata(ref, name)) return name;
  return BlockNameOf(ref);
}

void ListTreeKinds(AcDbObjectIdArray refs, CStringArray& blockNames, CStringArray& treeNames) {
  blockNames.RemoveAll();
  treeNames.RemoveAll();
  std::unordered_set<std::wstring> listed;
  for (int k = 0; k < refs.length(); ++k) {
    const CString blockName = BlockNameOf(refs[k]);
    // The title-block test comes first, so such names never enter the set. Later references of a
    // listed block are skipped before their record is read, so a differing tree name on them has
    // no effect.
    if (IsTitleBlock(blockName) || !listed.insert(FoldedName(blockName)).second) continue;
    CString treeName;
    if (!GetTreeCountXdata(refs[k], treeName)) treeName = blockName;
    blockNames.Add(blockName);
    treeNames.Add(treeName);
  }
}

void ListTreeNames(AcDbObjectIdArray refs, CStringArray& names) {
  names.RemoveAll();
  std::unordered_set<std::wstring> listed;
  for (int k = 0; k < refs.length(); ++k) {
    CString name;
    if (!GetTreeCountXdata(refs[k], name)) {
      name = BlockNameOf(refs[k]);
      // Reached only without a record, so a title block that carries a tree name is still listed
      // under it.
      if (IsTitleBlock(name)) continue;
    }
    if (listed.insert(FoldedName(name)).second) names.Add(name);
  }
}

bool PickTreeReferences(CAcUiDialog& dialog, TreeSchedule schedule, AcDbObjectIdArray& refs) {
  refs.setLogicalLength(0);
  const bool trees = schedule == TreeSchedule::Trees;
  dialog.BeginEditorCommand();
  dialog.ShowWindow(SW_HIDE);
  if (trees) acutPrintf(L"\n该命令旨在统计所选树木种类在全图范围内的数量.");
  ACHAR answer[32] = L"1";
  acedInitGet(0, L"1 2 ");
  const int rc = acedGetKword(trees ? L"\n选择树木种类[框选<1>/选某层<2>]<1>:" : L"\n选择树木[框选<1>/选某层<2>]<1>:",
                              answer, 32);
  // Enter keeps the window choice. Cancel skips the selection but still runs on to
  // CompleteEditorCommand, which must pair with BeginEditorCommand above for the dialog to come
  // back.
  if (rc != RTCAN) {
    AcDbObjectIdArray selected;
    SelectByWindowOrLayer(trees ? L"\n选择树木种类:" : L"\n选择树木:", CString(answer) == L"2", selected);
    KeepBlockRefs(selected, refs);
  }
  dialog.CompleteEditorCommand(1);
  return rc != RTCAN;
}

std::vector<TreeKindCount> CountTreeKinds(const AcDbObjectIdArray& pool, const CStringArray& kinds, TreeKindKey key) {
  // Each reference belongs to the first kind whose name equals its own without regard to case (kinds are formed
  // so); it is taken by exactly that kind, in pool order, as taking the pool kind by kind would do.
  std::unordered_map<std::wstring, int> kindOf;
  // Runs backwards so that the lowest index is written last and wins. With kinds "Oak", "Pine",
  // "OAK", the key is first set to 2 and then overwritten with 0, so row 0 gets the oaks and row 2
  // stays at 0.
  for (INT_PTR k = kinds.GetSize() - 1; k >= 0; --k) {
    if (kinds[k].IsEmpty()) continue;
    kindOf[FoldedName(kinds[k])] = static_cast<int>(k);
  }
  // One row per kind at the same index, including empty and repeated names, so callers can read
  // counts and kinds side by side.
  std::vector<TreeKindCount> counts(static_cast<size_t>(kinds.GetSize()));
  for (int k = 0; k < pool.length(); ++k) {
    const auto found =
        kindOf.find(FoldedName(key == TreeKindKey::BlockName ? BlockNameOf(pool[k]) : TreeScheduleName(pool[k])));
    if (found == kindOf.end()) continue;
    TreeKindCount& row = counts[static_cast<size_t>(found->second)];
    if (row.count++ == 0) row.first = pool[k];
  }
  return counts;
}
