#pragma once
// AcDbSortentsTable: the draw order of a block's entities, kept in the
// block's extension dictionary under "ACAD_SORTENTS". Entities are drawn in
// the order of their sort handles; an entity not listed sorts by its own
// handle. Moving entities hands the existing sort handles out again.
#include <utility>
#include <vector>

#include "db/open.h"

class AcDbSortentsTable : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSortentsTable);
  AcDbSortentsTable();
  ACDB_DXF_FIELDS(AcDbSortentsTable)

  AcDbObjectId blockId() const { return blockId_; }
  Acad::ErrorStatus setBlockId(AcDbObjectId block);
  // The block's live entities in draw order, first drawn first.
  Acad::ErrorStatus getFullDrawOrder(AcDbObjectIdArray& ids, Adesk::UInt8 honorSortentsMask = 0) const;
  // The given entities go to the bottom (drawn first) or top (drawn last),
  // keeping their order among themselves.
  Acad::ErrorStatus moveToBottom(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus moveToTop(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus moveBelow(const AcDbObjectIdArray& ids, AcDbObjectId target);
  Acad::ErrorStatus moveAbove(const AcDbObjectIdArray& ids, AcDbObjectId target);
  Acad::ErrorStatus getSortHandle(AcDbObjectId id, AcDbHandle& sortHandle) const;

 private:
  struct Entry {
    AcDbObjectId id;
    AcDbHandle sortHandle;
  };
  Acad::ErrorStatus reorder(const AcDbObjectIdArray& ids, int where, AcDbObjectId target);
  // The sort handle of every entity of the block, in draw order (entries looked up once, not per entity).
  bool drawOrder(std::vector<std::pair<AcDbHandle, AcDbObjectId>>& order) const;

  AcDbObjectId blockId_;
  std::vector<Entry> entries_;
};
