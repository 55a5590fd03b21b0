#include "base/ArxJudgeClass.h"

#include "base/OutlineHeight.h"

#include "db/arc.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/curve.h"
#include "db/ellipse.h"
#include "db/hatch.h"
#include "db/keptentities.h"
#include "db/line.h"
#include "db/mtext.h"
#include "db/open.h"
#include "db/point.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/ray.h"
#include "db/solid.h"
#include "db/spline.h"
#include "db/text.h"
#include "db/xline.h"
#include "rx/array.h"
#include "win/dynlinker.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxJudgeClass)

namespace {

template <typename... T>
int isKind(AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id);
  return entity && (entity->isKindOf(T::desc()) || ...) ? 1 : 0;
}

// The number of times a ray from the point crosses the entity, or -1 when
// the entity cannot be opened or met.
int crossings(const AcGePoint3d& point, const AcGeVector3d& direction, AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id);
  if (!entity) return -1;
  AcDbRay ray;
  ray.setBasePoint(point);
  ray.setUnitDir(direction);
  AcGePoint3dArray points;
  if (ray.intersectWith(entity, AcDb::kOnBothOperands, points) != Acad::eOk) return -1;
  return points.length();
}

int intersects(AcDbObjectId first, AcDbObjectId second, AcDb::Intersect mode) {
  AcDbObjectPointer<AcDbEntity> a(first);
  if (!a) return 0;
  AcDbObjectPointer<AcDbEntity> b(second);
  if (!b) return 0;
  AcGePoint3dArray points;
  // A search cut short by its bound of work that found a point has found that they meet.
  const Acad::ErrorStatus es = a->intersectWith(b, mode, points);
  return (es == Acad::eOk || es == Acad::eOutOfRange) && !points.isEmpty() ? 1 : 0;
}

}  // namespace

int ArxJudgeClass::Arx_JudgeIsAcDbCurve(AcDbObjectId id) { return isKind<AcDbCurve>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbPoint(AcDbObjectId id) { return isKind<AcDbPoint>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbLine(AcDbObjectId id) { return isKind<AcDbLine>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbXline(AcDbObjectId id) { return isKind<AcDbXline>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbMline(AcDbObjectId id) { return isKind<AcDbMline>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbCircle(AcDbObjectId id) { return isKind<AcDbCircle>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbArc(AcDbObjectId id) { return isKind<AcDbArc>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbEllipse(AcDbObjectId id) { return isKind<AcDbEllipse>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbText(AcDbObjectId id) { return isKind<AcDbText, AcDbMText>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbHatch(AcDbObjectId id) { return isKind<AcDbHatch>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbRegion(AcDbObjectId id) { return isKind<AcDbRegion>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDb3dSolid(AcDbObjectId id) { return isKind<AcDb3dSolid>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbSolid(AcDbObjectId id) { return isKind<AcDbSolid>(id); }
int ArxJudgeClass::Arx_JudgeIsPolyline(AcDbObjectId id) {
  return isKind<AcDbPolyline, AcDb2dPolyline, AcDb3dPolyline>(id);
}
int ArxJudgeClass::Arx_JudgeIsSpline(AcDbObjectId id) { return isKind<AcDbSpline>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbPolyline(AcDbObjectId id) { return isKind<AcDbPolyline>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDb2dPolyline(AcDbObjectId id) { return isKind<AcDb2dPolyline>(id); }
int ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(AcDbObjectId id) { return isKind<AcDbBlockReference>(id); }

int ArxJudgeClass::Arx_JudgeIsDigitOfText(CString text) {
  if (text.IsEmpty()) return 0;
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] < L'0' || text[i] > L'9') return 0;
  return 1;
}

int ArxJudgeClass::Arx_JudgeisModuleLoaded(CString moduleName) {
  auto* apps = static_cast<AcArray<void*>*>(acrxLoadedApps());
  if (!apps) return 0;
  int found = 0;
  for (int i = 0; i < apps->length() && !found; ++i)
    if (moduleName.CollateNoCase(static_cast<const ACHAR*>(apps->at(i))) == 0) found = 1;
  acrxFreeLoadedApps(apps);
  return found;
}

int ArxJudgeClass::Arx_JudgePointOnEnt(AcGePoint3d point, AcDbObjectId curve) {
  if (curve.isNull()) return 0;
  AcDbObjectPointer<AcDbCurve> opened(curve);
  if (!opened) return 0;
  AcGePoint3d closest;
  return opened->getClosestPointTo(point, closest, false) == Acad::eOk && closest.distanceTo(point) < 1e-6 ? 1 : 0;
}

int ArxJudgeClass::Arx_JudgeIsIntersect(AcDbObjectId first, AcDbObjectId second) {
  return intersects(first, second, AcDb::kExtendBoth);
}

int ArxJudgeClass::Arx_JudgeIsIntersectNExt(AcDbObjectId first, AcDbObjectId second) {
  return intersects(first, second, AcDb::kOnBothOperands);
}

int ArxJudgeClass::Arx_JudgePointInRegion(AcGePoint3d point, AcDbObjectId curve) {
  point.z = OutlineHeight::of(curve);
  if (crossings(point, AcGeVector3d(-1.05, -1.1, 0.0), curve) % 2 == 1) return 1;
  return crossings(point, AcGeVector3d(1.12, 1.11, 0.0), curve) % 2 == 1 ? 1 : 0;
}
