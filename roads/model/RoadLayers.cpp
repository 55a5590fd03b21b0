#include "roads/model/RoadLayers.h"

#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "roads/model/CDocData.h"

void StyleRoadCenterLine(AcDbObjectId centre) {
  ArxEntity::Arx_ChangeEntLayer(centre, kRoadCenterLayer);
  ArxEntity::Arx_ChangeEntLineType(centre, kRoadCenterLinetype);
  ArxEntity::Arx_ChangeEntLinetypeScale(centre, kRoadCenterLinetypeScale);
  ArxPolyline::Arx_ChangeAllPLWidth(centre, RoadDocData().centerLineWidth);
}
