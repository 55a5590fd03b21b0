#include "db/transaction.h"

#include <algorithm>

#include "db/database.h"

Acad::ErrorStatus AcTransaction::getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  obj = nullptr;
  bool write = mode == AcDb::kForWrite;
  for (Held& h : held_) {
    if (h.object->objectId() != id) continue;
    if (write && !h.forWrite) {
      if (Acad::ErrorStatus es = h.object->upgradeOpen(); es != Acad::eOk) return es;
      h.forWrite = true;
      changes_.recordModified(id.stub(), db_->takeSnapshot(id.stub()), id.isErased());
    }
    obj = h.object;
    return Acad::eOk;
  }
  if (write && id.isValid()) changes_.recordModified(id.stub(), db_->takeSnapshot(id.stub()), id.isErased());
  if (Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode, openErased); es != Acad::eOk) return es;
  held_.push_back({obj, write});
  return Acad::eOk;
}

void AcTransaction::closeAll() {
  for (auto it = held_.rbegin(); it != held_.rend(); ++it) it->object->close();
  held_.clear();
}

AcDbTransactionManager* acdbTransactionManagerOf(AcDbDatabase* db) { return db ? db->transactionManager() : nullptr; }

AcTransaction* AcDbTransactionManager::startTransaction() {
  auto t = std::make_unique<AcTransaction>();
  t->db_ = db_;
  t->changes_.beginGroup();
  stack_.push_back(std::move(t));
  return stack_.back().get();
}

Acad::ErrorStatus AcDbTransactionManager::endTransaction() {
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  std::unique_ptr<AcTransaction> t = std::move(stack_.back());
  stack_.pop_back();
  // An inner transaction's objects stay open in the one around it.
  if (!stack_.empty()) {
    AcTransaction& outer = *stack_.back();
    for (const AcTransaction::Held& h : t->held_) outer.held_.push_back(h);
    t->held_.clear();
    return Acad::eOk;
  }
  t->closeAll();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::abortTransaction() {
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  std::unique_ptr<AcTransaction> t = std::move(stack_.back());
  stack_.pop_back();
  t->closeAll();
  t->changes_.endGroup();
  t->changes_.undoLastGroup();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::getObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                                    bool openErased) {
  obj = nullptr;
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  return stack_.back()->getObject(obj, id, mode, openErased);
}

Acad::ErrorStatus AcDbTransactionManager::addNewlyCreatedDBRObject(AcDbObject* obj, bool add) {
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  if (!obj) return Acad::eNullObjectPointer;
  if (!obj->isDatabaseResident()) return Acad::eNotInDatabase;
  AcTransaction& t = *stack_.back();
  if (!add) {
    auto it = std::find_if(t.held_.begin(), t.held_.end(), [obj](const AcTransaction::Held& h) { return h.object == obj; });
    if (it == t.held_.end()) return Acad::eNotNewlyCreated;
    t.held_.erase(it);
    return Acad::eOk;
  }
  t.changes_.recordCreated(obj->objectId().stub());
  t.held_.push_back({obj, true});
  return Acad::eOk;
}
