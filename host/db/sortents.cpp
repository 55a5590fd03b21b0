#include "db/sortents.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "db/blocktable.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbSortentsTable, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, SORTENTSTABLE,
                        AcDb);
ACDB_REGISTER_CLASS(AcDbSortentsTable)

AcDbSortentsTable::AcDbSortentsTable() = default;

Acad::ErrorStatus AcDbSortentsTable::dxfFields(AcDbDxfFiler& f) {
  f.subclass(L"AcDbSortentsTable");
  f.id(330, blockId_);
  if (f.isWriting()) {
    for (const Entry& e : entries_) {
      if (f.filerType() == AcDb::kFileFiler && (!e.id.isValid() || e.id.isErased())) continue;
      f.writeObjectId(331, e.id);
      f.writeHandle(5, e.sortHandle);
    }
    return f.filerStatus();
  }
  entries_.clear();
  f.records(331, -1, [&](int) {
    Entry e;
    f.id(331, e.id);
    Adesk::Int64 h = 0;
    if (f.has(5)) {
      int at = f.find(5, f.scopeBegin());
      h = f.groups()[static_cast<size_t>(at)].i;
      f.groups()[static_cast<size_t>(at)].consumed = true;
    }
    e.sortHandle = AcDbHandle(static_cast<Adesk::UInt64>(h));
    if (!e.id.isNull()) entries_.push_back(e);
  });
  return f.filerStatus();
}

Acad::ErrorStatus AcDbSortentsTable::setBlockId(AcDbObjectId block) {
  if (!block.isValid() || !AcDbBlockTableRecord::cast(block.stub()->object)) return Acad::eInvalidInput;
  blockId_ = block;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::getSortHandle(AcDbObjectId id, AcDbHandle& sortHandle) const {
  for (const Entry& e : entries_)
    if (e.id == id) {
      sortHandle = e.sortHandle;
      return Acad::eOk;
    }
  sortHandle = id.handle();
  return Acad::eOk;
}

bool AcDbSortentsTable::drawOrder(std::vector<std::pair<AcDbHandle, AcDbObjectId>>& order) const {
  order.clear();
  if (!blockId_.isValid()) return false;
  auto* block = AcDbBlockTableRecord::cast(blockId_.stub()->object);
  if (!block) return false;
  std::map<AcDbObjectId, AcDbHandle> moved;
  for (const Entry& e : entries_) moved.emplace(e.id, e.sortHandle);
  for (const AcDbObjectId& id : block->entityIds()) {
    if (!id.isValid() || id.isErased()) continue;
    const auto entry = moved.find(id);
    order.emplace_back(entry == moved.end() ? id.handle() : entry->second, id);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return true;
}

Acad::ErrorStatus AcDbSortentsTable::getFullDrawOrder(AcDbObjectIdArray& ids, Adesk::UInt8) const {
  ids.removeAll();
  std::vector<std::pair<AcDbHandle, AcDbObjectId>> order;
  if (!drawOrder(order)) return Acad::eInvalidInput;
  for (const auto& [h, id] : order) ids.append(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::moveToBottom(const AcDbObjectIdArray& ids) { return reorder(ids, 0, {}); }
Acad::ErrorStatus AcDbSortentsTable::moveToTop(const AcDbObjectIdArray& ids) { return reorder(ids, 1, {}); }
Acad::ErrorStatus AcDbSortentsTable::moveBelow(const AcDbObjectIdArray& ids, AcDbObjectId target) {
  return reorder(ids, 2, target);
}
Acad::ErrorStatus AcDbSortentsTable::moveAbove(const AcDbObjectIdArray& ids, AcDbObjectId target) {
  return reorder(ids, 3, target);
}

// where: 0 bottom, 1 top, 2 below target, 3 above target. One pass over the draw order whatever the number of
// moved entities: membership is looked up in a hash set, so moving a whole batch costs as much as moving one.
Acad::ErrorStatus AcDbSortentsTable::reorder(const AcDbObjectIdArray& ids, int where, AcDbObjectId target) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  std::vector<std::pair<AcDbHandle, AcDbObjectId>> sorted;
  if (!drawOrder(sorted)) return Acad::eInvalidInput;
  std::unordered_set<AcDbObjectId> live;
  live.reserve(sorted.size());
  for (const auto& entry : sorted) live.insert(entry.second);
  std::unordered_set<AcDbObjectId> movedSet;
  movedSet.reserve(static_cast<size_t>(ids.length()));
  AcDbObjectIdArray moved;
  for (const AcDbObjectId& id : ids) {
    if (!live.count(id)) return Acad::eInvalidInput;
    if (movedSet.insert(id).second) moved.append(id);
  }
  if (where >= 2 && (!live.count(target) || movedSet.count(target))) return Acad::eInvalidInput;
  AcDbObjectIdArray result;
  result.setPhysicalLength(static_cast<int>(sorted.size()));
  if (where == 0) result.append(moved);
  for (const auto& entry : sorted) {
    const AcDbObjectId& id = entry.second;
    if (movedSet.count(id)) continue;
    if (id == target && where == 2) result.append(moved);
    result.append(id);
    if (id == target && where == 3) result.append(moved);
  }
  if (where == 1) result.append(moved);
  entries_.clear();
  for (int k = 0; k < result.length(); ++k)
    if (result[k].handle() != sorted[static_cast<size_t>(k)].first)
      entries_.push_back({result[k], sorted[static_cast<size_t>(k)].first});
  return Acad::eOk;
}
