/*
 * Narrows a crossing selection round a point to the curves that truly come within the square,
 * testing each by its nearest point.
 */
#include "roads/model/RoadPassPoint.h"

#include <cmath>

#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "db/curve.h"
#include "db/open.h"

namespace {

bool ReachesSquare(AcDbObjectId id, const AcGePoint3d& point, double half) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  // True keeps entities that are no curves, as the open fails for them.
  if (curve.openStatus() != Acad::eOk) return true;
  AcGePoint3d closest;
  if (curve->getClosestPointTo(point, closest, false) != Acad::eOk) return true;
  return std::fabs(closest.x - point.x) <= half && std::fabs(closest.y - point.y) <= half;
}

}  // namespace

void SelectEntitiesThroughPoint(const AcGePoint3d& point, AcArray<AcDbObjectId>& ids, double half) {
  AcArray<AcDbObjectId> selected;
  // The selection takes user coordinates, while the nearest-point test works on the world point.
  const AcGePoint3d p = ArxTransClass::Arx_WcsToUcsPoint(point);
  ArxSelectEntity::Arx_SelectEntOfTwoPoint(AcGePoint3d(p.x - half, p.y - half, 0), AcGePoint3d(p.x + half, p.y + half, 0),
                                           selected);
  ids.removeAll();
  for (int i = 0; i < selected.length(); ++i)
    if (ReachesSquare(selected[i], point, half)) ids.append(selected[i]);
}
