#include "base/PolylineKinds.h"

#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "ge/matrix3d.h"

namespace PolylineKinds {

Kind kindOf(AcDbObjectId id, bool openErased) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead, openErased);
  if (!entity) return Kind::kNone;
  if (entity->isKindOf(AcDb3dPolyline::desc())) return Kind::k3d;
  if (entity->isKindOf(AcDb2dPolyline::desc())) return Kind::k2d;
  if (entity->isKindOf(AcDbPolyline::desc())) return Kind::kLightweight;
  return Kind::kNone;
}

namespace {

AcGeVector3d planeNormal(const AcGeVector3d& normal) {
  return normal.isZeroLength() ? AcGeVector3d::kZAxis : normal;
}

}  // namespace

double bulgeSeenFromAbove(const AcGeVector3d& normal, double bulge) { return normal.z < 0 ? -bulge : bulge; }

AcGePoint3d planeToWorld(const AcGeVector3d& normal, const AcGePoint3d& point) {
  return AcGeMatrix3d::planeToWorld(planeNormal(normal)) * point;
}

AcGePoint3d worldToPlane(const AcGeVector3d& normal, const AcGePoint3d& point) {
  return AcGeMatrix3d::worldToPlane(planeNormal(normal)) * point;
}

}  // namespace PolylineKinds
