/*
 * Draws a covered walkway by dragging it from a start point with the dialog's justification and
 * widths, then replaces the dragged path by its pieces. The layer is changed only after the start
 * point is accepted, so cancelling earlier leaves it alone.
 */
#include "paths/TravelPorchCommand.h"

#include "ed/frame.h"
#include "paths/AcDbTravelPorchDrag.h"
#include "paths/CDlgTravelPorch.h"
#include "ed/prompts.h"
#include "paths/path_pieces.h"
#include "common/CurrentLayerScope.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"

void CmdDrawTravelPorch() {
  TarvoSoftResourceScope resources;
  CDlgTravelPorch dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  AcGePoint3d start;
  if (GetStartPoint(L"\n指定起点:", start) != RTNORM) return;
  CurrentLayerScope layer(L"游廊");
  AcDbTravelPorchDrag jig;
  jig.Init(dialog.justification, dialog.porchWidth, dialog.handrailWidth, start);
  jig.DoDrag();
  AcDbObjectIdArray ids;
  ReplacePathByPieces(jig.resultId, AcDbObjectId(), ids);
}
