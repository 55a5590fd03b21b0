#include "ui/list_box.h"

#include <algorithm>
#include <cwchar>

#include "ui/combo_box.h"

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"LISTBOX", L"", style, rect, parent, id);
}

void CListBox::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  if (auto* l = dynamic_cast<CListBox*>(&from)) items_ = l->items_, cur_ = l->cur_, selected_ = l->selected_;
}

int CListBox::SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
int CListBox::AddString(LPCTSTR text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
int CListBox::InsertString(int index, LPCTSTR text) {
  return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CListBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }

int CListBox::GetText(int index, CString& text) const {
  text = items_.valid(index) ? items_.at(index).text : CString();
  return items_.valid(index) ? text.GetLength() : LB_ERR;
}

int CListBox::GetTextLen(int index) const { return items_.valid(index) ? items_.at(index).text.GetLength() : LB_ERR; }

int CListBox::SelectString(int startAfter, LPCTSTR text) {
  return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

DWORD_PTR CListBox::GetItemData(int index) const {
  return items_.valid(index) ? items_.at(index).data : static_cast<DWORD_PTR>(LB_ERR);
}

int CListBox::GetSel(int index) const {
  if (!items_.valid(index)) return LB_ERR;
  if (!multiple()) return index == cur_;
  return static_cast<size_t>(index) < selected_.size() && selected_[static_cast<size_t>(index)];
}

int CListBox::SetSel(int index, BOOL select) {
  if (!multiple()) return LB_ERR;
  selected_.resize(static_cast<size_t>(items_.count()), false);
  if (index == -1) {
    std::fill(selected_.begin(), selected_.end(), select != 0);
    return 0;
  }
  if (!items_.valid(index)) return LB_ERR;
  selected_[static_cast<size_t>(index)] = select != 0;
  cur_ = index;
  return 0;
}

int CListBox::GetSelCount() const {
  if (!multiple()) return LB_ERR;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

int CListBox::GetSelItems(int maxItems, int* items) const {
  int n = 0;
  for (size_t i = 0; i < selected_.size() && n < maxItems; ++i) {
    if (selected_[i]) items[n++] = static_cast<int>(i);
  }
  return n;
}

LRESULT CListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  auto text = reinterpret_cast<const wchar_t*>(lParam);
  auto inserted = [this](int at) {
    if (at <= cur_ && cur_ >= 0) ++cur_;
    if (static_cast<size_t>(at) <= selected_.size()) selected_.insert(selected_.begin() + at, false);
  };
  switch (message) {
    case LB_ADDSTRING: {
      int at = items_.add(text, (style_ & LBS_SORT) != 0);
      inserted(at);
      return at;
    }
    case LB_INSERTSTRING: {
      int at = items_.insert(index, text);
      if (at >= 0) inserted(at);
      return at;
    }
    case LB_DELETESTRING:
      if (!items_.remove(index)) return LB_ERR;
      if (index == cur_) {
        cur_ = -1;
      } else if (index < cur_) {
        --cur_;
      }
      if (static_cast<size_t>(index) < selected_.size()) selected_.erase(selected_.begin() + index);
      return items_.count();
    case LB_RESETCONTENT:
      items_.clear();
      selected_.clear();
      cur_ = -1;
      return 0;
    case LB_GETCOUNT:
      return items_.count();
    case LB_GETCURSEL:
      return cur_;
    case LB_SETCURSEL:
      cur_ = items_.valid(index) ? index : -1;
      Invalidate();
      return cur_ == index ? cur_ : LB_ERR;
    case LB_FINDSTRING:
      return items_.findPrefix(index, text);
    case LB_FINDSTRINGEXACT:
      return items_.findExact(index, text);
    case LB_SELECTSTRING: {
      int found = items_.findPrefix(index, text);
      if (found >= 0) cur_ = found;
      return found;
    }
    case LB_GETTEXTLEN:
      return GetTextLen(index);
    case LB_SETITEMDATA:
      if (!items_.valid(index)) return LB_ERR;
      items_.at(index).data = static_cast<DWORD_PTR>(lParam);
      return 0;
    case LB_GETITEMDATA:
      return static_cast<LRESULT>(GetItemData(index));
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}

void CListBox::OnSetFocus(CWnd*) {
  if (style_ & LBS_NOTIFY) NotifyParent(LBN_SETFOCUS);
}

void CListBox::OnKillFocus(CWnd*) {
  if (style_ & LBS_NOTIFY) NotifyParent(LBN_KILLFOCUS);
}

bool CListBox::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                std::wstring& whyNot) {
  if (action.verb != L"select") return CWnd::korvelUserAction(action, fields, whyNot);
  std::wstring arg = fields.size() > 1 ? fields[1] : L"";
  int index = korvelItemIndex(arg, items_.count(), [this](const CString& t) { return items_.findExact(-1, t); });
  if (index < 0) {
    whyNot = L"the list has no item " + arg;
    return false;
  }
  SetFocus();
  if (multiple()) {
    SetSel(-1, FALSE);
    SetSel(index, TRUE);
  }
  cur_ = index;
  if (style_ & LBS_NOTIFY) NotifyParent(LBN_SELCHANGE);
  return true;
}

void CCheckListBox::SetCheck(int index, int check) {
  if (items_.valid(index)) items_.at(index).check = check;
}

bool CCheckListBox::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                     std::wstring& whyNot) {
  if (action.verb != L"check") return CListBox::korvelUserAction(action, fields, whyNot);
  std::wstring rest = fields.size() > 1 ? fields[1] : L"";
  int index = -1, wanted = 0;
  if (std::swscanf(rest.c_str(), L"%d %d", &index, &wanted) != 2 || !items_.valid(index)) {
    whyNot = L"expected @check ID INDEX 0|1 with an item index";
    return false;
  }
  SetFocus();
  if (GetCheck(index) != (wanted ? 1 : 0)) {
    SetCheck(index, wanted ? 1 : 0);
    NotifyParent(CLBN_CHKCHANGE);
  }
  return true;
}
