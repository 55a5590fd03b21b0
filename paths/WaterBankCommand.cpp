/*
 * Draws water areas and lines their edge with bank tiles. The command only asks for a start point
 * and starts the host's spline command. MakeWaterArea takes a spline, moves it to the water layer,
 * adds an inner water line if set, and calls InsertBanksAlongCurve, which spaces the tiles by
 * their own scaled lengths and turns them along the edge.
 */
#include "paths/WaterBankCommand.h"

#include <vector>

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxTransClass.h"
#include "base/CArxBlock.h"
#include "db/curve.h"
#include "db/open.h"
#include "ed/frame.h"
#include "ed/geomutil.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "paths/CDlgWaterBank.h"
#include "common/command_echo.h"
#include "paths/lamp_layout.h"
#include "paths/style_blocks.h"
#include "planting/AsdkDataManager.h"
#include "common/CurrentLayerScope.h"
#include "planting/TarvoSoftResources.h"

namespace {

struct BankStyle {
  AcDbObjectId block;
  double scale = 1.0;
  double length = 0.0;
};

// The usable bank styles, in list order: each scaled to the bank width across the edge.
std::vector<BankStyle> BankStyles() {
  const CDocData& settings = TarvoSoftData();
  std::vector<BankStyle> styles;
  for (INT_PTR i = 0; i < settings.bankStyles.GetSize(); ++i) {
    const AcDbObjectId block = StyleBlock(settings.bankStyles[i], FileBlockName(settings.bankStyles[i], 4));
    BankStyle style{block};
    // ScaleTile also fills in the scaled length, which later serves as the spacing. A style that
    // has no block or can't be scaled is left out, so the tiles cycle through the remaining ones.
    if (!block.isNull() && ScaleTile(block, settings.bankWidth, style.scale, style.length)) styles.push_back(style);
  }
  return styles;
}

double UcsAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
  // Both points go to the UCS first, because acutAngle measures from the UCS X axis.
  const AcGePoint3d a = ArxTransClass::Arx_WcsToUcsPoint(from), b = ArxTransClass::Arx_WcsToUcsPoint(to);
  const ads_point pa = {a.x, a.y, a.z}, pb = {b.x, b.y, b.z};
  return acutAngle(pa, pb);
}

// The offset curves of the edge at the distance, appended to model space; with `inside`, only those inside
// the edge stay.
int AddWaterLine(AcDbObjectId edge, double distance, bool inside) {
  int kept = 0;
  for (const AcDbObjectId& id : AppendOffsetCurves(edge, distance)) {
    // Curves that fail the test are erased at once, as the offset has already put them in the
    // drawing. The count of those kept tells the caller whether this side was the right one.
    if (inside && !IsCurveInsideRegion(edge, id)) {
      ArxEntity::Arx_EraseEntity(id);
      continue;
    }
    ++kept;
  }
  return kept;
}

}  // namespace

int IsCurveInsideRegion(AcDbObjectId region, AcDbObjectId curve) {
  AcGePoint3d at, end;
  // Judges the whole curve by one point, its midpoint, or its start point when there is no
  // midpoint. With neither, the curve counts as outside.
  if (!ArxCurve::Arx_GetCurveMidPoint(curve, at) && !ArxCurve::Arx_GetCurveSEPoint(curve, at, end)) return 0;
  return ArxJudgeClass::Arx_JudgePointInRegion(at, region) ? 1 : 0;
}

void InsertBanksAlongCurve(AcDbObjectId id) {
  const std::vector<BankStyle> styles = BankStyles();
  if (styles.empty()) {
    acutPrintf(L"\n插入失败!");
    return;
  }
  std::vector<double> lengths;
  for (const BankStyle& style : styles) lengths.push_back(style.length);
  AcArray<AcGePoint3d> points;
  double startAngle = 0.0;
  {
    // The curve is open only within this block and is closed again before the tiles are added.
    AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
    double endParam = 0.0, total = 0.0, startParam = 0.0;
    if (curve.openStatus() != Acad::eOk || curve->getEndParam(endParam) != Acad::eOk ||
        curve->getDistAtParam(endParam, total) != Acad::eOk)
      return;
    for (double d : CycledDistances(total, 0.0, lengths)) {
      AcGePoint3d at;
      if (curve->getPointAtDist(d, at) == Acad::eOk) points.append(at);
    }
    // A single tile has no neighbour: it turns along the edge at its start.
    AcGeVector3d tangent;
    curve->getStartParam(startParam);
    if (curve->getFirstDeriv(startParam, tangent) == Acad::eOk)
      startAngle = UcsAngle(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin + tangent);
  }
  if (points.isEmpty()) return;
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*驳岸", group);
  for (int j = 0; j < points.length(); ++j) {
    const BankStyle& style = styles[static_cast<size_t>(j) % styles.size()];
    // Each tile points at the next one. The last has none ahead and repeats the direction from its
    // predecessor: of three tiles, the second and third both take the angle from point 1 to point
    // 2.
    const double angle = points.length() == 1          ? startAngle
                         : j + 1 < points.length() ? UcsAngle(points[j], points[j + 1])
                                                   : UcsAngle(points[j - 1], points[j]);
    ArxGroup::Arx_addEntToGroup(CArxBlock::Arx_addblockspace(style.block, points[j], style.scale, angle), group);
    ArxDraw::Arx_RefreshDisplay();
  }
}

void MakeWaterArea(AcDbObjectId spline) {
  const CDocData& settings = TarvoSoftData();
  CurrentLayerScope layer(L"水域");
  ArxEntity::Arx_ChangeEntLayer(spline, CString(L"水域"));
  if (settings.waterEdgeMode == 1) {
    const double d = settings.waterEdgeSpacing / 2;
    // Which side a positive distance falls on depends on the spline's direction, so the other sign
    // is tried when nothing landed inside. A spacing of 4 offsets by 2.
    if (AddWaterLine(spline, d, true) == 0) AddWaterLine(spline, -d, false);
  }
  if (settings.drawBanks && settings.bankStyles.GetSize() > 0) InsertBanksAlongCurve(spline);
}

void CmdDrawWaterBank() {
  TarvoSoftResourceScope resources;
  {
    CDlgWaterBank dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
  }
  ads_point start;
  if (acedGetPoint(nullptr, L"\n请输入起点:", start) != RTNORM) return;
  CmdEchoOff quiet;
  // The argument list ends after the first point, so the spline command stays active and the user
  // goes on giving points.
  acedCommand(RTSTR, L"spline", RTPOINT, start, 0);
}
