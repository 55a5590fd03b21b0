#pragma once
// The editor's reactors: notified when commands start and end, when an
// unknown command is typed, and of double and right clicks.
#include <vector>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "rx/object.h"
#include "rx/types.h"

class AcEditorReactor : public AcRxObject {
 public:
  ~AcEditorReactor() override = default;
  virtual void commandWillStart(const ACHAR* cmdStr) { (void)cmdStr; }
  virtual void commandEnded(const ACHAR* cmdStr) { (void)cmdStr; }
  virtual void commandCancelled(const ACHAR* cmdStr) { (void)cmdStr; }
  virtual void commandFailed(const ACHAR* cmdStr) { (void)cmdStr; }
  virtual void unknownCommand(const ACHAR* cmdStr, AcArray<void*>* al) {
    (void)cmdStr;
    (void)al;
  }
  virtual void beginDoubleClick(const AcGePoint3d& clickPoint) { (void)clickPoint; }
  virtual void beginRightClick(const AcGePoint3d& clickPoint) { (void)clickPoint; }
  // Before the file of an external reference (its block table record) is locked; the host has no external
  // references, so it never sends this.
  virtual void preXrefLockFile(AcDbObjectId btrId) { (void)btrId; }
};

class AcEditor {
 public:
  // Adding a reactor twice keeps one entry; removing one that is not there
  // does nothing.
  void addReactor(AcEditorReactor* reactor);
  void removeReactor(AcEditorReactor* reactor);

  // Called by the command loop.
  void notifyCommandWillStart(const ACHAR* globalName);
  void notifyCommandEnded(const ACHAR* globalName);
  void notifyCommandCancelled(const ACHAR* globalName);
  void notifyCommandFailed(const ACHAR* globalName);
  void notifyUnknownCommand(const ACHAR* name);

  static AcEditor& instance();

 private:
  template <typename F>
  void each(F f);
  std::vector<AcEditorReactor*> reactors_;
};

#define acedEditor (&AcEditor::instance())
