/*
 * Draws tree shadows as hatches: each crown circle yields a closed crescent outline, the outline
 * is hatched, and the outline is then erased so that the hatch alone remains. The command reads
 * scale, angle and colour from the module's shared data once the dialog is confirmed, then loops
 * over the same selected trees, replacing all hatches for each scale typed. The scale last drawn
 * goes back into the shared data.
 */
#include "planting/TreeShadowCommand.h"

#include <cmath>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "db/blockref.h"
#include "db/open.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDlgTreeShadow.h"
#include "common/CurrentLayerScope.h"
#include "planting/TarvoSoftResources.h"
#include "planting/TreeCrown.h"
#include "planting/tree_shadow.h"

namespace {

constexpr double kDegree = 3.1415926 / 180;
constexpr double kShadowOverhang = 0.5;

// The block references among the selected entities, in selection order.
AcDbObjectIdArray SelectTrees() {
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择树木:", selected);
  AcDbObjectIdArray trees;
  for (AcDbObjectId id : selected)
    if (AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead); reference) trees.append(id);
  if (trees.isEmpty()) acutPrintf(L"\n请选择树木!");
  return trees;
}

// One pass: a "LINE" hatch of the shadow colour for every tree; the hatches made.
AcDbObjectIdArray HatchShadows(const AcDbObjectIdArray& trees, double angle, const AcCmColor& colour, double scale) {
  AcDbObjectIdArray hatches;
  for (AcDbObjectId tree : trees) {
    AcDbObjectId outline;
    DrawTreeShadow(tree, angle, kShadowOverhang, outline);
    if (outline.isNull()) continue;
    AcDbObjectId hatch;
    if (ArxHatch::Arx_HatchEntUsePattern(outline, L"LINE", colour.colorIndex(), scale, 0.0, hatch)) {
      ArxEntity::Arx_ChangeEntColor(hatch, colour);
      hatches.append(hatch);
    }
    // The outline serves only as the hatch boundary and goes even when no hatch was made.
    ArxEntity::Arx_EraseEntity(outline);
    ArxDraw::Arx_RefreshDisplay();
  }
  return hatches;
}

}  // namespace

// Built on every tree's crown circle: the outline is the crescent of the crown for the shadow direction.
void DrawTreeShadow(AcDbObjectId tree, double angle, double overhang, AcDbObjectId& outline) {
  outline.setNull();
  AcGePoint3d centre;
  double radius = 0;
  if (!GetCrownCircle(tree, centre, radius)) return;
  const ShadowOutline s = TreeShadowOutline(centre, radius, angle, overhang);
  AcArray<AcGePoint3d> points;
  points.append(s.a);
  points.append(s.b);
  points.append(s.t);
  AcArray<double> bulges;
  // Each bulge belongs to the segment that starts at the point of the same index: a to b, b to t,
  // then t back to a, which closes the outline.
  bulges.append(s.bulgeAB);
  bulges.append(s.bulgeBT);
  bulges.append(s.bulgeTA);
  outline = ArxPolyline::Arx_CreateClosePolyine(points, bulges);
}

void CmdDrawTreeShadow() {
  TarvoSoftResourceScope resources;
  {
    CDlgTreeShadow dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
  }
  CDocData& data = TarvoSoftData();
  double scale = data.treeShadowScale;
  const double angle = data.treeShadowAngle * kDegree;
  const AcCmColor colour = data.treeShadowColor;
  const AcDbObjectIdArray trees = SelectTrees();
  if (trees.isEmpty()) return;
  CurrentLayerScope layer(L"树木阴影");
  AcDbObjectIdArray hatches;
  for (;;) {
    // Typed scales are positive already; this covers a negative one from the stored data.
    scale = std::fabs(scale);
    // Empty on the first pass; later it holds the previous pass, which must go before its ids are
    // overwritten below.
    for (AcDbObjectId hatch : hatches) ArxEntity::Arx_EraseEntity(hatch);
    ArxDraw::Arx_RefreshDisplay();
    hatches = HatchShadows(trees, angle, colour, scale);
    CString prompt;
    prompt.Format(L"\n请输入阴影比例<%0.3f>:", scale);
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    double typed = 0;
    // Enter or Esc keeps the hatches just drawn, and the scale still matches them when it is
    // stored.
    if (acedGetReal(prompt, &typed) != RTNORM) break;
    scale = typed;
  }
  data.treeShadowScale = scale;
}
