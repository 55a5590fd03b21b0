/*
 * Builds the tree schedule, one row per block name with tree name and count, and adds rows for the
 * areas of whole layers. The commands differ in where the kinds come from and which references are
 * counted: OnAdd and OnCurrentDrawing count over treeRefs, OnRangeStatistics only over what lies
 * in the chosen region. All three pass parallel lists of block and tree names to FillRows.
 * OnSaveScheme goes the other way and writes the names in the grid back to the database.
 */
#include "schedules/CDlgTreeSchedule.h"

#include <string>
#include <unordered_set>

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "db/curve.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "ge/tolerance.h"
#include "planting/TarvoSoftResources.h"
#include "schedules/folded_name.h"
#include "schedules/resource.h"
#include "ui/message_box.h"

namespace {

// Opening through a pointer typed to AcDbHatch fails for an object of another class, so the open
// status doubles as the type test.
bool IsHatch(AcDbObjectId id) {
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
  return hatch.openStatus() == Acad::eOk;
}

// A curve that is closed, or whose ends meet.
bool IsClosedCurve(AcDbObjectId id) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return false;
  if (curve->isClosed()) return true;
  AcGePoint3d start, end;
  // The ends are compared within the default tolerance, not exactly. If either point cannot be
  // read the curve counts as open, and the unset points are never compared.
  return curve->getStartPoint(start) == Acad::eOk && curve->getEndPoint(end) == Acad::eOk && start.isEqualTo(end);
}

// The entities of the layer that are hatches, or closed curves.
AcDbObjectIdArray CollectLayerAreas(const CString& layer, bool hatches) {
  AcDbObjectIdArray all, kept;
  ArxSelectEntity::Arx_GetEntFromLayer(layer, all);
  for (int k = 0; k < all.length(); ++k)
    if (hatches ? IsHatch(all[k]) : IsClosedCurve(all[k])) kept.append(all[k]);
  return kept;
}

double AreaOf(AcDbObjectId id, bool hatch) {
  // Starts at 0, so a calculation that leaves the value untouched adds nothing to the layer's
  // total.
  double area = 0;
  if (hatch)
    ArxHatch::Arx_CalAreaOfHatch(id, area);
  else
    ArxCurve::Arx_GetCurveArea(id, area);
  return area;
}

}  // namespace

CDlgTreeSchedule::CDlgTreeSchedule(CWnd* pParent) : CScheduleDialog(IDD_TREESCHEDULE, ScheduleKind::Trees, pParent) {
  MapCommand(IDC_ADD, &CDlgTreeSchedule::OnAdd);
  MapCommand(IDC_CURRENT_DRAWING, &CDlgTreeSchedule::OnCurrentDrawing);
  MapCommand(IDC_RANGE_STATISTICS, &CDlgTreeSchedule::OnRangeStatistics);
  MapCommand(IDC_LAYER_AREA, &CDlgTreeSchedule::OnAddLayerArea);
  MapCommand(IDC_SAVE_SCHEME, &CDlgTreeSchedule::OnSaveScheme);
}

void CDlgTreeSchedule::AddTemplate(HINSTANCE module) {
  AddScheduleTemplate(module, IDD_TREESCHEDULE, L"树木一览表", true);
}

void CDlgTreeSchedule::AnchorOwnButtons() {
  for (UINT id : {UINT{IDC_LAYER_AREA}, UINT{IDC_RANGE_STATISTICS}}) AddAnchor(id, TOP_RIGHT);
}

// Needs blockNames and treeNames of equal length, as both are read with the same index. The pool
// alone decides the counts, so the same kinds can give different numbers for the drawing and for a
// region.
void CDlgTreeSchedule::FillRows(const CStringArray& blockNames, const CStringArray& treeNames,
                                const AcDbObjectIdArray& pool) {
  const std::vector<TreeKindCount> counts = CountTreeKinds(pool, blockNames, TreeKindKey::BlockName);
  acedSetStatusBarProgressMeter(L"正在提取...", 0, static_cast<int>(blockNames.GetSize()));
  for (INT_PTR k = 0; k < blockNames.GetSize(); ++k) {
    acedSetStatusBarProgressMeterPos(static_cast<int>(k));
    const TreeKindCount& count = counts[static_cast<size_t>(k)];
    const int row = AppendRow(count.first);
    grid.SetItemText(row, 1, blockNames[k]);
    for (int c = 2; c < grid.GetColumnCount(); ++c) {
      const CString header = grid.GetItemText(0, c);
      if (header.Find(L"树名") >= 0) {
        // A tree-count record names the kind; else the scheme does, else the block name stands.
        const bool recorded = treeNames[k].CompareNoCase(blockNames[k]) != 0;
        // The comparison ignores case: block "T01" with tree name "t01" counts as having no
        // record, and the scheme is asked for its name.
        grid.SetItemText(row, c, recorded ? treeNames[k] : SchemeTreeName(blockNames[k]));
      } else if (header.Find(L"数量") >= 0) {
        grid.SetItemTextFmt(row, c, L"%d", count.count);
      }
    }
  }
  RenumberRows();
  acedRestoreStatusBar();
}

