#include "ed/nearby_entities.h"

#include "db/blocktable.h"
#include "db/entity.h"
#include "db/extents.h"
#include "db/open.h"

namespace korvel {
namespace {

template <typename Visit>
void eachModelSpaceBox(AcDbDatabase* db, Visit visit) {
  if (!db) return;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  if (space.openStatus() != Acad::eOk) return;
  AcDbObjectIdArray ids = space->entityIds();
  space.close();
  for (const AcDbObjectId& id : ids) {
    AcDbEntityPointer entity(id, AcDb::kForRead);
    AcDbExtents extents;
    if (entity.openStatus() != Acad::eOk || entity->getGeomExtents(extents) != Acad::eOk) continue;
    const AcGePoint3d& lo = extents.minPoint();
    const AcGePoint3d& hi = extents.maxPoint();
    visit(id, AcGeExtents2d(AcGePoint2d(lo.x, lo.y), AcGePoint2d(hi.x, hi.y)));
  }
}

bool meets(const AcGeExtents2d& a, const AcGeExtents2d& b) {
  return a.minPoint().x <= b.maxPoint().x && a.maxPoint().x >= b.minPoint().x && a.minPoint().y <= b.maxPoint().y &&
         a.maxPoint().y >= b.minPoint().y;
}

}  // namespace

std::vector<AcDbObjectId> modelSpaceEntitiesMeeting(AcDbDatabase* db, const AcGeExtents2d& box) {
  std::vector<AcDbObjectId> found;
  eachModelSpaceBox(db, [&](const AcDbObjectId& id, const AcGeExtents2d& extents) {
    if (meets(extents, box)) found.push_back(id);
  });
  return found;
}

AcGeExtents2d modelSpaceExtents(AcDbDatabase* db) {
  AcGeExtents2d all;
  eachModelSpaceBox(db, [&](const AcDbObjectId&, const AcGeExtents2d& extents) { all.addExt(extents); });
  return all;
}

}  // namespace korvel
