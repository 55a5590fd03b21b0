/*
 * Replaces a picked wide polyline by a closed outline of its band. OutlineOfPline repeats the pick
 * until it gets a polyline or the pick fails, and DrawPlineOutline reads the geometry, builds the
 * outline and swaps the two entities.
 */
#include "tools/edit/PlineOutlineCommand.h"

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "common/CurrentLayerScope.h"
#include "db/entname.h"
#include "ed/printf.h"
#include "ed/ssget.h"
#include "tools/edit/entity_display_props.h"
#include "tools/edit/pline_outline.h"

void OutlineOfPline() {
  for (;;) {
    ads_name name;
    ads_point picked;
    AcDbObjectId id;
    if (acedEntSel(L"\n选择一条多义线:", name, picked) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) {
      acutPrintf(L"\n命令退出!");
      return;
    }
    if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
      DrawPlineOutline(id);
      return;
    }
    acutPrintf(L"\n选择的不是多义线!");
  }
}

void DrawPlineOutline(AcDbObjectId polyline) {
  AcGePoint3dArray vertices;
  AcGeDoubleArray bulges, startWidths, endWidths;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(polyline, vertices, bulges) ||
      !ArxPolyline::Arx_TakeAllPLineWidthArr(polyline, startWidths, endWidths)) {
    acutPrintf(L"\n命令出错!");
    return;
  }
  // The outline builder gets vertices and widths but no bulges, so it can only follow straight
  // segments.
  if (HasArcSegment(bulges)) {
    acutPrintf(L"\n现版本不处理有孤段的多义线!");
    return;
  }
  int colorIndex = 7, lineweight = 25;
  CString linetype, layer = L"0";
  GetEntityDisplayProps(polyline, colorIndex, linetype, lineweight);
  ArxEntity::Arx_GetEntLayer(polyline, layer);
  // Colour, linetype and lineweight are set on the outline afterwards, but the layer is not, so
  // the source's layer has to be current when the outline is created.
  CurrentLayerScope onSourceLayer(layer);

  AcGePoint3dArray outline;
  BuildPlineOutline(vertices, startWidths, endWidths, outline);
  AcGeDoubleArray flat;
  // The creation call takes a bulge list beside the points; one zero for each point keeps the
  // sides straight.
  for (int i = 0; i < outline.length(); ++i) flat.append(0.0);
  const AcDbObjectId made = ArxPolyline::Arx_CreateClosePolyine(outline, flat);
  // The source is erased last, so a failed creation leaves it untouched.
  if (made.isNull()) return;
  ArxEntity::Arx_ChangeEntColor(made, colorIndex);
  ArxEntity::Arx_ChangeEntLineType(made, linetype);
  ArxEntity::Arx_ChangeEntLineWeight(made, lineweight);
  ArxEntity::Arx_EraseEntity(polyline);
}