void CDlgTreeSchedule::OnAdd() {
  AcDbObjectIdArray picked;
  if (!PickTreeReferences(*this, TreeSchedule::Trees, picked)) return;
  if (picked.isEmpty()) {
    MessageBox(L"没有选择到树木!", L"树木一览表", MB_OK | MB_ICONINFORMATION);
    return;
  }
  CStringArray blockNames, treeNames, newBlocks, newTrees;
  ListTreeKinds(picked, blockNames, treeNames);
  for (INT_PTR k = 0; k < blockNames.GetSize(); ++k) {
    // Column 1 holds the block name. A kind that already has a row is left as it is, including
    // text the user typed there.
    if (FindRow(1, blockNames[k]) >= 0) continue;
    newBlocks.Add(blockNames[k]);
    newTrees.Add(treeNames[k]);
  }
  // Counts over treeRefs, not over the pick: choosing one tree of a kind with 12 references adds a
  // row showing 12.
  FillRows(newBlocks, newTrees, treeRefs);
}

void CDlgTreeSchedule::OnCurrentDrawing() {
  ClearRows();
  CStringArray blockNames, treeNames;
  ListTreeKinds(treeRefs, blockNames, treeNames);
  FillRows(blockNames, treeNames, treeRefs);
}

void SelectInsidePolygon(const AcGePoint3dArray& points, AcDbObjectIdArray& ids) {
  // Emptied before the check for points, so the caller never gets ids of an earlier selection,
  // even when there is no polygon.
  ids.setLogicalLength(0);
  if (points.isEmpty()) return;
  ArxSelectEntity::Arx_SelectEntOfPointArr(points, L"CP", ids);
}

// The region is a rectangle of two corners or, after the keyword P, a drawn outline. A cancelled
// prompt leaves the selection empty and leads to the message below. The rows are cleared only once
// trees were found, so a failed selection keeps the old table.
void CDlgTreeSchedule::OnRangeStatistics() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  AcDbObjectIdArray selected;
  ads_point first;
  // Registers P as a keyword, which makes acedGetPoint return RTKWORD. Without it, the branch that
  // draws an outline could not be reached.
  acedInitGet(0, L"P ");
  const int rc = acedGetPoint(nullptr, L"\n指定左下角[构选<P>]:", first);
  if (rc == RTNORM) {
    ads_point second;
    if (acedGetCorner(first, L"\n指定右上角:", second) == RTNORM)
      ArxSelectEntity::Arx_SelectEntOfTwoPoint(AcGePoint3d(first[0], first[1], first[2]),
                                               AcGePoint3d(second[0], second[1], second[2]), selected);
  } else if (rc == RTKWORD) {
    AcDbObjectId outline;
    if (ArxDraw::Arx_Draw(outline)) {
      AcGePoint3dArray points;
      ArxPolyline::Arx_TakeAllPLinePtArr(outline, points);
      // The outline only serves to give the polygon. Its points are read before it is erased, and
      // the display is refreshed so that it is gone before the selection.
      ArxEntity::Arx_EraseEntity(outline);
      ArxDraw::Arx_RefreshDisplay();
      // The polygon selection takes UCS points, so the vertices are converted first. In a rotated
      // or moved UCS the unconverted points would enclose another area.
      for (int k = 0; k < points.length(); ++k) points[k] = ArxTransClass::Arx_WcsToUcsPoint(points[k]);
      SelectInsidePolygon(points, selected);
    }
  }
  CompleteEditorCommand(1);
  AcDbObjectIdArray found;
  KeepBlockRefs(selected, found);
  if (found.isEmpty()) {
    MessageBox(L"没有选择到树木!", L"树木一览表", MB_OK | MB_ICONINFORMATION);
    return;
  }
  ClearRows();
  CStringArray blockNames, treeNames;
  ListTreeKinds(found, blockNames, treeNames);
  // Here the pool is what was found in the region: a kind with 12 references in the drawing, 3 of
  // them inside, shows 3.
  FillRows(blockNames, treeNames, found);
}

