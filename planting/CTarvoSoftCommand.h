#pragma once
// The module's editor reactor and the database reactor it attaches while a
// command that ends in two stages runs (DRAWTARVOROAD and DRAWWATERBANK start
// the host's SPLINE and return): the database reactor remembers the last
// object appended, and the editor reactor hands it on when the command ends.
#include <memory>

#include "db/dbreactor.h"
#include "db/objectid.h"
#include "ed/editor.h"

class CRoadDbReactor : public AcDbDatabaseReactor {
 public:
  void objectAppended(const AcDbDatabase* db, const AcDbObject* dbObj) override;

  AcDbObjectId lastAppendedId;
};

class CTarvoSoftCommand : public AcEditorReactor {
 public:
  ~CTarvoSoftCommand() override;

  void commandWillStart(const ACHAR* cmdStr) override;
  void commandEnded(const ACHAR* cmdStr) override;
  void commandCancelled(const ACHAR* cmdStr) override { Abandon(cmdStr); }
  void commandFailed(const ACHAR* cmdStr) override { Abandon(cmdStr); }

  void AddDbReactor();
  void RemoveDbReactor();

  // The database reactor while a watched command runs, else null.
  const CRoadDbReactor* DbReactor() const { return dbReactor.get(); }

 private:
  void Abandon(const ACHAR* cmdStr);

  std::unique_ptr<CRoadDbReactor> dbReactor;
  AcDbDatabase* watchedDb = nullptr;  // the working database when the command started
};
