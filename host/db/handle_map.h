#pragma once
// The stubs of a database by handle: an open-addressing table of stub
// pointers, each stub holding its own handle as the key. A drawing holds as
// many stubs as objects, so the table costs one pointer a slot (at most four
// slots to three stubs) where a node-based map would cost a node and a bucket
// for each.
#include <cstddef>
#include <vector>

#include "db/objectid.h"

class AcDbHandleMap {
 public:
  // The stub of the handle, or null.
  AcDbStub* find(Adesk::UInt64 handle) const;
  // Adds a stub whose handle is not in the map yet.
  void insert(AcDbStub* stub);
  // Room for `count` stubs in all without growing.
  void reserve(size_t count);
  size_t size() const { return size_; }
  void clear();
  void swap(AcDbHandleMap& other) noexcept;

 private:
  size_t home(Adesk::UInt64 handle) const;
  void rehash(size_t slots);

  std::vector<AcDbStub*> slots_;
  size_t size_ = 0;
};
