#pragma once
// AcDbDatabaseReactor: told of changes to a database it is attached to with
// AcDbDatabase::addReactor. objectAppended comes once for every object added
// to the database (an entity after it sits in its block), while the object
// is still open for write; objects read from a file are not announced.
#include "rx/object.h"

class AcDbDatabase;
class AcDbObject;

class AcDbDatabaseReactor : public AcRxObject {
 public:
  ~AcDbDatabaseReactor() override = default;
  virtual void objectAppended(const AcDbDatabase* db, const AcDbObject* dbObj) {
    (void)db;
    (void)dbObj;
  }
};
