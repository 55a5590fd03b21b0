#pragma once
// Internal to host/ui: the item list that combo boxes and list boxes share,
// with the desktop's search rules.
#include <vector>

#include "ui/cstring.h"

namespace korvel_ui {

struct ListItem {
  CString text;
  DWORD_PTR data = 0;
  int check = 0;
};

class ListItems {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  bool valid(int i) const { return i >= 0 && i < count(); }
  ListItem& at(int i) { return items_[static_cast<size_t>(i)]; }
  const ListItem& at(int i) const { return items_[static_cast<size_t>(i)]; }
  // Adds in place (sorted without regard to case) or at the end; returns the index.
  int add(const CString& text, bool sorted);
  // Inserts at `index` (-1: at the end); -1 when the index is out of range.
  int insert(int index, const CString& text);
  bool remove(int i);
  void clear() { items_.clear(); }
  // The first item after `start` whose text begins with `text` (without
  // regard to case), searching to the end and round from the top; -1 for none.
  int findPrefix(int start, const CString& text) const;
  int findExact(int start, const CString& text) const;

 private:
  int find(int start, const CString& text, bool exact) const;
  std::vector<ListItem> items_;
};

}  // namespace korvel_ui
