/*
 * Files groups in the group dictionary of the working drawing, adds entities to them and clears
 * away those that an erasure has emptied. Groups are passed between calls by object id and are
 * closed again before each call returns. Entities are erased through ArxEntity, whose result tells
 * which ones count.
 */
#include "base/ArxGroup.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/dictionary.h"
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
    // The dictionary did not take the group, so it still belongs to this function.
    delete made;
    group.setNull();
    return 0;
  }
  // setAt leaves the new group open, and Arx_addEntToGroup could not open it for write until it is
  // closed.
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

int ArxGroup::Arx_EraseWithEmptiedGroups(const AcArray<AcDbObjectId>& entities) {
  // Being a set, it counts an id listed twice once.
  std::unordered_set<AcDbObjectId> erased;
  for (int i = 0; i < entities.length(); ++i)
    if (ArxEntity::Arx_EraseEntity(entities[i])) erased.insert(entities[i]);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (erased.empty() || !db) return static_cast<int>(erased.size());
  std::vector<AcDbObjectId> emptied;
  {
    AcDbObjectPointer<AcDbDictionary> dict(db->groupDictionaryId(), AcDb::kForRead);
    if (!dict) return static_cast<int>(erased.size());
    std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
    for (; !it->done(); it->next()) {
      AcDbObjectPointer<AcDbGroup> group(it->objectId(), AcDb::kForRead);
      // The live count is zero while the raw list still names erased members. An anonymous group
      // that was empty for other reasons matches no erased id and stays.
      if (!group || !group->isAnonymous() || group->numEntities() != 0) continue;
      const AcDbObjectIdArray& members = group->entityIdsRaw();
      if (std::any_of(members.begin(), members.end(), [&](AcDbObjectId id) { return erased.count(id) != 0; }))
        emptied.push_back(it->objectId());
    }
  }
  // Erasing waits until the dictionary and its iterator are closed, so the walk is not disturbed.
  for (AcDbObjectId id : emptied) {
    AcDbObjectPointer<AcDbGroup> group(id, AcDb::kForWrite);
    if (group) group->erase();
  }
  return static_cast<int>(erased.size());
}
