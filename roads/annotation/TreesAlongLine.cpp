/*
 * Plants rows of trees along curves the user picks or draws. The dialog comes first; once it is
 * accepted, the tree list and both distances are read from the settings record rather than from
 * the dialog. The trees are prepared once, then each curve is opened and planted along itself or
 * along its parallels, with PlaceTreesAlongCurve turning arc lengths into points for
 * PlantTreesAtPoints.
 */
#include "roads/annotation/TreesAlongLine.h"

#include <cstdlib>
#include <memory>

#include "base/ArxDraw.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "roads/annotation/CDlgVirescenceDisp.h"
#include "roads/annotation/TreeRows.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadResources.h"

namespace {

double Number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// The curves to plant along: one drawn now ("D"), or the curves of a selection; empty when there are none.
AcDbObjectIdArray AskCurves() {
  AcDbObjectIdArray curves;
  acedInitGet(0, L"S D ");
  ACHAR answer[32] = L"S";
  const int status = acedGetKword(L"\n指定布置线[选线<S>/绘线<D>]/<S>:", answer, 32);
  // Enter returns RTNONE and falls through to the selection, the default; a cancelled prompt ends
  // with no curves.
  if (status != RTNORM && status != RTNONE) return curves;
  if (status == RTNORM && CString(answer) == L"D") {
    AcDbObjectId drawn;
    if (ArxDraw::Arx_Draw(drawn) && !drawn.isNull()) curves.append(drawn);
    return curves;
  }
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择线:", picked);
  for (const AcDbObjectId& id : picked)
    if (ArxJudgeClass::Arx_JudgeIsAcDbCurve(id)) curves.append(id);
  if (curves.isEmpty()) acutPrintf(L"\n没有选择到曲线!");
  return curves;
}

// The rows of one curve: along its offset curves on both sides, or along the curve itself without an offset.
void PlantCurve(AcDbObjectId id, double offset, const std::vector<PreparedTree>& trees) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return;
  // A negative offset also lands here and plants along the curve itself.
  if (offset < 0.000001) {
    PlaceTreesAlongCurve(*curve.object(), trees);
    return;
  }
  // The sign picks the side. If one side cannot be offset, the other is still tried.
  for (const double distance : {offset, -offset}) {
    AcDbVoidPtrArray pieces;
    if (curve->getOffsetCurves(distance, pieces) != Acad::eOk) continue;
    for (void* piece : pieces) {
      // getOffsetCurves hands back new curves that belong to no database, so the caller has to
      // delete them. One offset may yield several pieces, and each starts a row of its own with
      // its own setback.
      std::unique_ptr<AcDbCurve> parallel(static_cast<AcDbCurve*>(piece));
      PlaceTreesAlongCurve(*parallel, trees);
    }
  }
}

}  // namespace

void DisposeTreesAlongLine() {
  RoadResourceScope resources;
  {
    // The inner block destroys the dialog before the prompts in the drawing begin.
    CDlgVirescenceDisp dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
  }
  const AcDbObjectIdArray curves = AskCurves();
  if (curves.isEmpty()) return;
  const std::vector<PreparedTree> trees = PrepareTrees();
  const double offset = Number(RoadDocData().m_strTreeOffset);
  acedSetStatusBarProgressMeter(L"正在布置...", 0, curves.length());
  for (int i = 0; i < curves.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    PlantCurve(curves[i], offset, trees);
  }
  acedRestoreStatusBar();
}

AcDbObjectIdArray PlaceTreesAlongCurve(const AcDbCurve& curve, const std::vector<PreparedTree>& trees) {
  if (trees.empty()) {
    acutPrintf(L"\n插入树失败!");
    return {};
  }
  double end = 0.0, length = 0.0;
  // The distance at the end parameter is the curve's whole arc length.
  if (curve.getEndParam(end) != Acad::eOk || curve.getDistAtParam(end, length) != Acad::eOk) return {};
  std::vector<AcGePoint3d> points;
  for (const double d : TreeDistancesAlongCurve(length, Number(RoadDocData().m_strTreeSetback), TreeSpacings(trees))) {
    AcGePoint3d point;
    // A distance without a point is skipped, and the next point found takes the tree that would
    // have stood there, because trees are dealt out by position in this vector.
    if (curve.getPointAtDist(d, point) == Acad::eOk) points.push_back(point);
  }
  return PlantTreesAtPoints(trees, points);
}
