#include "db/handle_map.h"

#include <algorithm>
#include <utility>

namespace {

// Table slots per stub at most: four to three.
constexpr size_t slotsFor(size_t count) { return count + count / 3 + 1; }

// The array's reach beyond two slots a stub, so that a small drawing's
// handles, which start past the ones its tables take, are all in it.
constexpr size_t kDenseStart = 1024;

}  // namespace

size_t AcDbHandleMap::denseLimit(size_t count) { return 2 * count + kDenseStart; }

AcDbStub* AcDbHandleMap::find(Adesk::UInt64 handle) const {
  if (handle < dense_.size()) return dense_[handle];
  if (far_.empty()) return nullptr;
  for (size_t k = home(handle);; k = k + 1 == far_.size() ? 0 : k + 1) {
    AcDbStub* stub = far_[k];
    if (!stub || stub->handle.value() == handle) return stub;
  }
}

void AcDbHandleMap::insert(AcDbStub* stub) {
  const Adesk::UInt64 handle = stub->handle.value();
  if (handle >= dense_.size() && handle < denseLimit(size_ + 1)) widenDense(handle);
  ++size_;
  if (handle < dense_.size()) {
    dense_[handle] = stub;
    return;
  }
  insertFar(stub);
}

void AcDbHandleMap::widenDense(Adesk::UInt64 handle) {
  const size_t reach = std::min(std::max(static_cast<size_t>(handle) + 1, 2 * dense_.size()), denseLimit(size_ + 1));
  dense_.resize(reach, nullptr);
  if (farCount_ == 0 || farLowest_ >= reach) return;
  std::vector<AcDbStub*> far;
  far.swap(far_);
  farCount_ = 0;
  farLowest_ = ~Adesk::UInt64(0);
  for (AcDbStub* stub : far) {
    if (!stub) continue;
    if (stub->handle.value() < dense_.size())
      dense_[stub->handle.value()] = stub;
    else
      insertFar(stub);
  }
}

void AcDbHandleMap::insertFar(AcDbStub* stub) {
  if (slotsFor(farCount_ + 1) > far_.size()) rehash(2 * slotsFor(farCount_ + 1));
  size_t k = home(stub->handle.value());
  while (far_[k]) k = k + 1 == far_.size() ? 0 : k + 1;
  far_[k] = stub;
  ++farCount_;
  farLowest_ = std::min(farLowest_, stub->handle.value());
}

// Far handles are spread over the table by a multiplicative hash, whose high
// bits are scaled to the table's size.
size_t AcDbHandleMap::home(Adesk::UInt64 handle) const {
  const Adesk::UInt64 mixed = handle * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>((static_cast<unsigned __int128>(mixed) * far_.size()) >> 64);
}

void AcDbHandleMap::rehash(size_t slots) {
  std::vector<AcDbStub*> old(slots, nullptr);
  old.swap(far_);
  farCount_ = 0;
  farLowest_ = ~Adesk::UInt64(0);
  for (AcDbStub* stub : old)
    if (stub) insertFar(stub);
}

void AcDbHandleMap::reserve(size_t count) { dense_.reserve(denseLimit(count)); }

void AcDbHandleMap::clear() {
  dense_ = std::vector<AcDbStub*>();
  far_ = std::vector<AcDbStub*>();
  farCount_ = 0;
  farLowest_ = ~Adesk::UInt64(0);
  size_ = 0;
}

void AcDbHandleMap::swap(AcDbHandleMap& other) noexcept {
  dense_.swap(other.dense_);
  far_.swap(other.far_);
  std::swap(farCount_, other.farCount_);
  std::swap(farLowest_, other.farLowest_);
  std::swap(size_, other.size_);
}
