#pragma once
// AcDbObjectId: the reference to a database object that modules keep and pass
// around. It points at the object's stub in its database, so it stays valid
// while the object is closed, erased or replaced in place (convertTo keeps the
// id and the handle). The null id refers to nothing.
#include <functional>

#include "db/handle.h"
#include "rx/array.h"

class AcDbDatabase;
class AcDbObject;

// The database's entry for one object. Owned by its database; ids point here.
struct AcDbStub {
  AcDbDatabase* database = nullptr;
  AcDbObject* object = nullptr;  // null for a handle referenced before its object was read, or after undo of its creation
  AcDbHandle handle;
  // The spatial index's bookkeeping (db/spatialindex.h): the handle of the
  // entity's box in its block's tree, plus one (0: none), whether the
  // object waits to be read again, and whether the entity is filed as
  // reaching anywhere.
  Adesk::UInt32 spatialSlot = 0;
  bool spatialPending = false;
  bool spatialAnywhere = false;
  bool erased = false;
};

class AcDbObjectId {
 public:
  constexpr AcDbObjectId() = default;
  explicit constexpr AcDbObjectId(AcDbStub* stub) : stub_(stub) {}

  static const AcDbObjectId kNull;

  bool isNull() const { return stub_ == nullptr; }
  void setNull() { stub_ = nullptr; }
  // True for an object that exists in its database (erased or not).
  bool isValid() const { return stub_ && stub_->object; }
  bool isErased() const { return stub_ && stub_->erased; }
  bool isResident() const { return isValid(); }
  AcDbHandle handle() const { return stub_ ? stub_->handle : AcDbHandle(); }
  AcDbDatabase* database() const { return stub_ ? stub_->database : nullptr; }
  AcDbStub* stub() const { return stub_; }
  Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(stub_); }
  AcDbObjectId& setFromOldId(Adesk::IntPtr old) {
    stub_ = reinterpret_cast<AcDbStub*>(old);
    return *this;
  }

  bool operator==(const AcDbObjectId& o) const { return stub_ == o.stub_; }
  bool operator!=(const AcDbObjectId& o) const { return stub_ != o.stub_; }
  // Ordered by database, then handle, so sorted id lists come out the same in every run.
  bool operator<(const AcDbObjectId& o) const;
  bool operator>(const AcDbObjectId& o) const { return o < *this; }
  bool operator<=(const AcDbObjectId& o) const { return !(o < *this); }
  bool operator>=(const AcDbObjectId& o) const { return !(*this < o); }

 private:
  AcDbStub* stub_ = nullptr;
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

template <>
struct std::hash<AcDbObjectId> {
  size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<const void*>()(id.stub()); }
};
