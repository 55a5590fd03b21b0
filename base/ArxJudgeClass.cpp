#include "base/ArxJudgeClass.h"

#include "db/curve.h"
#include "db/open.h"
#include "rx/array.h"
#include "rx/dynlinker.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxJudgeClass)

namespace {

template <typename T>
int isKind(AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id);
  return entity && entity->isKindOf(T::desc()) ? 1 : 0;
}

int intersects(AcDbObjectId first, AcDbObjectId second, AcDb::Intersect mode) {
  AcDbObjectPointer<AcDbEntity> a(first);
  if (!a) return 0;
  AcDbObjectPointer<AcDbEntity> b(second);
  if (!b) return 0;
  AcGePoint3dArray points;
  return a->intersectWith(b, mode, points) == Acad::eOk && !points.isEmpty() ? 1 : 0;
}

}  // namespace

int ArxJudgeClass::Arx_JudgeIsAcDbCurve(AcDbObjectId id) { return isKind<AcDbCurve>(id); }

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
