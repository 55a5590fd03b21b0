#include "db/handle_map.h"

#include <utility>

namespace {

// Slots per stub at most: four to three.
constexpr size_t slotsFor(size_t count) { return count + count / 3 + 1; }

}  // namespace

// Handles are mostly consecutive numbers: they are spread over the table by
// a multiplicative hash, whose high bits are scaled to the table's size.
size_t AcDbHandleMap::home(Adesk::UInt64 handle) const {
  const Adesk::UInt64 mixed = handle * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>((static_cast<unsigned __int128>(mixed) * slots_.size()) >> 64);
}

AcDbStub* AcDbHandleMap::find(Adesk::UInt64 handle) const {
  if (slots_.empty()) return nullptr;
  for (size_t k = home(handle);; k = k + 1 == slots_.size() ? 0 : k + 1) {
    AcDbStub* stub = slots_[k];
    if (!stub || stub->handle.value() == handle) return stub;
  }
}

void AcDbHandleMap::insert(AcDbStub* stub) {
  if (slotsFor(size_ + 1) > slots_.size()) rehash(2 * slotsFor(size_ + 1));
  size_t k = home(stub->handle.value());
  while (slots_[k]) k = k + 1 == slots_.size() ? 0 : k + 1;
  slots_[k] = stub;
  ++size_;
}

void AcDbHandleMap::reserve(size_t count) {
  if (slotsFor(count) > slots_.size()) rehash(slotsFor(count));
}

void AcDbHandleMap::rehash(size_t slots) {
  std::vector<AcDbStub*> old(slots, nullptr);
  old.swap(slots_);
  size_ = 0;
  for (AcDbStub* stub : old)
    if (stub) insert(stub);
}

void AcDbHandleMap::clear() {
  slots_ = std::vector<AcDbStub*>();
  size_ = 0;
}

void AcDbHandleMap::swap(AcDbHandleMap& other) noexcept {
  slots_.swap(other.slots_);
  std::swap(size_, other.size_);
}
