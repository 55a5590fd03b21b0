#include "db/vertex.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbVertex, AcDbEntity);
ACDB_REGISTER_CLASS(AcDbVertex)

AcDbVertex::AcDbVertex() = default;

Acad::ErrorStatus AcDbVertex::dxfFields(AcDbDxfFiler& f) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfFields(f); es != Acad::eOk) return es;
  f.subclass(L"AcDbVertex");
  return f.filerStatus();
}

AcDbObjectIterator::AcDbObjectIterator(AcDbObjectIdArray ids, AcArray<AcDbEntity*> entities)
    : ids_(std::move(ids)), entities_(std::move(entities)) {
  start();
}

bool AcDbObjectIterator::skipped(int at) const {
  if (ids_.isEmpty()) return entities_[at] == nullptr;
  return !ids_[at].isValid() || ids_[at].isErased();
}

void AcDbObjectIterator::start(bool atEnd) {
  pos_ = atEnd ? count() - 1 : 0;
  while (!done() && skipped(pos_)) pos_ += atEnd ? -1 : 1;
}

void AcDbObjectIterator::step(bool backwards, bool skipErased) {
  if (done()) return;
  do {
    pos_ += backwards ? -1 : 1;
  } while (skipErased && !done() && skipped(pos_));
}

bool AcDbObjectIterator::seek(AcDbObjectId id) {
  int at = ids_.find(id);
  if (at < 0) return false;
  pos_ = at;
  return true;
}

AcDbObjectId AcDbObjectIterator::objectId() const {
  if (done() || ids_.isEmpty()) return AcDbObjectId();
  return ids_[pos_];
}

AcDbEntity* AcDbObjectIterator::entity() const {
  if (done() || !ids_.isEmpty()) return nullptr;
  return entities_[pos_];
}
