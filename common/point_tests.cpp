/*
 * Tests a point against a block reference's extents or a hatch's loops, in X and Y only. An object
 * that will not open, or a reference without extents, counts as not holding the point.
 */
#include "common/point_tests.h"

#include <algorithm>

#include "db/blockref.h"
#include "db/boundary_pieces.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ge/boundary_region.h"

namespace {

bool strictlyInside(const AcGePoint3d& point, const AcDbExtents& extents) {
  const AcGePoint3d a = extents.minPoint(), b = extents.maxPoint();
  return std::min(a.x, b.x) < point.x && point.x < std::max(a.x, b.x) && std::min(a.y, b.y) < point.y &&
         point.y < std::max(a.y, b.y);
}

}  // namespace

int IsPointInBlockRefExtents(AcGePoint3d point, AcDbObjectId reference) {
  AcDbExtents extents;
  {
    // The inner scope closes the reference before the test, which needs only the extents.
    AcDbObjectPointer<AcDbBlockReference> insert(reference, AcDb::kForRead);
    if (!insert || insert->getGeomExtents(extents) != Acad::eOk) return 0;
  }
  return strictlyInside(point, extents) ? 1 : 0;
}

int IsPointInHatch(AcGePoint3d point, AcDbObjectId hatchId) {
  AcDbObjectPointer<AcDbHatch> hatch(hatchId, AcDb::kForRead);
  if (!hatch) return 0;
  const AcGePoint2d at(point.x, point.y);
  // Loops are tested one by one, so a point within an inner loop also gives 1.
  for (const AcGeBoundary::Loop& loop : acdbHatchOutlines(*hatch.object()))
    if (AcGeBoundary::contains(loop, at)) return 1;
  return 0;
}
