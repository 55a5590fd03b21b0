#include "ed/command_support.h"

#include "db/blocktable.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "ed/ucs.h"

namespace korvel {

AcDbDatabase* workingDb() { return acdbHostApplicationServices()->workingDatabase(); }

AcGePoint3d ucsToWorld(const ads_point p) {
  resbuf from, to;
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 1;
  to.resval.rint = 0;
  ads_point w;
  if (acedTrans(p, &from, &to, 0, w) != RTNORM) return {p[0], p[1], p[2]};
  return {w[0], w[1], w[2]};
}

AcGePoint3d ucsToWorld(const AcGePoint3d& p) {
  ads_point a = {p.x, p.y, p.z};
  return ucsToWorld(a);
}

void toAds(const AcGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

AcDbObjectId appendEntity(AcDbEntity* entity, AcDbObjectId block, bool currentProperties) {
  AcDbDatabase* db = workingDb();
  if (!db) {
    delete entity;
    return AcDbObjectId();
  }
  if (block.isNull()) block = db->modelSpaceId();
  if (currentProperties) entity->setDatabaseDefaults(db);
  AcDbObjectId id;
  AcDbObjectPointer<AcDbBlockTableRecord> space(block, AcDb::kForWrite);
  if (!space || space->appendAcDbEntity(id, entity) != Acad::eOk) {
    delete entity;
    return AcDbObjectId();
  }
  entity->close();
  return id;
}

void eraseEntity(AcDbObjectId id) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity) entity->erase();
}

std::vector<AcDbObjectId> selectionSetIds(const ads_name ss) {
  std::vector<AcDbObjectId> ids;
  Adesk::Int32 n = 0;
  acedSSLength(ss, &n);
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name e;
    AcDbObjectId id;
    if (acedSSName(ss, i, e) == RTNORM && acdbGetObjectId(id, e) == Acad::eOk) ids.push_back(id);
  }
  return ids;
}

void commandMessage(const std::wstring& text) { CommandLine::instance().prompt(text); }

namespace {

// Closes the groups opened inside the running command, so that a step
// begun and not yet ended is taken back whole.
void endOpenGroups(AcDbDatabase* db) {
  while (db->undoDepth() > CommandLine::instance().commandUndoDepth()) db->endUndoGroup();
}

}  // namespace

void undoSteps(int count) {
  AcDbDatabase* db = workingDb();
  if (!db) return;
  endOpenGroups(db);
  int done = 0;
  while (done < count && db->undoLastGroup()) ++done;
  if (done == 0) commandMessage(L"\n没有可放弃的操作。");
}

std::wstring lastKeyword() {
  ACHAR kw[64];
  acedGetInput(kw, 64);
  return kw;
}

UndoStep::UndoStep() : db_(workingDb()) {
  if (db_) db_->beginUndoGroup();
}

UndoStep::~UndoStep() {
  if (db_) db_->endUndoGroup();
}

}  // namespace korvel
