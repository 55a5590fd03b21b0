#pragma once
// Memory for the large arrays built while a drawing is opened (the spatial
// index's boxes and its sort keys). An array of 2 MB or more is mapped on
// its own from a 2 MB boundary and offered to the kernel for huge pages, so
// that each whole 2 MB of it costs one page fault instead of 512; the tail
// past its last whole 2 MB stays in small pages, so the array takes no more
// memory than in small pages. Smaller arrays come from the heap.
#include <cstddef>

namespace korvel {

void* allocateLarge(std::size_t bytes);
void releaseLarge(void* memory, std::size_t bytes) noexcept;

template <typename T>
struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(allocateLarge(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) noexcept { releaseLarge(memory, count * sizeof(T)); }

  template <typename U>
  bool operator==(const LargePageAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace korvel
