#include "planting/CTarvoSoftCommand.h"

#include <cwchar>

#include "db/database.h"
#include "db/dbobject.h"
#include "base/ArxJudgeClass.h"
#include "paths/FreeRoadCommand.h"
#include "paths/WaterBankCommand.h"

namespace {

// The commands whose end the reactor waits for; compared exactly, as the host names them.
bool IsWatched(const ACHAR* cmdStr) {
  return cmdStr && (std::wcscmp(cmdStr, L"DRAWTARVOROAD") == 0 || std::wcscmp(cmdStr, L"DRAWWATERBANK") == 0);
}

}  // namespace

void CRoadDbReactor::objectAppended(const AcDbDatabase*, const AcDbObject* dbObj) {
  lastAppendedId = dbObj ? dbObj->objectId() : AcDbObjectId();
}

CTarvoSoftCommand::~CTarvoSoftCommand() { RemoveDbReactor(); }

void CTarvoSoftCommand::commandWillStart(const ACHAR* cmdStr) {
  if (IsWatched(cmdStr)) AddDbReactor();
}

void CTarvoSoftCommand::commandEnded(const ACHAR* cmdStr) {
  if (!dbReactor || !IsWatched(cmdStr)) return;
  const AcDbObjectId lastAppended = dbReactor->lastAppendedId;
  RemoveDbReactor();
  if (std::wcscmp(cmdStr, L"DRAWTARVOROAD") == 0) FinishFreeRoad(lastAppended);
  if (std::wcscmp(cmdStr, L"DRAWWATERBANK") == 0 && ArxJudgeClass::Arx_JudgeIsSpline(lastAppended))
    MakeWaterArea(lastAppended);
}

void CTarvoSoftCommand::Abandon(const ACHAR* cmdStr) {
  if (IsWatched(cmdStr)) RemoveDbReactor();
}

void CTarvoSoftCommand::AddDbReactor() {
  if (dbReactor) return;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  dbReactor = std::make_unique<CRoadDbReactor>();
  watchedDb = db;
  db->addReactor(dbReactor.get());
}

// Detaches from the database the reactor was attached to, which the host keeps
// alive while a command runs even when the working database changed meanwhile.
void CTarvoSoftCommand::RemoveDbReactor() {
  if (!dbReactor) return;
  watchedDb->removeReactor(dbReactor.get());
  dbReactor.reset();
  watchedDb = nullptr;
}
