#pragma once
// Copies of objects from one database into another (wblock, insert): an
// object's data goes through a group list whose references are mapped to
// the destination. Symbol table records are matched by name (an existing
// record of the same name is used) or copied; referenced blocks are copied
// with their entities, in the order the block draws them; a block
// reference's clip goes with it; other references are dropped. wblock and
// insert copy entities in the order their source draws them, so that a
// destination that holds no draw order of its own draws them so.
#include <unordered_map>

#include "db/database.h"

class AcDbCrossDatabaseCopier {
 public:
  explicit AcDbCrossDatabaseCopier(AcDbDatabase& destination) : dest_(destination) {}

  // Copies an entity (with its attributes or vertices, and a reference's
  // clip) into a block of the destination; the copy is closed. Returns its
  // id, null when it cannot be copied.
  AcDbObjectId copyEntity(const AcDbEntity* source, AcDbObjectId destinationBlock);
  // The destination's counterpart of a source id (copying it when needed).
  AcDbObjectId map(AcDbObjectId source);

 private:
  AcDbObject* copyData(const AcDbObject* source);
  AcDbObjectId copyRecord(const AcDbSymbolTableRecord* record);
  AcDbObjectId tableFor(const AcDbSymbolTableRecord* record) const;
  void registerXdataApps(const AcDbObject* obj);

  AcDbDatabase& dest_;
  std::unordered_map<AcDbStub*, AcDbObjectId> done_;
};
