/*
 * Lets the user draw a polyline and then applies the stored pipe colour, linetype and width to it.
 * Cancelling the dialog or ending without a polyline returns before any property is changed.
 */
#include "paths/PipeCommand.h"

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "ed/frame.h"
#include "paths/CDlgDrawPipe.h"
#include "planting/AsdkDataManager.h"
#include "planting/TarvoSoftResources.h"

void CmdDrawPipe() {
  TarvoSoftResourceScope resources;
  CDlgDrawPipe dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  AcDbObjectId pipe;
  if (!ArxDraw::Arx_Draw(pipe) || pipe.isNull()) return;
  const CDocData& settings = TarvoSoftData();
  ArxEntity::Arx_ChangeEntColor(pipe, settings.pipeColor);
  ArxEntity::Arx_ChangeEntLineType(pipe, settings.pipeLinetype);
  ArxPolyline::Arx_ChangeAllPLWidth(pipe, settings.pipeWidth);
}
