#pragma once
// What the host's own commands share: the working drawing, points from the
// user's coordinate system, appending new entities and the undo step of a
// part of a command.
#include <string>
#include <vector>

#include "db/database.h"
#include "db/entity.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/resbuf.h"

namespace korvel {

AcDbDatabase* workingDb();

// A point of the current UCS in world coordinates.
AcGePoint3d ucsToWorld(const ads_point p);
AcGePoint3d ucsToWorld(const AcGePoint3d& p);
void toAds(const AcGePoint3d& p, ads_point out);

// Appends the entity to the block (model space when null), with the
// database's current properties unless it keeps its own (a piece of an
// entity); the entity is deleted when that fails.
AcDbObjectId appendEntity(AcDbEntity* entity, AcDbObjectId block = AcDbObjectId(), bool currentProperties = true);

void eraseEntity(AcDbObjectId id);

// The entities of a selection set, in its order.
std::vector<AcDbObjectId> selectionSetIds(const ads_name ss);

// A message of a host command; silent, like its prompts, while the command
// runs from acedCommand with CMDECHO 0.
void commandMessage(const std::wstring& text);

// The keyword the last prompt returned (after RTKWORD).
std::wstring lastKeyword();

// Takes back the newest `count` undo steps of the working drawing, after
// closing the groups the running command left open; inside a command only
// its own steps. Says so when there is none.
void undoSteps(int count);

// Groups what a command, or one step of it, changes into one undo step.
class UndoStep {
 public:
  UndoStep();
  ~UndoStep();
  UndoStep(const UndoStep&) = delete;
  UndoStep& operator=(const UndoStep&) = delete;

 private:
  AcDbDatabase* db_;
};

}  // namespace korvel
