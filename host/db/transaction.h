#pragma once
// Transactions: objects taken through a transaction stay open until it
// ends, when they are all closed; aborting puts back every object it
// opened for write and removes the objects it added. Transactions nest.
#include <memory>
#include <vector>

#include "db/undo.h"

class AcDbDatabase;

class AcTransaction {
 public:
  // Opens through the transaction; asking again for the same object gives
  // the same pointer (opened for write when either request is for write).
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                              bool openErased = false);

 private:
  friend class AcDbTransactionManager;
  struct Held {
    AcDbObject* object;
    bool forWrite;
  };
  void closeAll();
  std::vector<Held> held_;
  AcDbUndoJournal changes_;
  AcDbDatabase* db_ = nullptr;
};

class AcDbTransactionManager {
 public:
  explicit AcDbTransactionManager(AcDbDatabase* db) : db_(db) {}
  AcTransaction* startTransaction();
  Acad::ErrorStatus endTransaction();
  Acad::ErrorStatus abortTransaction();
  int numActiveTransactions() const { return static_cast<int>(stack_.size()); }
  AcTransaction* topTransaction() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  Acad::ErrorStatus getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                              bool openErased = false);
  // A new object already added to the database joins the top transaction:
  // it is closed when the transaction ends and removed when it aborts.
  Acad::ErrorStatus addNewlyCreatedDBRObject(AcDbObject* obj, bool add = true);
  // Graphics are not kept on screen here; the queue has nothing to flush.
  Acad::ErrorStatus queueForGraphicsFlush() { return Acad::eOk; }
  Acad::ErrorStatus flushGraphics() { return Acad::eOk; }

 private:
  AcDbDatabase* db_;
  std::vector<std::unique_ptr<AcTransaction>> stack_;
};

AcDbTransactionManager* acdbTransactionManagerOf(AcDbDatabase* db);
// The working database's transaction manager.
#define actrTransactionManager (acdbTransactionManagerOf(acdbHostApplicationServices()->workingDatabase()))
#define acdbTransactionManager actrTransactionManager
