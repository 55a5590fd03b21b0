/*
 * Totals hatch areas by pattern and shows them in a dialog. The user's choice only decides which
 * patterns are listed; the areas come from every visible hatch, so choosing one hatch reports its
 * pattern for the whole drawing. CmdHatchAreaStart collects the visible hatches, asks for the
 * choice, sums and shows the result, stopping with a message when either list is empty.
 */
#include "schedules/HatchArea.h"

#include <map>
#include <string>

#include "base/ArkFind.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxSelectEntity.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "planting/TarvoSoftResources.h"
#include "schedules/CDlgHatchArea.h"
#include "schedules/folded_name.h"

namespace {

bool IsHatch(AcDbObjectId id) {
  AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
  return hatch.openStatus() == Acad::eOk;
}

// The hatches the user chooses by one of the three ways; empty after a cancel or when none was chosen.
bool ChooseHatches(const AcDbObjectIdArray& visible, AcDbObjectIdArray& chosen) {
  ACHAR answer[32] = L"";
  acedInitGet(0, L"1 2 3 ");
  // Only Esc cancels here. Enter leaves the answer matching neither 2 nor 3 and so leads to the
  // single pick, the default the prompt shows.
  if (acedGetKword(L"\n选择对象[单选图案<1>/多选图案<2>/所有图案<3>]<1>:", answer, 32) == RTCAN) return false;
  const CString mode = answer;
  if (mode == L"2") {
    AcDbObjectIdArray selected;
    ArxSelectEntity::Arx_SelectEntity(L"\n多选图案:", selected);
    for (int k = 0; k < selected.length(); ++k)
      if (IsHatch(selected[k])) chosen.append(selected[k]);
  } else if (mode == L"3") {
    chosen = visible;
  } else {
    ads_name picked;
    ads_point at;
    AcDbObjectId id;
    if (acedEntSel(L"\n单选图案:", picked, at) == RTNORM && acdbGetObjectId(id, picked) == Acad::eOk && IsHatch(id))
      chosen.append(id);
  }
  // A missed pick also returns true with an empty list, so the caller can tell it from Esc and
  // print its message.
  return true;
}

}  // namespace

int CollectVisibleHatches(AcDbObjectIdArray& hatches) {
  hatches.setLogicalLength(0);
  ResbufChain filter(acutNewRb(0));
  acutSetRbString(filter.get(), L"HATCH");
  const std::vector<AcDbObjectId> all = korvelSelectAll(filter.get());
  if (all.empty()) return 0;
  // Hatches usually share few layers, so each layer's state is looked up once, when its name is
  // first met.
  std::map<std::wstring, bool> offByLayer;
  for (const AcDbObjectId& id : all) {
    CString layer;
    ArxEntity::Arx_GetEntLayer(id, layer);
    const auto [entry, added] = offByLayer.try_emplace(std::wstring(layer.GetString()), false);
    if (added) ArxLayer::Arx_GetLayerOffState(layer, entry->second);
    if (!entry->second) hatches.append(id);
  }
  // The result is 1 even when every hatch is on a layer that is off and the list stays empty.
  return 1;
}

void SumHatchAreasByPattern(AcDbObjectIdArray chosen, AcDbObjectIdArray visible, CStringArray& names,
                            CStringArray& areas) {
  names.RemoveAll();
  areas.RemoveAll();
  for (int k = 0; k < chosen.length(); ++k) {
    CString name;
    ArxHatch::Arx_GetHatchPatternName(chosen[k], name);
    if (ArkFind::Arx_FindstrInstrArr(name, names) < 0) names.Add(name);
  }
  // Summing and lookup both go through FoldedName, so they must keep using the same key. Two
  // visible hatches of one pattern with 12.5 and 7.25 give "19.7500", even if only one was chosen.
  std::map<std::wstring, double> totals;
  acedSetStatusBarProgressMeter(L"正在提取...", 0, visible.length());
  for (int k = 0; k < visible.length(); ++k) {
    acedSetStatusBarProgressMeterPos(k);
    CString name;
    ArxHatch::Arx_GetHatchPatternName(visible[k], name);
    double area = 0;
    ArxHatch::Arx_CalAreaOfHatch(visible[k], area);
    totals[FoldedName(name)] += area;
  }
  for (INT_PTR k = 0; k < names.GetSize(); ++k) {
    CString total;
    // A pattern that no visible hatch has gets a new entry of 0 and reads "0.0000".
    total.Format(L"%0.4f", totals[FoldedName(names[k])]);
    areas.Add(total);
  }
  acedRestoreStatusBar();
}

void CmdHatchAreaStart() {
  AcDbObjectIdArray visible;
  CollectVisibleHatches(visible);
  // Testing the list instead of the returned flag also covers a drawing whose hatches are all on
  // layers that are off.
  if (visible.isEmpty()) {
    acutPrintf(L"\n当前图上没有填充图案!");
    return;
  }
  AcDbObjectIdArray chosen;
  if (!ChooseHatches(visible, chosen)) return;
  if (chosen.isEmpty()) {
    acutPrintf(L"\n没有选择到填充图案!");
    return;
  }
  CStringArray names, areas;
  SumHatchAreasByPattern(chosen, visible, names, areas);
  TarvoSoftResourceScope resources;
  CDlgHatchArea dialog(acedGetAcadFrame());
  dialog.hatchNames.Append(names);
  dialog.hatchAreas.Append(areas);
  dialog.DoModal();
}
