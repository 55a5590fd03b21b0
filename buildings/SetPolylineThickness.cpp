/*
 * Tries the entity as a lightweight polyline and then as a 2D polyline, relying on a typed open to
 * fail when the class does not match.
 */
#include "buildings/SetPolylineThickness.h"

#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"

int SetPolylineThickness(AcDbObjectId id, double thickness) {
  if (AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite); polyline)
    return polyline->setThickness(thickness) == Acad::eOk ? 1 : 0;
  if (AcDbObjectPointer<AcDb2dPolyline> polyline(id, AcDb::kForWrite); polyline)
    return polyline->setThickness(thickness) == Acad::eOk ? 1 : 0;
  return 0;
}
