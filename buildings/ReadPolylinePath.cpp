/*
 * Copies a lightweight polyline into a path by walking its vertices once, so that the bulge at
 * index k belongs to the segment leaving point k.
 */
#include "buildings/ReadPolylinePath.h"

#include "db/open.h"
#include "db/polyline.h"

bool ReadPolylinePath(AcDbObjectId id, FencePath& path) {
  AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
  if (!polyline) return false;
  // Drops whatever the caller's path held, since the loop only appends.
  path = FencePath();
  for (unsigned k = 0; k < polyline->numVerts(); ++k) {
    AcGePoint3d point;
    double bulge = 0.0;
    polyline->getPointAt(k, point);
    polyline->getBulgeAt(k, bulge);
    path.points.append(point);
    path.bulges.append(bulge);
  }
  path.closed = polyline->isClosed();
  return path.points.length() > 1;
}
