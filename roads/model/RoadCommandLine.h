#pragma once
// Host commands the road commands run through the command line with CMDECHO at 0.
#include <functional>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/types.h"
#include "ui/cstring.h"

// "UNDO" with one option ("BE", "E" or a count), CMDECHO at 0 meanwhile.
void RunRoadUndo(const ACHAR* option);

// 放弃 takes back the last of the `made` undo groups of this run; with none made it leaves the drawing alone
// rather than undoing the user's previous command.
void UndoLastOfRun(int& made);

// The pick loop of the road editing commands: each pick is handed to `act` with the picked entity and the pick
// point in world coordinates; `act` returns true when it made one undo group. 放弃 takes back the last group this
// loop made; anything but a pick or 放弃 ends the loop.
void RunRoadPickLoop(const ACHAR* prompt, const std::function<bool(AcDbObjectId, const AcGePoint3d&)>& act);

// A system variable set for a while and put back however the while ends.
class SysVarOverride {
 public:
  SysVarOverride(const ACHAR* name, int value);
  ~SysVarOverride();
  SysVarOverride(const SysVarOverride&) = delete;
  SysVarOverride& operator=(const SysVarOverride&) = delete;

 private:
  CString name_;
  int saved_ = 0;
};

// CMDECHO at 0 for the life of a command, set back however the command ends.
class RoadEchoOff : public SysVarOverride {
 public:
  RoadEchoOff() : SysVarOverride(L"CMDECHO", 0) {}
};
