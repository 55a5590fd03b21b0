#pragma once
// Opening database objects by id. A failed open returns a status and leaves
// the pointer null; nothing throws.
//   eNullObjectId      the id is null
//   ePermanentlyErased the object no longer exists (its creation was undone)
//   eWasErased         the object is erased and openErased was not given
//   eNotThatKindOfClass the object is not of the class asked for
//   eWasOpenForWrite   it is open for write (one writer at a time)
//   eWasOpenForRead    a write open while readers have it open
//   eAtMaxReaders      256 readers at once
//   eOnLockedLayer     a write open of an entity on a locked layer (see
//                      korvel::writeLockedOut); upgradeOpen refuses it alike
#include "db/entity.h"

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
// Opens if the object is of class `cls` (or derived from it).
Acad::ErrorStatus acdbOpenObjectOfClass(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                        const AcRxClass* cls);

namespace korvel {
// Whether the object is an entity on a locked layer.
bool onLockedLayer(const AcDbObject* obj);
// Whether a write open or an upgrade to write of the object is refused
// (eOnLockedLayer): it is an entity on a locked layer, and not one that an
// entity open for write owns (an attribute, a vertex), which the owner, its
// own open having been let through, writes along with itself.
bool writeLockedOut(const AcDbObject* obj);
}  // namespace korvel

template <typename T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                                 bool openErased = false) {
  obj = nullptr;
  AcDbObject* opened = nullptr;
  Acad::ErrorStatus es = acdbOpenObjectOfClass(opened, id, mode, openErased, T::desc());
  if (es == Acad::eOk) obj = static_cast<T*>(opened);
  return es;
}

// Holds an opened object and closes it when it goes out of scope. It can
// also own a new object that is not in a database (create/acquire), which it
// deletes unless released or appended in the meantime.
template <typename T>
class AcDbObjectPointer {
 public:
  AcDbObjectPointer() = default;
  AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
    open(id, mode, openErased);
  }
  ~AcDbObjectPointer() { reset(); }
  AcDbObjectPointer(const AcDbObjectPointer&) = delete;
  AcDbObjectPointer& operator=(const AcDbObjectPointer&) = delete;

  Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) {
    reset();
    status_ = acdbOpenObject(obj_, id, mode, openErased);
    return status_;
  }
  Acad::ErrorStatus openStatus() const { return status_; }
  T* object() const { return obj_; }
  T* operator->() const { return obj_; }
  operator T*() const { return obj_; }
  explicit operator bool() const { return obj_ != nullptr; }

  // Takes a new object that is not in a database.
  Acad::ErrorStatus acquire(T*& obj) {
    if (!obj) return Acad::eNullObjectPointer;
    reset();
    obj_ = obj;
    obj = nullptr;
    status_ = Acad::eOk;
    return status_;
  }
  Acad::ErrorStatus create() {
    T* made = new T();
    return acquire(made);
  }
  // Hands the object over without closing it.
  Acad::ErrorStatus release(T*& obj) {
    obj = obj_;
    obj_ = nullptr;
    status_ = Acad::eNullObjectPointer;
    return Acad::eOk;
  }
  Acad::ErrorStatus close() {
    reset();
    return Acad::eOk;
  }

 private:
  void reset() {
    if (obj_) {
      if (obj_->isDatabaseResident())
        obj_->close();
      else
        delete obj_;
    }
    obj_ = nullptr;
    status_ = Acad::eNullObjectPointer;
  }

  T* obj_ = nullptr;
  Acad::ErrorStatus status_ = Acad::eNullObjectPointer;
};

using AcDbEntityPointer = AcDbObjectPointer<AcDbEntity>;
