#pragma once
// Groups what one host command changes into one undo step.
#include "db/database.h"

namespace korvel {

class UndoGroup {
 public:
  UndoGroup() : db_(acdbHostApplicationServices()->workingDatabase()) {
    if (db_) db_->beginUndoGroup();
  }
  ~UndoGroup() {
    if (db_) db_->endUndoGroup();
  }
  UndoGroup(const UndoGroup&) = delete;
  UndoGroup& operator=(const UndoGroup&) = delete;

 private:
  AcDbDatabase* db_;
};

}  // namespace korvel
