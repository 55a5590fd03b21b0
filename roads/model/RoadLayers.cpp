/*
 * Creates the road layers and gives centre lines their look, with the line width taken from the
 * road data.
 */
#include "roads/model/RoadLayers.h"

#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "roads/model/CDocData.h"

void StyleRoadCenterLine(AcDbObjectId centre) {
  ArxEntity::Arx_ChangeEntLayer(centre, kRoadCenterLayer);
  ArxEntity::Arx_ChangeEntLineType(centre, kRoadCenterLinetype);
  ArxEntity::Arx_ChangeEntLinetypeScale(centre, kRoadCenterLinetypeScale);
  ArxPolyline::Arx_ChangeAllPLWidth(centre, RoadDocData().centerLineWidth);
}

void CreateRoadLayers() {
  // The centre-line layer stands for all three, so the others are not looked for once it exists.
  if (ArxLayer::Arx_JudgeExistLayer(kRoadCenterLayer)) return;
  AcDbObjectId layer;
  ArxLayer::Arx_CreateLayer(kRoadCenterLayer, 1, layer);
  ArxLayer::Arx_CreateLayer(kRoadCarriagewayLayer, 2, layer);
  ArxLayer::Arx_CreateLayer(kRoadSidewalkLayer, 2, layer);
}
