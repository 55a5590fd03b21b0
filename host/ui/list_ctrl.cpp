#include "ui/list_ctrl.h"

#include <algorithm>

#include "ui/combo_box.h"

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysListView32", L"", style, rect, parent, id);
}

void CListCtrl::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  if (auto* l = dynamic_cast<CListCtrl*>(&from)) columns_ = l->columns_, items_ = l->items_, mark_ = l->mark_;
}

int CListCtrl::InsertColumn(int index, LPCTSTR heading, int format, int width, int) {
  int at = std::clamp(index, 0, GetColumnCount());
  columns_.insert(columns_.begin() + at, Column{heading, format, width < 0 ? 60 : width});
  for (auto& item : items_) {
    if (static_cast<size_t>(at) <= item.texts.size() && at > 0) item.texts.insert(item.texts.begin() + at, CString());
  }
  return at;
}

BOOL CListCtrl::DeleteColumn(int index) {
  if (index < 0 || index >= GetColumnCount()) return FALSE;
  columns_.erase(columns_.begin() + index);
  for (auto& item : items_) {
    if (static_cast<size_t>(index) < item.texts.size()) item.texts.erase(item.texts.begin() + index);
  }
  return TRUE;
}

int CListCtrl::GetColumnWidth(int index) const {
  return index >= 0 && index < GetColumnCount() ? columns_[static_cast<size_t>(index)].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int index, int width) {
  if (index < 0 || index >= GetColumnCount()) return FALSE;
  columns_[static_cast<size_t>(index)].width = width;
  return TRUE;
}

CString CListCtrl::GetColumnHeading(int index) const {
  return index >= 0 && index < GetColumnCount() ? columns_[static_cast<size_t>(index)].heading : CString();
}

int CListCtrl::InsertItem(int index, LPCTSTR text) { return InsertItem(index, text, 0); }

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
  int at = std::clamp(index, 0, GetItemCount());
  Item item;
  item.texts.push_back(text ? text : L"");
  item.image = image;
  items_.insert(items_.begin() + at, std::move(item));
  if (mark_ >= at) ++mark_;
  Invalidate();
  return at;
}

BOOL CListCtrl::DeleteItem(int index) {
  if (!valid(index)) return FALSE;
  NMLISTVIEW nm{};
  nm.hdr.code = LVN_DELETEITEM;
  nm.iItem = index;
  nm.lParam = static_cast<LPARAM>(items_[static_cast<size_t>(index)].data);
  NotifyParent(nm.hdr);
  items_.erase(items_.begin() + index);
  if (mark_ == index) {
    mark_ = -1;
  } else if (mark_ > index) {
    --mark_;
  }
  Invalidate();
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  while (!items_.empty()) DeleteItem(GetItemCount() - 1);
  return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
  if (!valid(item) || subItem < 0 || (subItem > 0 && subItem >= GetColumnCount())) return FALSE;
  auto& texts = items_[static_cast<size_t>(item)].texts;
  if (texts.size() <= static_cast<size_t>(subItem)) texts.resize(static_cast<size_t>(subItem) + 1);
  texts[static_cast<size_t>(subItem)] = text ? text : L"";
  Invalidate();
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  if (!valid(item) || subItem < 0) return {};
  const auto& texts = items_[static_cast<size_t>(item)].texts;
  return static_cast<size_t>(subItem) < texts.size() ? texts[static_cast<size_t>(subItem)] : CString();
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  if (!valid(item)) return FALSE;
  items_[static_cast<size_t>(item)].data = data;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const { return valid(item) ? items_[static_cast<size_t>(item)].data : 0; }

bool CListCtrl::changeState(int item, UINT state, UINT mask) {
  Item& it = items_[static_cast<size_t>(item)];
  UINT next = (it.state & ~mask) | (state & mask);
  if (next == it.state) return true;
  NMLISTVIEW nm{};
  nm.hdr.code = LVN_ITEMCHANGING;
  nm.iItem = item;
  nm.uOldState = it.state;
  nm.uNewState = next;
  nm.uChanged = LVIF_STATE;
  nm.lParam = static_cast<LPARAM>(it.data);
  if (NotifyParent(nm.hdr) != 0) return false;
  it.state = next;
  nm.hdr.code = LVN_ITEMCHANGED;
  NotifyParent(nm.hdr);
  Invalidate();
  return true;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  if (item == -1) {
    bool all = true;
    for (int i = 0; i < GetItemCount(); ++i) all = changeState(i, state, mask) && all;
    return all;
  }
  if (!valid(item)) return FALSE;
  // A single-selection list loses its other selection first.
  if ((style_ & LVS_SINGLESEL) && (mask & state & LVIS_SELECTED)) {
    for (int i = 0; i < GetItemCount(); ++i) {
      if (i != item && (items_[static_cast<size_t>(i)].state & LVIS_SELECTED)) changeState(i, 0, LVIS_SELECTED);
    }
  }
  if (mask & state & LVIS_SELECTED) mark_ = item;
  return changeState(item, state, mask);
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  return valid(item) ? items_[static_cast<size_t>(item)].state & mask : 0;
}

int CListCtrl::GetNextItem(int start, int flags) const {
  for (int i = start + 1; i < GetItemCount(); ++i) {
    UINT state = items_[static_cast<size_t>(i)].state;
    if (flags == LVNI_ALL || (flags & LVNI_SELECTED && state & LVIS_SELECTED) ||
        (flags & LVNI_FOCUSED && state & LVIS_FOCUSED)) {
      return i;
    }
  }
  return -1;
}

int CListCtrl::GetSelectedCount() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.state & LVIS_SELECTED; }));
}

