#pragma once
// The undo journal of a database. Between beginGroup and endGroup it keeps,
// for each object opened for write (or erased through its owner), a copy of
// the object as it was before the group touched it, once per group, and the
// objects the group created. undoLastGroup puts every copy back and removes
// the created objects, newest change first, so the drawing is as it was.
#include <memory>
#include <unordered_set>
#include <vector>

#include "db/dbobject.h"

class AcDbUndoJournal {
 public:
  bool isRecording() const { return depth_ > 0 && !undoing_; }
  bool isUndoing() const { return undoing_; }
  // Groups nest; only the outermost pair makes a group.
  void beginGroup();
  void endGroup();
  int groupCount() const { return static_cast<int>(groups_.size()); }
  // Whether the newest group recorded anything.
  bool lastGroupIsEmpty() const { return groups_.empty() || groups_.back().records.empty(); }
  // Takes back the newest closed group (closing an open one first); false when there is none.
  bool undoLastGroup();
  void clear();

  // Keeps `before`, a copy of the object's state before this group changed it.
  void recordModified(AcDbStub* stub, std::unique_ptr<AcDbObject> before, bool erasedBefore);
  bool isRecorded(AcDbStub* stub) const;
  void recordCreated(AcDbStub* stub);

 private:
  struct Record {
    AcDbStub* stub = nullptr;
    std::unique_ptr<AcDbObject> before;  // null for a created object
    bool erasedBefore = false;
  };
  struct Group {
    std::vector<Record> records;
    std::unordered_set<AcDbStub*> recorded;
  };
  static void undoRecord(Record& record);

  std::vector<Group> groups_;
  int depth_ = 0;
  bool undoing_ = false;
};
