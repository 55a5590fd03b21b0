#include "base/PolylineKinds.h"

#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"

namespace PolylineKinds {

Kind kindOf(AcDbObjectId id, bool openErased) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead, openErased);
  if (!entity) return Kind::kNone;
  if (entity->isKindOf(AcDb3dPolyline::desc())) return Kind::k3d;
  if (entity->isKindOf(AcDb2dPolyline::desc())) return Kind::k2d;
  if (entity->isKindOf(AcDbPolyline::desc())) return Kind::kLightweight;
  return Kind::kNone;
}

}  // namespace PolylineKinds
