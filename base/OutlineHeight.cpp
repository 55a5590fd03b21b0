#include "base/OutlineHeight.h"

#include "db/extents.h"
#include "db/open.h"
#include "ge/tolerance.h"

namespace OutlineHeight {

double of(AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id);
  AcDbExtents extents;
  if (!entity || entity->getGeomExtents(extents) != Acad::eOk) return 0.0;
  const double low = extents.minPoint().z, high = extents.maxPoint().z;
  return high - low <= AcGeContext::gTol.equalPoint() ? low : 0.0;
}

}  // namespace OutlineHeight
