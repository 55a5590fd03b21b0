#include "db/objectiterator.h"

AcDbObjectIterator::AcDbObjectIterator(AcDbObjectIdArray ids) : byId_(true), ids_(std::move(ids)) { start(); }

AcDbObjectIterator::AcDbObjectIterator(AcArray<AcDbEntity*> entities) : byId_(false), entities_(std::move(entities)) {
  start();
}

bool AcDbObjectIterator::skipped(int at) const {
  if (!byId_) return entities_[at] == nullptr;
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
  int at = byId_ ? ids_.find(id) : -1;
  if (at < 0) return false;
  pos_ = at;
  return true;
}

AcDbObjectId AcDbObjectIterator::objectId() const {
  if (done() || !byId_) return AcDbObjectId();
  return ids_[pos_];
}

AcDbEntity* AcDbObjectIterator::entity() const {
  if (done()) return nullptr;
  if (!byId_) return entities_[pos_];
  return ids_[pos_].isValid() ? AcDbEntity::cast(ids_[pos_].stub()->object) : nullptr;
}
