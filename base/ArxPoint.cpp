/*
 * Builds a point entity on the heap and hands its ownership to the model space append.
 */
#include "base/ArxPoint.h"

#include "base/ArxEntity.h"
#include "base/ModelSpaceAppend.h"
#include "db/point.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxPoint)

AcDbObjectId ArxPoint::Arx_CreatePoint(AcGePoint3d position, int) {
  auto* point = new AcDbPoint(position);
  point->setColorIndex(3);
  return appendToModelSpace(std::unique_ptr<AcDbEntity>(point));
}
