#include "db/entname.h"

namespace {

AcDbBlockTableRecord* modelSpace(AcDbDatabase* db) {
  if (!db || !db->modelSpaceId().isValid()) return nullptr;
  return AcDbBlockTableRecord::cast(db->modelSpaceId().stub()->object);
}

bool isLiveEntity(const AcDbObjectId& id) { return id.isValid() && !id.isErased(); }

}  // namespace

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id) {
  if (id.isNull()) return Acad::eNullObjectId;
  name[0] = id.asOldId();
  name[1] = 0;
  return Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
  id.setFromOldId(name[0]);
  return id.isNull() ? Acad::eInvalidAdsName : Acad::eOk;
}

int acdbEntLast(ads_name result) {
  ads_name_clear(result);
  AcDbBlockTableRecord* space = modelSpace(acdbHostApplicationServices()->workingDatabase());
  if (!space) return RTERROR;
  const AcDbObjectIdArray& ids = space->entityIds();
  for (int k = ids.length() - 1; k >= 0; --k)
    if (isLiveEntity(ids[k])) return acdbGetAdsName(result, ids[k]) == Acad::eOk ? RTNORM : RTERROR;
  return RTERROR;
}

int acdbEntNext(const ads_name ent, ads_name result) {
  ads_name_clear(result);
  AcDbBlockTableRecord* space = modelSpace(acdbHostApplicationServices()->workingDatabase());
  if (!space) return RTERROR;
  const AcDbObjectIdArray& ids = space->entityIds();
  int k = 0;
  if (ent && !ads_name_nil(ent)) {
    AcDbObjectId current;
    acdbGetObjectId(current, ent);
    k = ids.find(current);
    if (k < 0) return RTERROR;
    ++k;
  }
  for (; k < ids.length(); ++k)
    if (isLiveEntity(ids[k])) return acdbGetAdsName(result, ids[k]) == Acad::eOk ? RTNORM : RTERROR;
  return RTERROR;
}

int acdbEntDel(const ads_name ent) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, ent) != Acad::eOk) return RTERROR;
  AcDbEntity* entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, true) != Acad::eOk) return RTERROR;
  Acad::ErrorStatus es = entity->erase(!entity->isErased());
  entity->close();
  return es == Acad::eOk ? RTNORM : RTERROR;
}

int acdbHandEnt(const ACHAR* handle, ads_name result) {
  ads_name_clear(result);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbHandle h;
  if (!db || !AcDbHandle::fromHex(handle, h)) return RTERROR;
  AcDbObjectId id;
  if (db->getAcDbObjectId(id, false, h) != Acad::eOk || !id.isValid() || id.isErased()) return RTERROR;
  return acdbGetAdsName(result, id) == Acad::eOk ? RTNORM : RTERROR;
}
