#include "base/ArxGroup.h"

#include "db/database.h"
#include "db/group.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxGroup)

int ArxGroup::Arx_CreateGroup(CString name, AcDbObjectId& group) {
  group.setNull();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  AcDbObjectPointer<AcDbDictionary> dict(db->groupDictionaryId(), AcDb::kForWrite);
  if (!dict) return 0;
  auto* made = new AcDbGroup();
  if (dict->setAt(name.GetString(), made, group) != Acad::eOk) {
    delete made;
    group.setNull();
    return 0;
  }
  made->close();
  return 1;
}

int ArxGroup::Arx_addEntToGroup(AcDbObjectId entity, AcDbObjectId group) {
  if (entity.isNull() || group.isNull()) return 0;
  AcDbObjectPointer<AcDbGroup> opened(group, AcDb::kForWrite);
  if (!opened) return 0;
  opened->append(entity);
  return 1;
}
