#include "base/ArxPoint.h"

#include "base/ArxEntity.h"
#include "db/point.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxPoint)

AcDbObjectId ArxPoint::Arx_CreatePoint(AcGePoint3d position, int) {
  auto* point = new AcDbPoint(position);
  point->setColorIndex(3);
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(point, id);
  if (point->isDatabaseResident()) {
    point->close();
  } else {
    delete point;
  }
  return id;
}
