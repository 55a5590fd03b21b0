/*
 * Measures a tree's crown from its block reference; the circle sits on the insertion point, not on
 * the middle of the extents.
 */
#include "planting/TreeCrown.h"

#include <cmath>

#include "db/blockref.h"
#include "db/extents.h"
#include "db/open.h"

int GetCrownCircle(AcDbObjectId tree, AcGePoint3d& centre, double& radius) {
  radius = 2;
  AcDbObjectPointer<AcDbBlockReference> reference(tree, AcDb::kForRead);
  if (!reference) return 0;
  AcDbExtents extents;
  if (reference->geomExtentsBestFit(extents) != Acad::eOk) return 0;
  centre = reference->position();
  const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
  // Extents 4 wide and 6 high give (2 + 3) / 2 = 2.5.
  radius = (std::fabs(high.x - low.x) / 2 + std::fabs(high.y - low.y) / 2) / 2;
  return 1;
}