// The picked objects only name layers; the areas then come from everything of the chosen type on
// each of those layers. Picking one closed curve on a layer with 20 therefore sums all 20. The new
// rows are appended to the table that is there.
void CDlgTreeSchedule::OnAddLayerArea() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  ACHAR answer[32] = L"1";
  acedInitGet(0, L"1 2 ");
  if (acedGetKword(L"\n指定选择类型[闭合实体<1>/填充实体<2>]/<1>:", answer, 32) == RTCAN) {
    CompleteEditorCommand(1);
    return;
  }
  // Only the answer "2" means hatches. Any other outcome except a cancel, such as plain Enter,
  // takes closed curves.
  const bool hatches = CString(answer) == L"2";
  AcDbObjectIdArray selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择对象:", selected);
  acedSetStatusBarProgressMeter(L"过滤对象...", 0, selected.length());
  CStringArray layers;
  std::unordered_set<std::wstring> seen;
  for (int k = 0; k < selected.length(); ++k) {
    acedSetStatusBarProgressMeterPos(k);
    CString layer;
    // The insert succeeds only the first time a folded name is met, so five objects picked on one
    // layer give one row, not five. The layers keep the order in which they were first met.
    if (ArxEntity::Arx_GetEntLayer(selected[k], layer) && seen.insert(FoldedName(layer)).second) layers.Add(layer);
  }
  acedRestoreStatusBar();
  acedSetStatusBarProgressMeter(L"计算面积...", 0, static_cast<int>(layers.GetSize()));
  for (INT_PTR k = 0; k < layers.GetSize(); ++k) {
    acedSetStatusBarProgressMeterPos(static_cast<int>(k));
    const AcDbObjectIdArray areas = CollectLayerAreas(layers[k], hatches);
    if (areas.isEmpty()) continue;
    // Summed in square drawing units. With unitFlag set, a total of 2500000 is divided by 1e6 and
    // shown as 2.500平方米; otherwise the sum is shown unchanged.
    double total = 0;
    for (int e = 0; e < areas.length(); ++e) total += AreaOf(areas[e], hatches);
    // Square metres also in a millimetre drawing.
    if (unitFlag) total /= 1e6;
    // A layer row stands for no single tree, hence the null id. No block name is entered either,
    // and OnSaveScheme skips rows whose block cell is empty.
    const int row = AppendRow(AcDbObjectId::kNull);
    for (int c = 2; c < grid.GetColumnCount(); ++c) {
      const CString header = grid.GetItemText(0, c);
      if (header.Find(L"树名") >= 0)
        grid.SetItemText(row, c, layers[k]);
      else if (header.Find(L"数量") >= 0)
        grid.SetItemTextFmt(row, c, L"%0.3f平方米", total);
    }
  }
  acedRestoreStatusBar();
  grid.Refresh();
  CompleteEditorCommand(1);
}

void CDlgTreeSchedule::OnSaveScheme() {
  int blockColumn = -1, treeColumn = -1;
  for (int c = 1; c < grid.GetColumnCount(); ++c) {
    const CString header = grid.GetItemText(0, c);
    if (header.Find(L"树块") >= 0) blockColumn = c;
    if (header.Find(L"树名") >= 0) treeColumn = c;
  }
  // Without both columns no pair can be formed, so nothing is asked or written.
  if (blockColumn < 0 || treeColumn < 0) return;
  if (MessageBox(L"是否存入图块名称对应方案?", L"保存方案", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The extra columns are stored first; if that fails, no tree name is touched and no success is
  // reported.
  if (!database.ReplaceColumnNames(kTreeColumnsTable, ExtraColumnNames())) return;
  acedSetStatusBarProgressMeter(L"正在保存方案...", 0, grid.GetRowCount());
  CStringArray pending;
  for (int r = 1; r < grid.GetRowCount(); ++r) {
    acedSetStatusBarProgressMeterPos(r);
    CString block = grid.GetItemText(r, blockColumn);
    CString tree = grid.GetItemText(r, treeColumn);
    block.Trim();
    tree.Trim();
    // Order matters here: empty cells are skipped before the database is asked. SetTreeName then
    // updates a known block, and its 0 for an unknown one lets the pair fall through to pending,
    // which is a flat list: block, tree, block, tree.
    if (block.IsEmpty() || tree.IsEmpty() || database.SetTreeName(block, tree)) continue;
    pending.Add(block);
    pending.Add(tree);
  }
  // When each pair was updated or skipped there is nothing to append, and that counts as saved.
  const bool saved = pending.IsEmpty() || database.AppendScheme(pending);
  acedRestoreStatusBar();
  if (saved) MessageBox(L"已成功保存方案!", L"树木一览表", MB_OK | MB_ICONINFORMATION);
}

void CmdTreeSchedule() {
  TarvoSoftResourceScope resources;
  CDlgTreeSchedule dialog(acedGetAcadFrame());
  dialog.DoModal();
}