// Positions are 1-based item indexes, so that a null POSITION ends the walk.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  int first = GetNextItem(-1, LVNI_SELECTED);
  return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(first + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  int item = static_cast<int>(reinterpret_cast<std::intptr_t>(position)) - 1;
  int next = GetNextItem(item, LVNI_SELECTED);
  position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next + 1));
  return item;
}

BOOL CListCtrl::GetCheck(int item) const { return valid(item) && items_[static_cast<size_t>(item)].checked; }

BOOL CListCtrl::SetCheck(int item, BOOL check) {
  if (!valid(item)) return FALSE;
  items_[static_cast<size_t>(item)].checked = check;
  return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
  if (kind != LVSIL_NORMAL && kind != LVSIL_SMALL) return nullptr;
  return std::exchange(images_[kind], images);
}

int CListCtrl::FindItemText(const CString& text) const {
  for (int i = 0; i < GetItemCount(); ++i) {
    if (GetItemText(i, 0).CompareNoCase(text) == 0) return i;
  }
  return -1;
}

bool CListCtrl::korvelEditLabel(int item, const CString& text) {
  NMLVDISPINFO info{};
  info.hdr.code = LVN_BEGINLABELEDIT;
  info.item.iItem = item;
  info.item.mask = LVIF_TEXT | LVIF_PARAM;
  CString old = GetItemText(item, 0);
  info.item.pszText = const_cast<wchar_t*>(old.GetString());
  info.item.lParam = static_cast<LPARAM>(GetItemData(item));
  if (NotifyParent(info.hdr) != 0) return false;
  CString typed = text;
  info.hdr.code = LVN_ENDLABELEDIT;
  info.item.pszText = typed.GetBuffer();
  if (NotifyParent(info.hdr) != 0) SetItemText(item, 0, text);
  return true;
}

bool CListCtrl::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                 std::wstring& whyNot) {
  std::wstring rest = fields.size() > 1 ? fields[1] : L"";
  if (action.verb == L"select") {
    int index = korvelItemIndex(rest, GetItemCount(), [this](const CString& t) { return FindItemText(t); });
    if (index < 0) {
      whyNot = L"the list has no item " + rest;
      return false;
    }
    SetFocus();
    NMHDR click{nullptr, 0, NM_CLICK};
    NotifyParent(click);
    for (int i = 0; i < GetItemCount(); ++i) {
      if (i != index) changeState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return true;
  }
  if (action.verb != L"cell") return CWnd::korvelUserAction(action, fields, whyNot);
  KorvelAction cell{action.verb, rest};
  std::wstring parts[3];
  int row = -1;
  if (!cell.fields(3, parts) || std::swscanf(parts[0].c_str(), L"%d", &row) != 1 || !valid(row) || parts[1] != L"0") {
    whyNot = L"expected @cell ID ROW 0 TEXT with an existing row (only labels are edited)";
    return false;
  }
  if (!(style_ & LVS_EDITLABELS)) {
    whyNot = L"the list's labels cannot be edited";
    return false;
  }
  if (!korvelEditLabel(row, parts[2].c_str())) whyNot = L"the list refused to edit the label";
  return whyNot.empty();
}
