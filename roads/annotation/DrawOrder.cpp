/*
 * Sends model space entities behind all others while keeping their order among themselves.
 * SORTENTS is raised for the duration of the move and then put back.
 */
#include "roads/annotation/DrawOrder.h"

#include "base/ArxSystemVar.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/open.h"
#include "db/sortents.h"

void MoveToBottomInOrder(const AcDbObjectIdArray& ids) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || ids.isEmpty()) return;
  const AcDbObjectId space = db->modelSpaceId();
  // The table keeps the given order among the moved entities, first drawn first: the reverse of the list.
  AcDbObjectIdArray moved;
  // A list A, B, C is passed on as C, B, A, so A ends up drawn above B and C.
  for (int i = ids.length() - 1; i >= 0; --i) {
    AcDbEntityPointer entity(ids[i], AcDb::kForRead);
    // The sort table belongs to one block, so entities of other owners are left out.
    if (entity.openStatus() == Acad::eOk && entity->ownerId() == space)
      moved.append(ids[i]);
  }
  if (moved.isEmpty()) return;
  int sortents = 0;
  if (!ArxSystemVar::Arx_getSysVar(L"SORTENTS", sortents)) return;
  // A value of 96 becomes 127 for the move and is 96 again afterwards.
  if ((sortents & 127) != 127) ArxSystemVar::Arx_setSysVar(L"SORTENTS", sortents | 127);
  AcDbObjectPointer<AcDbBlockTableRecord> block(space, AcDb::kForWrite);
  AcDbSortentsTable* table = nullptr;
  if (block.openStatus() == Acad::eOk && block->getSortentsTable(table, AcDb::kForWrite, true) == Acad::eOk) {
    table->moveToBottom(moved);
    table->close();
  }
  ArxSystemVar::Arx_setSysVar(L"SORTENTS", sortents);
}
