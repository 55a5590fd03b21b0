/*
 * Runs the drag loop and turns each answer to the prompt into a status and a value. drag() calls
 * the virtual sampler(), whose acquire calls all go through acquire(); that sets shown_, asked_
 * and sampled_, which the loop reads to decide whether to go on. Points go into the current UCS
 * for the prompt and come back in world coordinates.
 */
#include "ed/jig.h"

#include <cstdarg>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/open.h"
#include "ed/prompts.h"
#include "ed/ucs.h"
#include "ge/matrix3d.h"
#include "ui/cstring.h"

namespace {

AcGeMatrix3d ucsToWorld() {
  AcGeMatrix3d m;
  acedGetCurrentUCS(m);
  return m;
}

int inputFlags(AcEdJig::UserInputControls controls) {
  int flags = 0;
  // The one inverted control: with no controls set the result is RSG_NONULL alone, so Enter is
  // refused unless the jig accepts it.
  if (!(controls & AcEdJig::kNullResponseAccepted)) flags |= RSG_NONULL;
  if (controls & AcEdJig::kNoZeroResponseAccepted) flags |= RSG_NOZERO;
  if (controls & AcEdJig::kNoNegativeResponseAccepted) flags |= RSG_NONEG;
  if (controls & AcEdJig::kAcceptOtherInputString) flags |= RSG_OTHER;
  return flags;
}

}  // namespace

AcEdJig::DragStatus AcEdJig::drag() {
  shown_ = false;
  for (;;) {
    asked_ = false;
    sampled_ = false;
    DragStatus status = sampler();
    // A sampler that asked for nothing has no input to wait for.
    if (!asked_) return status;
    // Runs before the exit tests, so the typed value that ends the drag reshapes the entity too;
    // kNoChange skips it.
    if (status == kNormal) update();
    if (!sampled_) return status == kNoChange ? kNormal : status;
    // After a cursor sample only kNormal and kNoChange keep the loop going; any other status the
    // sampler returns ends the drag.
    if (status != kNormal && status != kNoChange) return status;
  }
}

AcEdJig::DragStatus AcEdJig::sampler() { return kCancel; }

Adesk::Boolean AcEdJig::update() { return false; }

AcDbEntity* AcEdJig::entity() const { return nullptr; }

AcDbObjectId AcEdJig::append() {
  AcDbObjectId id;
  AcDbEntity* ent = entity();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!ent || !db || ent->isDatabaseResident()) return id;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForWrite);
  // A fresh null id is returned because the failed call may have written to id; the entity stays
  // open and with its owner.
  if (!space || space->appendAcDbEntity(id, ent) != Acad::eOk) return AcDbObjectId();
  ent->close();
  return id;
}

void AcEdJig::setDispPrompt(const ACHAR* format, ...) {
  if (!format) {
    prompt_.clear();
    return;
  }
  va_list args;
  va_start(args, format);
  prompt_ = korvelFormatV(format, args);
  va_end(args);
}

void AcEdJig::setKeywordList(const ACHAR* keywords) { keywords_ = keywords ? keywords : L""; }

AcEdJig::Acquired AcEdJig::acquire(korvel::DragValue what, const AcGePoint3d* basePoint) {
  AcGeMatrix3d toWorld = ucsToWorld();
  AcGePoint3d base;
  // The prompt works in UCS coordinates, so the world base point goes through the inverse matrix.
  if (basePoint) base = toWorld.inverse() * *basePoint;
  korvel::InputControls controls{inputFlags(controls_), korvel::KeywordList(keywords_)};
  korvel::DragAnswer answer = korvel::promptDrag(what, prompt_, !shown_, basePoint ? &base : nullptr, controls);
  shown_ = true;
  asked_ = true;
  sampled_ = answer.sample;
  Acquired result;
  switch (answer.status) {
    case RTNORM:
      result.status = kNormal;
      result.point = toWorld * answer.point;
      result.value = answer.value;
      break;
    case RTKWORD:
      // Keyword positions count from 0: position 0 gives kKW1, position 2 gives kKW3. A negative
      // position means text that is no keyword.
      result.status = answer.keyword < 0 ? kOther : static_cast<DragStatus>(kKW1 + answer.keyword);
      break;
    case RTNONE:
      result.status = kNull;
      break;
    default:
      result.status = kCancel;
      break;
  }
  return result;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
  Acquired a = acquire(korvel::DragValue::kPoint, nullptr);
  // The caller's variable changes only on kNormal, so after a keyword or cancel it still holds the
  // previous sample.
  if (a.status == kNormal) point = a.point;
  return a.status;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint) {
  Acquired a = acquire(korvel::DragValue::kPoint, &basePoint);
  if (a.status == kNormal) point = a.point;
  return a.status;
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) {
  Acquired a = acquire(korvel::DragValue::kDist, nullptr);
  if (a.status == kNormal) distance = a.value;
  return a.status;
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
  Acquired a = acquire(korvel::DragValue::kDist, &basePoint);
  if (a.status == kNormal) distance = a.value;
  return a.status;
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) {
  Acquired a = acquire(korvel::DragValue::kAngle, nullptr);
  if (a.status == kNormal) angle = a.value;
  return a.status;
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
  Acquired a = acquire(korvel::DragValue::kAngle, &basePoint);
  if (a.status == kNormal) angle = a.value;
  return a.status;
}
