#include "roads/model/RoadPassPoint.h"

#include <cmath>

#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "db/curve.h"
#include "db/open.h"

namespace {

bool ReachesSquare(AcDbObjectId id, const AcGePoint3d& point) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return true;
  AcGePoint3d closest;
  if (curve->getClosestPointTo(point, closest, false) != Acad::eOk) return true;
  return std::fabs(closest.x - point.x) <= 0.5 && std::fabs(closest.y - point.y) <= 0.5;
}

}  // namespace

void SelectEntitiesThroughPoint(const AcGePoint3d& point, AcArray<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(ArxTransClass::Arx_WcsToUcsPoint(point), selected);
  ids.removeAll();
  for (int i = 0; i < selected.length(); ++i)
    if (ReachesSquare(selected[i], point)) ids.append(selected[i]);
}
