#include "ed/select_by_application.h"

#include "db/blocktable.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/open.h"
#include "ed/wcmatch.h"
#include "rx/resbuf.h"

namespace {

bool Carries(AcDbObjectId id, const ACHAR* application, const ACHAR* layer) {
  if (!id.isValid() || id.isErased()) return false;
  AcDbEntityPointer entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk || !entity->hasXData(application)) return false;
  return !layer || acutWcMatchEx(entity->layerName().c_str(), layer, true) == RTNORM;
}

AcDbObjectIdArray EntitiesOf(AcDbObjectId spaceId) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(spaceId, AcDb::kForRead);
  return space.openStatus() == Acad::eOk ? space->entityIds() : AcDbObjectIdArray();
}

}  // namespace

AcDbObjectIdArray korvelSelectByApplication(const ACHAR* application, const ACHAR* layer) {
  AcDbObjectIdArray found;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || !application) return found;
  for (AcDbObjectId space : {db->modelSpaceId(), db->paperSpaceId()})
    for (AcDbObjectId id : EntitiesOf(space))
      if (Carries(id, application, layer)) found.append(id);
  return found;
}

AcDbObjectIdArray korvelSelectByApplicationInBox(const ACHAR* application, const AcGePoint3d& corner1,
                                                 const AcGePoint3d& corner2) {
  AcDbObjectIdArray found;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || !application) return found;
  for (AcDbObjectId space : {db->modelSpaceId(), db->paperSpaceId()})
    for (const AcDbIndexedEntity& hit : db->entitiesMeetingBox(space, corner1, corner2))
      if (Carries(hit.id, application, nullptr)) found.append(hit.id);
  return found;
}
