#pragma once
// Parts an entity holds before it is in a database (a polyline's vertices,
// a block reference's attributes) wait in memory; when the entity joins a
// database, each joins it too, owned by the entity and listed in its
// sequence. A part the database refuses is dropped.
#include <memory>
#include <vector>

#include "db/database.h"

template <typename Part>
void acdbJoinPendingParts(AcDbEntity& owner, std::vector<std::unique_ptr<Part>>& pending, AcDbObjectIdArray& listed) {
  AcDbDatabase* db = owner.database();
  for (std::unique_ptr<Part>& waiting : pending) {
    waiting->setOwnerIdRaw(owner.objectId());
    AcDbObjectId id;
    Part* part = waiting.release();
    if (db->addAcDbObject(id, part) != Acad::eOk) {
      delete part;
      continue;
    }
    part->setOpenState(0, false);
    listed.append(id);
  }
  pending.clear();
}
