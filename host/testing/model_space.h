#pragma once
// What test programs share for drawings: what model space and the group dictionary hold.
#include <vector>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/dictionary.h"
#include "db/group.h"
#include "db/open.h"

// The ids of model space's entities of the class, in drawing order.
template <class T>
std::vector<AcDbObjectId> ModelSpaceIds(AcDbDatabase* db) {
  std::vector<AcDbObjectId> ids;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* it = nullptr;
  space->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
    if (T::cast(e)) ids.push_back(e->objectId());
    e->close();
  }
  delete it;
  return ids;
}

// The members of every group of the drawing.
inline std::vector<AcDbObjectIdArray> GroupMembers(AcDbDatabase* db) {
  std::vector<AcDbObjectIdArray> members;
  AcDbDictionary* dict = nullptr;
  if (db->getGroupDictionary(dict, AcDb::kForRead) != Acad::eOk) return members;
  AcDbDictionaryIterator* it = dict->newIterator();
  for (; !it->done(); it->next()) {
    AcDbObjectPointer<AcDbGroup> group(it->objectId(), AcDb::kForRead);
    AcDbObjectIdArray ids;
    group->allEntityIds(ids);
    members.push_back(ids);
  }
  delete it;
  dict->close();
  return members;
}
