#pragma once
// CArray and the framework's typed arrays. Plain values that copy; indexes
// are INT_PTR. An index out of range is a programming error and asserts.
#include <algorithm>
#include <cassert>
#include <vector>

#include "ui/cstring.h"
#include "ui/object.h"
#include "win/base_types.h"

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return items_.empty(); }
  // growBy is accepted for the framework's signature; growth is the vector's.
  void SetSize(INT_PTR size, INT_PTR /*growBy*/ = -1) { items_.resize(static_cast<size_t>(std::max<INT_PTR>(size, 0))); }
  void FreeExtra() { items_.shrink_to_fit(); }
  void RemoveAll() { items_.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return items_[check(i)]; }
  TYPE& GetAt(INT_PTR i) { return items_[check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE value) { items_[check(i)] = value; }
  TYPE& ElementAt(INT_PTR i) { return items_[check(i)]; }
  const TYPE& ElementAt(INT_PTR i) const { return items_[check(i)]; }
  TYPE& operator[](INT_PTR i) { return items_[check(i)]; }
  const TYPE& operator[](INT_PTR i) const { return items_[check(i)]; }
  TYPE* GetData() { return items_.data(); }
  const TYPE* GetData() const { return items_.data(); }

  INT_PTR Add(ARG_TYPE value) {
    items_.push_back(value);
    return GetUpperBound();
  }
  // Appends `other`; returns the index of its first element here.
  INT_PTR Append(const CArray& other) {
    INT_PTR first = GetSize();
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    return first;
  }
  void Copy(const CArray& other) { items_ = other.items_; }
  void SetAtGrow(INT_PTR i, ARG_TYPE value) {
    assert(i >= 0);
    if (i >= GetSize()) SetSize(i + 1);
    items_[static_cast<size_t>(i)] = value;
  }
  // Inserts `count` copies at `i`; an index past the end grows the array first.
  void InsertAt(INT_PTR i, ARG_TYPE value, INT_PTR count = 1) {
    assert(i >= 0 && count >= 0);
    if (i > GetSize()) SetSize(i);
    items_.insert(items_.begin() + i, static_cast<size_t>(count), value);
  }
  void InsertAt(INT_PTR i, const CArray* other) {
    assert(i >= 0 && other);
    if (i > GetSize()) SetSize(i);
    std::vector<TYPE> copy = other->items_;
    items_.insert(items_.begin() + i, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    assert(i >= 0 && count >= 0 && i + count <= GetSize());
    items_.erase(items_.begin() + i, items_.begin() + i + count);
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  size_t check(INT_PTR i) const {
    assert(i >= 0 && i < GetSize());
    return static_cast<size_t>(i);
  }
  std::vector<TYPE> items_;
};

// The named arrays are classes (not aliases) so that headers can declare them ahead.
class CStringArray : public CArray<CString, const CString&> {
 public:
  using CArray::CArray;
  INT_PTR Add(const CString& value) { return CArray::Add(value); }
  INT_PTR Add(const wchar_t* value) { return CArray::Add(CString(value)); }
};
class CUIntArray : public CArray<UINT, UINT> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CPtrArray : public CArray<void*, void*> {};
class CObArray : public CArray<CObject*, CObject*> {};
