/*
 * Places street lamp blocks along picked curves. UsableLamps turns the stored list into blocks
 * with a scale and an interval, LampPoints spaces points along the curve from those intervals, and
 * PlaceLampsAlongCurve puts the lamps on the points in turn. With an offset, temporary curves on
 * both sides take the place of the picked one and are erased after use.
 */
#include "paths/LampCommand.h"

#include <cmath>
#include <vector>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "base/CArxBlock.h"
#include "db/curve.h"
#include "db/open.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "paths/CDlgDispLamp.h"
#include "paths/lamp_layout.h"
#include "paths/style_blocks.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"

namespace {

constexpr double kSmallestOffset = 1e-4;

// One usable entry of the lamp list.
struct Lamp {
  AcDbObjectId block;
  double scale = 1.0;
  double interval = 0.0;
};

// The entries whose drawing gives a block of some height; the scale makes
// the block's Y extent the lamp's height.
std::vector<Lamp> UsableLamps() {
  const CDocData& settings = TarvoSoftData();
  std::vector<Lamp> lamps;
  for (INT_PTR i = 0; i < settings.lampFiles.GetSize(); ++i) {
    // Files, heights and intervals are parallel lists, so reading stops where the shortest one
    // ends.
    if (i >= settings.lampHeights.length() || i >= settings.lampIntervals.length()) break;
    const AcDbObjectId block = StyleBlock(settings.lampFiles[i], LampBlockName(settings.lampFiles[i]));
    AcDbExtents e;
    if (block.isNull() || !TrialExtents(block, 1.0, 1.0, e)) continue;
    const double height = e.maxPoint().y - e.minPoint().y;
    // A block of no height cannot be scaled to a lamp's height.
    if (!(height > 1e-10)) continue;
    // A lamp height of 6 for a block 1.5 high gives a scale of 4. The absolute value keeps a
    // negative height from mirroring the block.
    lamps.push_back({block, std::fabs(settings.lampHeights[i] / height), settings.lampIntervals[i]});
  }
  return lamps;
}

// The points of the lamps along the curve (WCS).
AcArray<AcGePoint3d> LampPoints(AcDbObjectId id, const std::vector<Lamp>& lamps) {
  AcArray<AcGePoint3d> points;
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  double endParam = 0.0, length = 0.0;
  if (curve.openStatus() != Acad::eOk || curve->getEndParam(endParam) != Acad::eOk ||
      curve->getDistAtParam(endParam, length) != Acad::eOk)
    return points;
  std::vector<double> intervals;
  // The intervals keep the order of the lamps, because PlaceLampsAlongCurve picks the lamp for a
  // point by its index.
  for (const Lamp& lamp : lamps) intervals.push_back(lamp.interval);
  for (double d : CycledDistances(length, TarvoSoftData().lampSetback, intervals)) {
    AcGePoint3d at;
    if (curve->getPointAtDist(d, at) == Acad::eOk) points.append(at);
  }
  return points;
}

// The lamps along the offset curves at the distance, which go again.
void PlaceLampsAlongOffset(AcDbObjectId curve, double distance) {
  // Each offset curve is only a guide: it must stay until its lamps are placed, and every one gets
  // a group of its own.
  for (const AcDbObjectId& offset : AppendOffsetCurves(curve, distance)) {
    PlaceLampsAlongCurve(offset);
    ArxEntity::Arx_EraseEntity(offset);
  }
}

}  // namespace

void PlaceLampsAlongCurve(AcDbObjectId curve) {
  const std::vector<Lamp> lamps = UsableLamps();
  if (lamps.empty()) {
    acutPrintf(L"\n插入路灯失败!");
    return;
  }
  const AcArray<AcGePoint3d> points = LampPoints(curve, lamps);
  // Returns before the group is made, so a curve without points leaves no empty group behind.
  if (points.isEmpty()) return;
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*路灯", group);
  for (int j = 0; j < points.length(); ++j) {
    // Cycles through the list: with two lamps, points 0, 2 and 4 take the first and points 1 and 3
    // the second.
    const Lamp& lamp = lamps[j % lamps.size()];
    const AcDbObjectId reference = CArxBlock::Arx_addblockspace(lamp.block, points[j], lamp.scale, 0.0);
    ArxEntity::Arx_ChangeEntLayer(reference, CString(L"路灯"));
    ArxGroup::Arx_addEntToGroup(reference, group);
    ArxDraw::Arx_RefreshDisplay();
  }
}

void CmdDisLampOnLine() {
  TarvoSoftResourceScope resources;
  {
    CDlgDispLamp dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
  }
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择线:", picked);
  const double offset = TarvoSoftData().lampOffset;
  for (const AcDbObjectId& id : picked) {
    if (!ArxJudgeClass::Arx_JudgeIsAcDbCurve(id)) continue;
    // Offsets below the limit, zero and negative ones included, put the lamps on the curve itself.
    // Above it the curve is used twice, once with each sign, for its two sides.
    if (offset < kSmallestOffset) {
      PlaceLampsAlongCurve(id);
      continue;
    }
    PlaceLampsAlongOffset(id, offset);
    PlaceLampsAlongOffset(id, -offset);
  }
}
