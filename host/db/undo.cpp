#include "db/undo.h"

#include <algorithm>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/dxffiler.h"
#include "db/entity.h"
#include "db/symtable.h"

namespace {

// What undoing would put back of an object: its filed data and its bookkeeping (owner, extension dictionary,
// reactors, xdata), as groups.
void fileState(const AcDbObject& object, AcDbDxfFiler& filer) {
  AcDbObject::fileOut(&object, filer);
  filer.writeObjectId(AcDb::kDxfSoftPointerId, object.ownerId());
  filer.writeObjectId(AcDb::kDxfHardOwnershipId, object.extensionDictionary());
  for (const AcDbObjectId& reactor : object.persistentReactorIds()) filer.writeObjectId(AcDb::kDxfSoftPointerId, reactor);
  for (const resbuf* item = object.xdataRaw(); item; item = item->rbnext) filer.writeItem(*item);
}

bool sameGroups(const AcDbDxfFiler& a, const AcDbDxfFiler& b) {
  const auto& x = a.groups();
  const auto& y = b.groups();
  if (x.size() != y.size()) return false;
  for (size_t k = 0; k < x.size(); ++k) {
    const AcDbDxfGroup &g = x[k], &h = y[k];
    if (g.code != h.code || g.kind != h.kind || g.dim != h.dim || g.i != h.i || g.v[0] != h.v[0] ||
        g.v[1] != h.v[1] || g.v[2] != h.v[2] || a.textOf(g) != b.textOf(h))
      return false;
  }
  return true;
}

// Whether taking back a record would change nothing: the object was opened for write, closed, and is as it was
// before (`before`, erased or not), or it was created and is erased again (a drawing keeps no erased object; only
// the handle it took stays taken). It is compared as a copy made as `before` was, since what a copy leaves out
// (a table's list of records) stays with the object when it is taken back. A change the object journals itself
// and an object still open for write count as changes.
bool leftAsItWas(AcDbStub* stub, const AcDbObject* before, bool erasedBefore, bool journalledItself) {
  const AcDbObject* live = stub->object;
  if (journalledItself || (live && live->isOpenForWrite())) return false;
  if (!before) return stub->erased;
  if (!live || stub->erased != erasedBefore) return false;
  const std::unique_ptr<AcDbObject> now = stub->database->takeSnapshot(stub);
  if (!now) return false;
  AcDbDxfFiler was(AcDbDxfFiler::Mode::kWriting, AcDb::kUndoFiler, stub->database);
  AcDbDxfFiler is(AcDbDxfFiler::Mode::kWriting, AcDb::kUndoFiler, stub->database);
  fileState(*before, was);
  fileState(*now, is);
  return sameGroups(was, is);
}

}  // namespace

void AcDbUndoJournal::beginGroup() { open_.push_back(Open{records_.size(), {}}); }

void AcDbUndoJournal::endGroup() {
  if (open_.empty()) return;
  Open closed = std::move(open_.back());
  open_.pop_back();
  while (!steps_.empty() && steps_.back().begin >= closed.begin) steps_.pop_back();
  // Objects opened for write and closed as they were are no change: a group of only those leaves no step, and
  // its copies go, so that a later write in the group around it is journalled afresh.
  const auto begin = records_.begin() + static_cast<std::ptrdiff_t>(closed.begin);
  if (std::all_of(begin, records_.end(), [](const Record& r) {
        return leftAsItWas(r.stub, r.before.get(), r.erasedBefore, r.change != nullptr);
      })) {
    records_.erase(begin, records_.end());
    return;
  }
  steps_.push_back(Step{closed.begin});
  // What the inner group recorded is recorded for the group around it too:
  // undoing always runs from a step's start to the newest change.
  if (!open_.empty()) open_.back().recorded.merge(closed.recorded);
}

int AcDbUndoJournal::groupCount() const {
  int n = 0;
  for (auto it = steps_.rbegin(); it != steps_.rend() && it->begin >= levelBegin(); ++it) ++n;
  return n;
}

void AcDbUndoJournal::clear() {
  records_.clear();
  open_.clear();
  steps_.clear();
}

bool AcDbUndoJournal::isRecorded(AcDbStub* stub) const { return !open_.empty() && open_.back().recorded.count(stub) > 0; }

void AcDbUndoJournal::add(Record record) {
  if (!record.change) open_.back().recorded.insert(record.stub);
  records_.push_back(std::move(record));
}

void AcDbUndoJournal::recordModified(AcDbStub* stub, std::unique_ptr<AcDbObject> before, bool erasedBefore) {
  if (!isRecording() || isRecorded(stub)) return;
  add(Record{stub, std::move(before), erasedBefore, nullptr});
}

void AcDbUndoJournal::recordCreated(AcDbStub* stub) {
  if (!isRecording()) return;
  add(Record{stub, nullptr, false, nullptr});
}

void AcDbUndoJournal::recordChange(AcDbStub* stub, std::unique_ptr<AcDbUndoChange> change) {
  if (!isRecording() || !change) return;
  Record record{stub, nullptr, false, std::move(change)};
  add(std::move(record));
}

void AcDbUndoJournal::undoRecord(Record& record) {
  AcDbStub* stub = record.stub;
  AcDbObject* live = stub->object;
  if (record.change) {
    if (live) record.change->undo(*live);
    return;
  }
  if (stub->database) stub->database->noteSpatialChange(stub);
  if (!record.before) {
    // A created object leaves its owner's list and the database; its stub
    // stays, so the handle is never given out again.
    if (live) {
      AcDbObjectId owner = live->ownerId();
      if (owner.isValid()) {
        if (auto* block = AcDbBlockTableRecord::cast(owner.stub()->object))
          block->removeEntityRaw(AcDbObjectId(stub));
        else if (auto* table = AcDbSymbolTable::cast(owner.stub()->object))
          table->removeRecordRaw(AcDbObjectId(stub));
      }
      delete live;
    }
    stub->object = nullptr;
    stub->erased = true;
    return;
  }
  AcDbObject* restored = record.before.release();
  restored->attachStub(stub);
  restored->setOpenState(0, false);
  if (live) {
    restored->moveUnfiledStateFrom(*live);
    delete live;
  }
  stub->object = restored;
  stub->erased = record.erasedBefore;
}

bool AcDbUndoJournal::undoLastGroup() {
  if (steps_.empty() || steps_.back().begin < levelBegin()) return false;
  size_t begin = steps_.back().begin;
  steps_.pop_back();
  undoing_ = true;
  for (size_t k = records_.size(); k-- > begin;) undoRecord(records_[k]);
  undoing_ = false;
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(begin), records_.end());
  // The open groups forget what they recorded in the part taken back.
  for (Open& g : open_) {
    g.recorded.clear();
    for (size_t k = g.begin; k < records_.size(); ++k)
      if (!records_[k].change) g.recorded.insert(records_[k].stub);
  }
  return true;
}
