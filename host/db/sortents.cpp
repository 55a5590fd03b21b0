#include "db/sortents.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/dictionary.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbSortentsTable, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, SORTENTSTABLE,
                        AcDb);
ACDB_REGISTER_CLASS(AcDbSortentsTable)

namespace {

using Label = Adesk::UInt64;
// Labels start in the middle of the range, a gap apart, so that moves to the
// bottom and to the top have room for billions of entities.
constexpr Label kGap = Label{1} << 20;
constexpr Label kStart = Label{1} << 62;
constexpr Label kMax = std::numeric_limits<Label>::max();

}  // namespace

// The labels a move changed, as they were before (none: not yet labelled).
class AcDbSortentsTable::LabelChange : public AcDbUndoChange {
 public:
  void add(AcDbObjectId id, std::optional<Label> before) { before_.emplace_back(id, before); }
  bool empty() const { return before_.empty(); }
  void undo(AcDbObject& object) override {
    auto* table = AcDbSortentsTable::cast(&object);
    if (!table) return;
    for (auto it = before_.rbegin(); it != before_.rend(); ++it) table->setLabel(it->first, it->second);
  }

 private:
  std::vector<std::pair<AcDbObjectId, std::optional<Label>>> before_;
};

// The whole table as it was before its block changed.
class AcDbSortentsTable::StateChange : public AcDbUndoChange {
 public:
  explicit StateChange(State before) : before_(std::move(before)) {}
  void undo(AcDbObject& object) override {
    auto* table = AcDbSortentsTable::cast(&object);
    if (!table) return;
    table->state_ = before_;
    table->synced_ = 0;
    table->lastSynced_ = AcDbObjectId();
  }

 private:
  State before_;
};

AcDbSortentsTable::AcDbSortentsTable() = default;

// The drawing file gets the sort handles of the entities drawn out of their
// handles' order. Copies (undo, clones) get the labels themselves, erased
// entities included, so that a copy put back is the table as it was.
Acad::ErrorStatus AcDbSortentsTable::dxfFields(AcDbDxfFiler& f) {
  f.subclass(L"AcDbSortentsTable");
  f.id(330, state_.blockId);
  const bool file = f.filerType() == AcDb::kFileFiler;
  if (f.isWriting()) {
    if (file) {
      for (const auto& [id, sortHandle] : sortHandles()) {
        if (sortHandle == id.handle()) continue;
        f.writeObjectId(331, id);
        f.writeHandle(5, sortHandle);
      }
      return f.filerStatus();
    }
    refresh();
    Adesk::Int64 floor = static_cast<Adesk::Int64>(state_.floor), ceiling = static_cast<Adesk::Int64>(state_.ceiling);
    f.integer(161, floor);
    f.integer(162, ceiling);
    for (const auto& [label, entity] : state_.order) {
      AcDbObjectId id = entity;
      Adesk::Int64 value = static_cast<Adesk::Int64>(label);
      f.id(331, id);
      f.integer(160, value);
    }
    return f.filerStatus();
  }
  State read;
  read.blockId = state_.blockId;
  if (!file) {
    Adesk::Int64 floor = 0, ceiling = 0;
    f.integer(161, floor);
    f.integer(162, ceiling);
    read.floor = static_cast<Label>(floor);
    read.ceiling = static_cast<Label>(ceiling);
    read.built = true;
  }
  f.records(331, -1, [&](int) {
    AcDbObjectId id;
    f.id(331, id);
    if (!file) {
      Adesk::Int64 value = 0;
      f.integer(160, value);
      if (id.isNull()) return;
      read.order.emplace(static_cast<Label>(value), id);
      read.labels.emplace(id, static_cast<Label>(value));
      return;
    }
    Adesk::Int64 h = 0;
    if (f.has(5)) {
      int at = f.find(5, f.scopeBegin());
      h = f.groups()[static_cast<size_t>(at)].i;
      f.groups()[static_cast<size_t>(at)].consumed = true;
    }
    if (!id.isNull()) read.fileKeys.emplace(id, AcDbHandle(static_cast<Adesk::UInt64>(h)));
  });
  state_ = std::move(read);
  synced_ = 0;
  lastSynced_ = AcDbObjectId();
  return f.filerStatus();
}

