/*
 * Places labels of one floor count at point after point, or switches selected labels between text
 * and dots. Placing repeats until no further point is given, and the settings can be changed on
 * the way. Switching turns the other layers off during selection, groups the picked entities by
 * their shared mark and hands each group to SwitchFloorLabel, which counts floors from the
 * entities it receives.
 */
#include "buildings/FloorLabelCommands.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/ArxLayer.h"
#include "base/ArxSelectEntity.h"
#include "buildings/ArchResources.h"
#include "buildings/CDlgArchFloorDim.h"
#include "buildings/FloorLabel.h"
#include "buildings/place_point.h"
#include "ed/frame.h"
#include "ed/prompts.h"

namespace {

// Runs the settings dialog; on OK the label style follows it. True on OK.
bool RunFloorLabelSettings() {
  ArchResourceScope resources;
  CDlgArchFloorDim dlg(acedGetAcadFrame());
  if (dlg.DoModal() != IDOK) return false;
  UpdateFloorLabelStyle(dlg);
  return true;
}

// The next label point of ARCHFLOORDIM; false when the command ends.
bool NextLabelPoint(AcGePoint3d& point) {
  switch (GetPlacePoint(L"\n指定标注位置[设置...<S>/参照点<P>/参照线<L>]:", true, point)) {
    case PlacePoint::Point:
      return true;
    case PlacePoint::End:
      return false;
    case PlacePoint::Set:
      break;
  }
  // Cancelling the settings ends the whole command; after OK the point is asked for again, this
  // time without the settings choice.
  if (!RunFloorLabelSettings()) return false;
  return GetPlacePoint(L"\n指定标注位置[参照点<P>/参照线<L>]:", false, point) == PlacePoint::Point;
}

}  // namespace

void ArchFloorSet() { RunFloorLabelSettings(); }

void ArchFloorDim() {
  int floors = 0;
  if (acedGetInt(L"\n指定建筑层数:", &floors) != RTNORM) return;
  floors = std::abs(floors);
  AcGePoint3d point;
  while (NextLabelPoint(point)) DrawFloorLabel(point, floors);
}

void ShiftArchFloorDim() {
  CStringArray layers;
  ArxLayer::Arx_GetCLayerNameArr(layers);
  AcArray<int> wasOff;
  // Must be read before the next loop changes the states; the last loop restores them by the same
  // index.
  ArxLayer::Arx_GetLayerOffState(layers, wasOff);
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) ArxLayer::Arx_SetLayerOffState(layers[i], layers[i] != kFloorLabelLayer);
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择对象:", selected);
  // One label per mark, in the order their first entities were selected.
  std::vector<AcDbObjectIdArray> labels;
  std::map<std::wstring, size_t> labelOfMark;
  for (int i = 0; i < selected.length(); ++i) {
    CString mark;
    if (!HasFloorLabelMark(selected[i]) || !GetFloorLabelMark(selected[i], mark)) continue;
    // The stored value is the index the new group is about to get, and a known mark keeps its old
    // one: marks A, B, A go to groups 0, 1, 0.
    const auto [at, added] = labelOfMark.try_emplace(mark.str(), labels.size());
    if (added) labels.emplace_back();
    labels[at->second].append(selected[i]);
  }
  for (const AcDbObjectIdArray& label : labels) SwitchFloorLabel(label);
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) ArxLayer::Arx_SetLayerOffState(layers[i], wasOff[static_cast<int>(i)] != 0);
}
