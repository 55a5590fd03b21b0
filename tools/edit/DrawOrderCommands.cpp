/*
 * Collects the entities of one layer and hands them as a single batch to a move to the top or
 * bottom of the draw order. Two commands take the layer from the user's selection; another repeats
 * the move over a list of layers. The polyline command and the UCSICON toggle share nothing with
 * these.
 */
#include "tools/edit/DrawOrderCommands.h"

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"

namespace {

// Every entity of the first selected entity's layer, or nothing when nothing was selected.
bool layerOfFirstSelected(AcArray<AcDbObjectId>& entities) {
  AcArray<AcDbObjectId> selected;
  if (!ArxSelectEntity::Arx_SelectEntity(selected)) return false;
  CString layer;
  if (!ArxEntity::Arx_GetEntLayer(selected[0], layer)) return false;
  ArxLayer::Arx_GetLayerEnt(layer, entities);
  return !entities.isEmpty();
}

}  // namespace

void DrawFrontOrder() {
  AcArray<AcDbObjectId> entities;
  if (layerOfFirstSelected(entities)) ArxEntity::Arx_MoveEntToTop_2(entities);
}

void DrawBackOrder() {
  AcArray<AcDbObjectId> entities;
  if (layerOfFirstSelected(entities)) ArxEntity::Arx_MoveEntToBottom_2(entities);
}

int DrawTarvoLine() {
  AcDbObjectId polyline;
  return ArxDraw::Arx_Draw(polyline);
}

void ShowHideUcsIcon() {
  int icon = 1;
  // An unreadable variable counts as 1, so the toggle then writes 0.
  if (!ArxSystemVar::Arx_getSysVar(L"UCSICON", icon)) icon = 1;
  ArxSystemVar::Arx_setSysVar(L"UCSICON", icon != 0 ? 0 : 1);
}

void StackLayersInOrder(const CStringArray& layersFromTop) {
  // Runs from the last name to the first because each move lands above the earlier ones: for A, B,
  // C the moves go C, B, A, leaving A in front.
  for (int i = static_cast<int>(layersFromTop.GetSize()) - 1; i >= 0; --i) {
    AcArray<AcDbObjectId> entities;
    ArxSelectEntity::Arx_GetEntFromLayer(layersFromTop[i], entities);
    if (!entities.isEmpty()) ArxEntity::Arx_MoveEntToTop_2(entities);
  }
}
