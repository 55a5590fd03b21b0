#pragma once
// The stubs of a database by handle. Handles are mostly a run of numbers
// from 1 up, as a drawing gives them one by one: those are kept in an array
// at their own index, so that a look-up is one read and objects read in
// handle order walk it in order. A handle far beyond the others (a file may
// give any) goes to an open-addressing table of stub pointers beside it, each
// stub holding its own handle as the key. The array holds at most two slots
// a stub (and a small start), so a file of a few far handles cannot make it
// large.
#include <cstddef>
#include <vector>

#include "db/objectid.h"

class AcDbHandleMap {
 public:
  // The stub of the handle, or null.
  AcDbStub* find(Adesk::UInt64 handle) const;
  // Adds a stub whose handle is not in the map yet.
  void insert(AcDbStub* stub);
  // Room for `count` stubs in all, of handles that follow on, without growing.
  void reserve(size_t count);
  size_t size() const { return size_; }
  void clear();
  void swap(AcDbHandleMap& other) noexcept;

 private:
  // How far the array may reach while the map holds `count` stubs.
  static size_t denseLimit(size_t count);
  // The array reaches past `handle`; the table's stubs it now reaches move to it.
  void widenDense(Adesk::UInt64 handle);
  void insertFar(AcDbStub* stub);
  size_t home(Adesk::UInt64 handle) const;
  void rehash(size_t slots);

  std::vector<AcDbStub*> dense_;  // the stub of handle n at n, or null
  std::vector<AcDbStub*> far_;    // the open-addressing table
  size_t farCount_ = 0;
  Adesk::UInt64 farLowest_ = ~Adesk::UInt64(0);  // the lowest handle in the table
  size_t size_ = 0;
};
