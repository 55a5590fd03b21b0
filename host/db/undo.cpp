#include "db/undo.h"

#include "db/blocktable.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/symtable.h"

void AcDbUndoJournal::beginGroup() { open_.push_back(Open{records_.size(), {}}); }

void AcDbUndoJournal::endGroup() {
  if (open_.empty()) return;
  Open closed = std::move(open_.back());
  open_.pop_back();
  while (!steps_.empty() && steps_.back().begin >= closed.begin) steps_.pop_back();
  if (records_.size() > closed.begin) steps_.push_back(Step{closed.begin});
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
