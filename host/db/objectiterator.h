#pragma once
// AcDbObjectIterator: walks the objects an entity owns in order (a block
// reference's attributes, a polyline's vertices): their ids in a database,
// or, for an entity not in a database, the objects themselves. Erased ones
// are skipped.
#include "db/entity.h"

class AcDbObjectIterator {
 public:
  explicit AcDbObjectIterator(AcDbObjectIdArray ids);
  explicit AcDbObjectIterator(AcArray<AcDbEntity*> entities);
  void start(bool atEnd = false);
  bool done() const { return pos_ < 0 || pos_ >= count(); }
  void step(bool backwards = false, bool skipErased = true);
  bool seek(AcDbObjectId id);
  AcDbObjectId objectId() const;
  // The object in place (not opened: open a database object by its id).
  AcDbEntity* entity() const;

 private:
  int count() const { return byId_ ? ids_.length() : entities_.length(); }
  bool skipped(int at) const;
  bool byId_;
  AcDbObjectIdArray ids_;
  AcArray<AcDbEntity*> entities_;
  int pos_ = 0;
};
