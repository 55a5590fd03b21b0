// The members of ArxLayer that work on what a layer holds rather than on its record.
#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/ArxSelectEntity.h"
#include "db/open.h"

void ArxLayer::Arx_GetLayerEnt(CString name, AcArray<AcDbObjectId>& ids) {
  ArxSelectEntity::Arx_GetEntFromLayer(name, ids);
}

void ArxLayer::Arx_DelLayerEnt(CString name) {
  AcArray<AcDbObjectId> ids;
  ArxSelectEntity::Arx_GetEntFromLayer(name, ids);
  for (AcDbObjectId id : ids) ArxEntity::Arx_EraseEntity(id);
}

int ArxLayer::Arx_UniteLayer(CStringArray& names, CString target) {
  if (target.IsEmpty() || names.GetSize() == 0) return 0;
  AcDbObjectId targetId;
  Arx_CreateLayer(target, targetId);
  if (targetId.isNull()) return 0;
  Arx_setLayer(target);
  int moved = 0;
  for (int i = 0; i < names.GetSize(); ++i) {
    const CString name = names[i];
    if (name.CompareNoCase(target) == 0) continue;
    Arx_SetLayerState(name, false, false, false);
    AcArray<AcDbObjectId> ids;
    ArxSelectEntity::Arx_GetEntFromLayer(name, ids);
    for (AcDbObjectId id : ids) {
      AcDbEntityPointer ent(id, AcDb::kForWrite);
      if (!ent) continue;
      ent->setLayer(targetId);
      moved = 1;
    }
    Arx_DelLayerRedcord(name);
  }
  return moved;
}
