#pragma once
// Point entities made in model space.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"

class KORVEL_BASE_EXPORT ArxPoint {
  KORVEL_BASE_STATIC_CLASS(ArxPoint)

  // A point of colour 3 at the position; the int is not used. The id is null when it could not be appended.
  static AcDbObjectId Arx_CreatePoint(AcGePoint3d position, int unused);
};
