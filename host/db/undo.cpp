#include "db/undo.h"

#include "db/blocktable.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/symtable.h"

void AcDbUndoJournal::beginGroup() {
  if (depth_++ == 0) groups_.emplace_back();
}

void AcDbUndoJournal::endGroup() {
  if (depth_ > 0) --depth_;
}

void AcDbUndoJournal::clear() {
  groups_.clear();
  depth_ = 0;
}

bool AcDbUndoJournal::isRecorded(AcDbStub* stub) const {
  return !groups_.empty() && groups_.back().recorded.count(stub) > 0;
}

void AcDbUndoJournal::recordModified(AcDbStub* stub, std::unique_ptr<AcDbObject> before, bool erasedBefore) {
  if (!isRecording() || isRecorded(stub)) return;
  Group& g = groups_.back();
  g.recorded.insert(stub);
  g.records.push_back({stub, std::move(before), erasedBefore});
}

void AcDbUndoJournal::recordCreated(AcDbStub* stub) {
  if (!isRecording()) return;
  Group& g = groups_.back();
  g.recorded.insert(stub);
  g.records.push_back({stub, nullptr, false});
}

void AcDbUndoJournal::undoRecord(Record& record) {
  AcDbStub* stub = record.stub;
  AcDbObject* live = stub->object;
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
  depth_ = 0;
  if (groups_.empty()) return false;
  Group g = std::move(groups_.back());
  groups_.pop_back();
  undoing_ = true;
  for (auto it = g.records.rbegin(); it != g.records.rend(); ++it) undoRecord(*it);
  undoing_ = false;
  return true;
}
