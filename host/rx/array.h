#pragma once
// AcArray: the growable array of the host's programming surface. Indexes are
// int; out-of-range access is a programming error and asserts.
#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <vector>

template <typename T>
class AcArray {
 public:
  AcArray() = default;
  explicit AcArray(int physicalLength, int /*growLength*/ = 8) { items_.reserve(std::max(physicalLength, 0)); }
  AcArray(std::initializer_list<T> items) : items_(items) {}

  int length() const { return static_cast<int>(items_.size()); }
  int logicalLength() const { return length(); }
  int physicalLength() const { return static_cast<int>(items_.capacity()); }
  bool isEmpty() const { return items_.empty(); }

  T& operator[](int i) { return at(i); }
  const T& operator[](int i) const { return at(i); }
  T& at(int i) {
    assert(i >= 0 && i < length());
    return items_[static_cast<size_t>(i)];
  }
  const T& at(int i) const {
    assert(i >= 0 && i < length());
    return items_[static_cast<size_t>(i)];
  }
  T& first() { return at(0); }
  const T& first() const { return at(0); }
  T& last() { return at(length() - 1); }
  const T& last() const { return at(length() - 1); }

  int append(const T& value) {
    items_.push_back(value);
    return length() - 1;
  }
  AcArray& append(const AcArray& other) {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    return *this;
  }
  AcArray& insertAt(int i, const T& value) {
    assert(i >= 0 && i <= length());
    items_.insert(items_.begin() + i, value);
    return *this;
  }
  AcArray& setAt(int i, const T& value) {
    at(i) = value;
    return *this;
  }
  AcArray& removeAt(int i) {
    assert(i >= 0 && i < length());
    items_.erase(items_.begin() + i);
    return *this;
  }
  AcArray& removeSubArray(int start, int end) {
    assert(start >= 0 && start <= end && end < length());
    items_.erase(items_.begin() + start, items_.begin() + end + 1);
    return *this;
  }
  bool remove(const T& value, int start = 0) {
    int i = indexFrom(value, start);
    if (i < 0) return false;
    removeAt(i);
    return true;
  }
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() { return removeAt(length() - 1); }
  AcArray& removeAll() {
    items_.clear();
    return *this;
  }
  AcArray& setLogicalLength(int n) {
    items_.resize(static_cast<size_t>(std::max(n, 0)));
    return *this;
  }
  AcArray& setPhysicalLength(int n) {
    if (n < length()) items_.resize(static_cast<size_t>(std::max(n, 0)));
    items_.reserve(static_cast<size_t>(std::max(n, 0)));
    return *this;
  }
  AcArray& reverse() {
    std::reverse(items_.begin(), items_.end());
    return *this;
  }
  AcArray& swap(int i, int j) {
    std::swap(at(i), at(j));
    return *this;
  }

  bool contains(const T& value, int start = 0) const { return indexFrom(value, start) >= 0; }
  bool find(const T& value, int& foundAt, int start = 0) const {
    foundAt = indexFrom(value, start);
    return foundAt >= 0;
  }
  int find(const T& value) const { return indexFrom(value, 0); }
  int findFrom(const T& value, int start) const { return indexFrom(value, start); }
  // The first index at or after start holding the value, or -1. (find(value,
  // start) would be ambiguous with find(value, foundAt) for an int variable.)
  int indexFrom(const T& value, int start) const {
    for (int i = std::max(start, 0); i < length(); ++i)
      if (items_[static_cast<size_t>(i)] == value) return i;
    return -1;
  }

  bool operator==(const AcArray& other) const { return items_ == other.items_; }

  T* asArrayPtr() { return items_.data(); }
  const T* asArrayPtr() const { return items_.data(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  std::vector<T>& items() { return items_; }
  const std::vector<T>& items() const { return items_; }

 private:
  std::vector<T> items_;
};
