/*
 * Draws a straight path by dragging and gives the edge lines that remain the width set in the
 * dialog. DrawLineRoadByJig does the drawing and returns the ids of the pieces, which the command
 * then widens one by one.
 */
#include "paths/LineRoadCommand.h"

#include "base/ArxPolyline.h"
#include "ed/frame.h"
#include "paths/AcDbLineDrag.h"
#include "paths/CDlgLineRoad.h"
#include "ed/prompts.h"
#include "paths/path_pieces.h"
#include "common/CurrentLayerScope.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"

void CmdDrawLineRoad() {
  TarvoSoftResourceScope resources;
  CDlgLineRoad dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  AcDbObjectIdArray ids;
  DrawLineRoadByJig(dialog.justification, dialog.width, ids);
  for (const AcDbObjectId& id : ids) ArxPolyline::Arx_ChangeAllPLWidth(id, dialog.edgeWidth);
}

void DrawLineRoadByJig(int justification, double width, AcDbObjectIdArray& ids) {
  ids.removeAll();
  AcGePoint3d start;
  if (GetStartPoint(L"\n指定起点:", start) != RTNORM) return;
  // Set only after a start point is given, so a cancelled prompt never changes the layer.
  CurrentLayerScope layer(L"直道");
  AcDbLineDrag jig;
  jig.Init(justification, width, start);
  jig.DoDrag();
  ReplacePathByPieces(jig.resultId, AcDbObjectId(), ids);
}
