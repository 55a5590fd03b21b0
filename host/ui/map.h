#pragma once
// CMap and the framework's string maps. Walking with GetStartPosition and
// GetNextAssoc visits entries in the order they were first added, so output
// built from a map is the same in every run.
#include <list>
#include <map>
#include <utility>

#include "ui/cstring.h"
#include "ui/list.h"
#include "ui/object.h"

template <typename KEY, typename ARG_KEY, typename VALUE, typename ARG_VALUE>
class CMap {
  using Entry = std::pair<KEY, VALUE>;
  using Entries = std::list<Entry>;

 public:
  CMap() = default;
  CMap(const CMap& other) { *this = other; }
  CMap& operator=(const CMap& other) {
    if (this == &other) return *this;
    RemoveAll();
    for (const auto& e : other.entries_) SetAt(e.first, e.second);
    return *this;
  }

  INT_PTR GetCount() const { return static_cast<INT_PTR>(entries_.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  bool IsEmpty() const { return entries_.empty(); }

  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    auto it = index_.find(KEY(key));
    if (it == index_.end()) return FALSE;
    value = it->second->second;
    return TRUE;
  }
  VALUE& operator[](ARG_KEY key) {
    KEY k(key);
    auto it = index_.find(k);
    if (it != index_.end()) return it->second->second;
    entries_.emplace_back(k, VALUE());
    index_.emplace(k, std::prev(entries_.end()));
    return entries_.back().second;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
  BOOL RemoveKey(ARG_KEY key) {
    auto it = index_.find(KEY(key));
    if (it == index_.end()) return FALSE;
    entries_.erase(it->second);
    index_.erase(it);
    return TRUE;
  }
  void RemoveAll() {
    index_.clear();
    entries_.clear();
  }

  POSITION GetStartPosition() const { return entries_.empty() ? nullptr : pos(entries_.begin()); }
  void GetNextAssoc(POSITION& p, KEY& key, VALUE& value) const {
    auto it = iter(p);
    key = it->first;
    value = it->second;
    ++it;
    p = it == entries_.end() ? nullptr : pos(it);
  }

 private:
  // A POSITION is the address of a node's entry; walking maps it back through the index.
  static POSITION pos(typename Entries::const_iterator it) {
    return reinterpret_cast<POSITION>(const_cast<Entry*>(&*it));
  }
  typename Entries::const_iterator iter(POSITION p) const {
    auto* entry = reinterpret_cast<const Entry*>(p);
    return index_.at(entry->first);
  }

  Entries entries_;
  std::map<KEY, typename Entries::iterator> index_;
};

class CMapStringToString : public CMap<CString, const wchar_t*, CString, const wchar_t*> {};
class CMapStringToPtr : public CMap<CString, const wchar_t*, void*, void*> {};
class CMapStringToOb : public CMap<CString, const wchar_t*, CObject*, CObject*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
