#include "ui/list_items.h"

namespace korvel_ui {

int ListItems::add(const CString& text, bool sorted) {
  size_t at = items_.size();
  if (sorted) {
    at = 0;
    while (at < items_.size() && items_[at].text.CompareNoCase(text) <= 0) ++at;
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), ListItem{text});
  return static_cast<int>(at);
}

int ListItems::insert(int index, const CString& text) {
  if (index == -1) index = count();
  if (index < 0 || index > count()) return -1;
  items_.insert(items_.begin() + index, ListItem{text});
  return index;
}

bool ListItems::remove(int i) {
  if (!valid(i)) return false;
  items_.erase(items_.begin() + i);
  return true;
}

int ListItems::find(int start, const CString& text, bool exact) const {
  int n = count();
  if (n == 0) return -1;
  int first = valid(start) ? start + 1 : 0;
  for (int k = 0; k < n; ++k) {
    int i = (first + k) % n;
    const CString& item = items_[static_cast<size_t>(i)].text;
    bool match = exact ? item.CompareNoCase(text) == 0
                       : item.GetLength() >= text.GetLength() && item.Left(text.GetLength()).CompareNoCase(text) == 0;
    if (match) return i;
  }
  return -1;
}

int ListItems::findPrefix(int start, const CString& text) const { return find(start, text, false); }
int ListItems::findExact(int start, const CString& text) const { return find(start, text, true); }

}  // namespace korvel_ui
