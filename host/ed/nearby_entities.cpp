/*
 * Answers model-space box queries through the database's own lookups, converting between 2D boxes
 * and 3D corner points.
 */
#include "ed/nearby_entities.h"

#include "db/spatialindex.h"

namespace korvel {

std::vector<AcDbObjectId> modelSpaceEntitiesMeeting(AcDbDatabase* db, const AcGeExtents2d& box) {
  std::vector<AcDbObjectId> found;
  // A null database or an invalid box finds nothing.
  if (!db || !box.isValid()) return found;
  const AcGePoint2d& lo = box.minPoint();
  const AcGePoint2d& hi = box.maxPoint();
  for (const AcDbIndexedEntity& hit : db->entitiesMeetingBox(db->modelSpaceId(), {lo.x, lo.y, 0}, {hi.x, hi.y, 0}))
    found.push_back(hit.id);
  return found;
}

AcGeExtents2d modelSpaceExtents(AcDbDatabase* db) {
  AcGeExtents2d all;
  AcGePoint3d lower, upper;
  // When this fails, no point is added and the box stays as constructed.
  if (db && db->spaceBounds(db->modelSpaceId(), lower, upper))
    all.addPoint(AcGePoint2d(lower.x, lower.y)).addPoint(AcGePoint2d(upper.x, upper.y));
  return all;
}

}  // namespace korvel