Acad::ErrorStatus AcDbSortentsTable::setBlockId(AcDbObjectId block) {
  if (!block.isValid() || !AcDbBlockTableRecord::cast(block.stub()->object)) return Acad::eInvalidInput;
  if (AcDbDatabase* db = database()) db->recordChange(this, std::make_unique<StateChange>(state_));
  state_ = State();
  state_.blockId = block;
  synced_ = 0;
  lastSynced_ = AcDbObjectId();
  return Acad::eOk;
}

bool AcDbSortentsTable::refresh() const {
  if (!state_.blockId.isValid()) return false;
  auto* block = AcDbBlockTableRecord::cast(state_.blockId.stub()->object);
  if (!block) return false;
  const AcDbObjectIdArray& entities = block->entityIds();
  if (!state_.built) {
    // Entities not listed in the file sort by their own handles; equal keys keep the block's order.
    std::vector<std::pair<AcDbHandle, AcDbObjectId>> keyed;
    keyed.reserve(static_cast<size_t>(entities.length()));
    for (const AcDbObjectId& id : entities) {
      if (id.isNull()) continue;
      const auto listed = state_.fileKeys.find(id);
      keyed.emplace_back(listed == state_.fileKeys.end() ? id.handle() : listed->second, id);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    state_.order.clear();
    state_.labels.clear();
    state_.floor = kStart;
    state_.ceiling = kStart;
    for (const auto& entry : keyed) {
      state_.ceiling += kGap;
      state_.order.emplace_hint(state_.order.end(), state_.ceiling, entry.second);
      state_.labels.emplace(entry.second, state_.ceiling);
    }
    state_.built = true;
    synced_ = entities.length();
    lastSynced_ = entities.isEmpty() ? AcDbObjectId() : entities.last();
    return true;
  }
  // The entity list only grows at its end, but undo takes created entities
  // off it: when the last id read is no longer where it was, read it all.
  if (synced_ > entities.length() || (synced_ > 0 && entities[synced_ - 1] != lastSynced_)) synced_ = 0;
  for (int k = synced_; k < entities.length(); ++k) {
    const AcDbObjectId& id = entities[k];
    if (id.isNull() || state_.labels.count(id)) continue;
    state_.ceiling += kGap;
    state_.order.emplace_hint(state_.order.end(), state_.ceiling, id);
    state_.labels.emplace(id, state_.ceiling);
  }
  synced_ = entities.length();
  lastSynced_ = entities.isEmpty() ? AcDbObjectId() : entities.last();
  return true;
}

bool AcDbSortentsTable::isLive(AcDbObjectId id) const {
  return id.isValid() && !id.isErased() && id.stub()->object && state_.labels.count(id);
}

std::vector<std::pair<AcDbObjectId, AcDbHandle>> AcDbSortentsTable::sortHandles() const {
  std::vector<std::pair<AcDbObjectId, AcDbHandle>> drawn;
  if (!refresh()) return drawn;
  // The k-th entity drawn gets the k-th smallest key of the live entities:
  // its sort handle as read from the file, else its own handle.
  std::vector<AcDbHandle> keys;
  for (const auto& [label, id] : state_.order) {
    if (!isLive(id)) continue;
    const auto listed = state_.fileKeys.find(id);
    keys.push_back(listed == state_.fileKeys.end() ? id.handle() : listed->second);
    drawn.emplace_back(id, AcDbHandle());
  }
  std::sort(keys.begin(), keys.end());
  for (size_t k = 0; k < drawn.size(); ++k) drawn[k].second = keys[k];
  return drawn;
}

Acad::ErrorStatus AcDbSortentsTable::getSortHandle(AcDbObjectId id, AcDbHandle& sortHandle) const {
  sortHandle = id.handle();
  for (const auto& [entity, handle] : sortHandles())
    if (entity == id) sortHandle = handle;
  return Acad::eOk;
}

bool AcDbSortentsTable::drawsBefore(AcDbObjectId a, AcDbObjectId b) const {
  refresh();
  const auto la = state_.labels.find(a), lb = state_.labels.find(b);
  if (la == state_.labels.end() || lb == state_.labels.end()) return a.handle() < b.handle();
  return la->second < lb->second;
}

Acad::ErrorStatus AcDbSortentsTable::getFullDrawOrder(AcDbObjectIdArray& ids, Adesk::UInt8) const {
  ids.removeAll();
  if (!refresh()) return Acad::eInvalidInput;
  ids.setPhysicalLength(static_cast<int>(state_.labels.size()));
  for (const auto& [label, id] : state_.order)
    if (isLive(id)) ids.append(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::moveToBottom(const AcDbObjectIdArray& ids) {
  return reorder(ids, Where::kBottom, {});
}
Acad::ErrorStatus AcDbSortentsTable::moveToTop(const AcDbObjectIdArray& ids) { return reorder(ids, Where::kTop, {}); }
Acad::ErrorStatus AcDbSortentsTable::moveBelow(const AcDbObjectIdArray& ids, AcDbObjectId target) {
  return reorder(ids, Where::kBelow, target);
}
Acad::ErrorStatus AcDbSortentsTable::moveAbove(const AcDbObjectIdArray& ids, AcDbObjectId target) {
  return reorder(ids, Where::kAbove, target);
}

void AcDbSortentsTable::setLabel(AcDbObjectId id, std::optional<Label> label) const {
  if (const auto held = state_.labels.find(id); held != state_.labels.end()) {
    const auto slot = state_.order.find(held->second);
    if (slot != state_.order.end() && slot->second == id) state_.order.erase(slot);
    state_.labels.erase(held);
  }
  if (!label) return;
  state_.labels[id] = *label;
  state_.order[*label] = id;
}

// Dietz's rule: the run from hi on is relabelled up to the first label far
// enough away for the run and the new entities to be spread evenly, which
// keeps the relabelling cost amortised logarithmic.
bool AcDbSortentsTable::labelsBetween(Label lo, std::optional<Label> hi, size_t count, std::vector<Label>& made,
                                      std::vector<std::pair<AcDbObjectId, Label>>& relabelled) {
  made.clear();
  relabelled.clear();
  auto next = hi ? state_.order.find(*hi) : state_.order.end();
  std::vector<AcDbObjectId> run;
  Label far = hi ? *hi : 0;
  while (true) {
    const Label slots = static_cast<Label>(run.size() + count + 1);
    if (next == state_.order.end()) {
      if (state_.ceiling > kMax - kGap * slots) return false;
      far = state_.ceiling + kGap * slots;
      state_.ceiling = far;
      break;
    }
    far = next->first;
    if (far - lo >= slots * slots) break;
    run.push_back(next->second);
    ++next;
  }
  const Label step = (far - lo) / static_cast<Label>(run.size() + count + 1);
  Label at = lo;
  for (size_t k = 0; k < count; ++k) made.push_back(at += step);
  for (const AcDbObjectId& id : run) relabelled.emplace_back(id, at += step);
  return true;
}

// Only the moved entities (and a short run after them when their new
// neighbours leave no room) change label; the journal keeps those labels.
Acad::ErrorStatus AcDbSortentsTable::reorder(const AcDbObjectIdArray& ids, Where where, AcDbObjectId target) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!refresh()) return Acad::eInvalidInput;
  std::unordered_set<AcDbObjectId> movedSet;
  movedSet.reserve(static_cast<size_t>(ids.length()));
  std::vector<AcDbObjectId> moved;
  for (const AcDbObjectId& id : ids) {
    if (!isLive(id)) return Acad::eInvalidInput;
    if (movedSet.insert(id).second) moved.push_back(id);
  }
  const bool relative = where == Where::kBelow || where == Where::kAbove;
  if (relative && (!isLive(target) || movedSet.count(target))) return Acad::eInvalidInput;
  if (moved.empty()) return Acad::eOk;

  auto change = std::make_unique<LabelChange>();
  for (const AcDbObjectId& id : moved) {
    change->add(id, state_.labels[id]);
    setLabel(id, std::nullopt);
  }
  std::optional<Label> lo, hi;
  if (relative) {
    const auto at = state_.order.find(state_.labels[target]);
    if (where == Where::kBelow) {
      hi = at->first;
      if (at != state_.order.begin()) lo = std::prev(at)->first;
    } else {
      lo = at->first;
      if (std::next(at) != state_.order.end()) hi = std::next(at)->first;
    }
  }
  if (where == Where::kTop) lo = state_.ceiling;
  const Label count = static_cast<Label>(moved.size());
  std::vector<Label> made;
  std::vector<std::pair<AcDbObjectId, Label>> relabelled;
  if (!lo && state_.floor >= kGap * (count + 1)) {
    // Below everything: the floor goes down by the batch.
    state_.floor -= kGap * count;
    for (Label k = 0; k < count; ++k) made.push_back(state_.floor + kGap * k);
  } else if (!lo || !labelsBetween(*lo, hi, moved.size(), made, relabelled)) {
    change->undo(*this);
    return Acad::eOutOfRange;
  }
  for (const auto& [id, label] : relabelled) {
    change->add(id, state_.labels[id]);
    setLabel(id, std::nullopt);
  }
  for (const auto& [id, label] : relabelled) setLabel(id, label);
  for (size_t k = 0; k < moved.size(); ++k) setLabel(moved[k], made[k]);
  if (AcDbDatabase* db = database()) db->recordChange(this, std::move(change));
  return Acad::eOk;
}

namespace korvel {

namespace {

// The block's sort table, read where it lies (the block may be open for write).
const AcDbSortentsTable* sortentsOf(const AcDbBlockTableRecord& block) {
  const AcDbObjectId dictId = block.extensionDictionary();
  if (!dictId.isValid() || dictId.isErased()) return nullptr;
  const auto* dict = AcDbDictionary::cast(dictId.stub()->object);
  AcDbObjectId id;
  if (!dict || dict->getAt(L"ACAD_SORTENTS", id) != Acad::eOk || !id.isValid() || id.isErased()) return nullptr;
  return AcDbSortentsTable::cast(id.stub()->object);
}

}  // namespace

AcDbObjectIdArray drawOrderOf(AcDbObjectId blockId) {
  AcDbObjectIdArray ids;
  const auto* block = blockId.isValid() ? AcDbBlockTableRecord::cast(blockId.stub()->object) : nullptr;
  if (!block) return ids;
  if (const AcDbSortentsTable* table = sortentsOf(*block); table && table->getFullDrawOrder(ids) == Acad::eOk)
    return ids;
  ids.removeAll();
  for (const AcDbObjectId& id : block->entityIds())
    if (id.isValid() && !id.isErased() && id.stub()->object) ids.append(id);
  return ids;
}

AcDbObjectIdArray inDrawOrder(const AcDbObjectIdArray& ids) {
  // Each entity keyed by its block's rank among the blocks and its place in
  // that block's draw order; one the order does not hold (erased, or of no
  // block) comes after its block's others, as it was given.
  constexpr size_t kUnplaced = std::numeric_limits<size_t>::max();
  std::unordered_map<AcDbObjectId, size_t> blockRank;
  std::unordered_map<AcDbObjectId, size_t> place;
  std::vector<std::pair<std::pair<size_t, size_t>, AcDbObjectId>> keyed;
  keyed.reserve(static_cast<size_t>(ids.length()));
  for (const AcDbObjectId& id : ids) {
    const AcDbObject* object = id.isValid() ? id.stub()->object : nullptr;
    const AcDbObjectId block = object ? object->ownerId() : AcDbObjectId();
    const auto [rank, first] = blockRank.try_emplace(block, blockRank.size());
    if (first && !block.isNull()) {
      const AcDbObjectIdArray drawn = drawOrderOf(block);
      for (int k = 0; k < drawn.length(); ++k) place.emplace(drawn[k], static_cast<size_t>(k));
    }
    const auto at = place.find(id);
    keyed.push_back({{rank->second, at == place.end() ? kUnplaced : at->second}, id});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  AcDbObjectIdArray ordered;
  ordered.setPhysicalLength(ids.length());
  for (const auto& entry : keyed) ordered.append(entry.second);
  return ordered;
}

bool drawsBefore(AcDbObjectId a, AcDbObjectId b) {
  const AcDbObject* first = a.isValid() ? a.stub()->object : nullptr;
  const AcDbObject* second = b.isValid() ? b.stub()->object : nullptr;
  if (!first || !second || first->ownerId() != second->ownerId()) return a.handle() < b.handle();
  const AcDbObjectId owner = first->ownerId();
  const auto* block = owner.isValid() ? AcDbBlockTableRecord::cast(owner.stub()->object) : nullptr;
  const AcDbSortentsTable* table = block ? sortentsOf(*block) : nullptr;
  return table ? table->drawsBefore(a, b) : a.handle() < b.handle();
}

}  // namespace korvel
