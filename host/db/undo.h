#pragma once
// The undo journal of a database. While a group is open it keeps, for each
// object opened for write (or erased through its owner), a copy of the
// object as it was before the group touched it, once per group, and the
// objects the group created.
//
// Groups nest: a command is a group, and the steps it marks inside
// ("UNDO" "BE" ... "UNDO" "E", or a host command it runs) are groups within
// it. A group that closes takes in the steps closed inside it, so that once
// a command has ended, undoing takes back the whole command. A group that
// leaves the drawing as it found it (it recorded nothing, its objects were
// closed as they were, those it created are erased again) leaves no step
// behind.
//
// undoLastGroup takes back the newest step of the innermost open group (at
// the outside, the newest command) together with every change made after
// that step began, newest change first, so the drawing is as it was before
// the step. It never reaches a step older than the innermost open group:
// inside a command that has closed no step of its own it does nothing.
//
// An object whose full copy would cost far more than its changes (the
// draw-order table) is not copied when opened for write: it journals each of
// its changes itself, as an AcDbUndoChange that puts the change back.
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "db/dbobject.h"

class AcDbUndoChange {
 public:
  virtual ~AcDbUndoChange() = default;
  // Takes the change back on the object as it is now.
  virtual void undo(AcDbObject& object) = 0;
};

class AcDbUndoJournal {
 public:
  bool isRecording() const { return !open_.empty() && !undoing_; }
  bool isUndoing() const { return undoing_; }
  void beginGroup();
  // Closes the innermost open group; nothing when none is open.
  void endGroup();
  // Open groups (0 outside any command or group).
  int openDepth() const { return static_cast<int>(open_.size()); }
  // Steps that undoLastGroup can take back at the current level.
  int groupCount() const;
  bool undoLastGroup();
  void clear();

  // Keeps `before`, a copy of the object's state before this group changed it.
  void recordModified(AcDbStub* stub, std::unique_ptr<AcDbObject> before, bool erasedBefore);
  bool isRecorded(AcDbStub* stub) const;
  void recordCreated(AcDbStub* stub);
  // Keeps a change the object journals itself; it does not stand for a copy,
  // so the object is still copied if it is erased in this group.
  void recordChange(AcDbStub* stub, std::unique_ptr<AcDbUndoChange> change);

 private:
  struct Record {
    AcDbStub* stub = nullptr;
    std::unique_ptr<AcDbObject> before;  // null for a created object
    bool erasedBefore = false;
    std::unique_ptr<AcDbUndoChange> change;  // set for a change the object journals itself
  };
  struct Open {
    size_t begin = 0;
    std::unordered_set<AcDbStub*> recorded;
  };
  struct Step {
    size_t begin = 0;  // a step runs from here to the newest change
  };
  static void undoRecord(Record& record);
  size_t levelBegin() const { return open_.empty() ? 0 : open_.back().begin; }
  void add(Record record);

  // Every change of the open groups and of the closed steps, oldest first.
  std::vector<Record> records_;
  std::vector<Open> open_;
  std::vector<Step> steps_;
  bool undoing_ = false;
};
