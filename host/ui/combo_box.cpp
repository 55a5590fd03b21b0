#include "ui/combo_box.h"

#include <cwchar>

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"COMBOBOX", L"", style, rect, parent, id);
}

void CComboBox::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  if (auto* c = dynamic_cast<CComboBox*>(&from)) items_ = c->items_, cur_ = c->cur_;
}

void CComboBox::showSelection() { text_ = items_.valid(cur_) ? items_.at(cur_).text : CString(); }

int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }

int CComboBox::AddString(LPCTSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }

int CComboBox::InsertString(int index, LPCTSTR text) {
  return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }

void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }

int CComboBox::GetLBText(int index, CString& text) const {
  text = items_.valid(index) ? items_.at(index).text : CString();
  return items_.valid(index) ? text.GetLength() : CB_ERR;
}

int CComboBox::GetLBText(int index, LPTSTR buffer) const {
  if (!items_.valid(index)) return CB_ERR;
  std::wcscpy(buffer, items_.at(index).text);
  return items_.at(index).text.GetLength();
}

int CComboBox::GetLBTextLen(int index) const { return items_.valid(index) ? items_.at(index).text.GetLength() : CB_ERR; }

int CComboBox::SelectString(int startAfter, LPCTSTR text) {
  return static_cast<int>(SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

DWORD_PTR CComboBox::GetItemData(int index) const {
  return items_.valid(index) ? items_.at(index).data : static_cast<DWORD_PTR>(CB_ERR);
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  auto text = reinterpret_cast<const wchar_t*>(lParam);
  switch (message) {
    case CB_ADDSTRING: {
      int at = items_.add(text, (style_ & CBS_SORT) != 0);
      if (at <= cur_ && cur_ >= 0) ++cur_;
      return at;
    }
    case CB_INSERTSTRING: {
      int at = items_.insert(index, text);
      if (at >= 0 && at <= cur_) ++cur_;
      return at;
    }
    case CB_DELETESTRING:
      if (!items_.remove(index)) return CB_ERR;
      if (index == cur_) {
        cur_ = -1;
      } else if (index < cur_) {
        --cur_;
      }
      return items_.count();
    case CB_RESETCONTENT:
      items_.clear();
      cur_ = -1;
      if (isDropList()) text_.Empty();
      return 0;
    case CB_GETCOUNT:
      return items_.count();
    case CB_GETCURSEL:
      return cur_;
    case CB_SETCURSEL:
      cur_ = items_.valid(index) ? index : -1;
      showSelection();
      return cur_ == index ? cur_ : CB_ERR;
    case CB_FINDSTRING:
      return items_.findPrefix(index, text);
    case CB_FINDSTRINGEXACT:
      return items_.findExact(index, text);
    case CB_SELECTSTRING: {
      int found = items_.findPrefix(index, text);
      if (found < 0) return CB_ERR;
      cur_ = found;
      showSelection();
      return found;
    }
    case CB_GETLBTEXTLEN:
      return GetLBTextLen(index);
    case CB_GETLBTEXT:
      return GetLBText(index, reinterpret_cast<wchar_t*>(lParam));
    case CB_SETITEMDATA:
      if (!items_.valid(index)) return CB_ERR;
      items_.at(index).data = static_cast<DWORD_PTR>(lParam);
      return 0;
    case CB_GETITEMDATA:
      return static_cast<LRESULT>(GetItemData(index));
    case WM_SETTEXT:
      // A drop-down list shows only its items: the text selects the item that has it.
      if (isDropList()) {
        int found = items_.findExact(-1, text);
        if (found < 0) return CB_ERR;
        cur_ = found;
        showSelection();
        return TRUE;
      }
      text_ = text;
      return TRUE;
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}

void CComboBox::OnSetFocus(CWnd*) { NotifyParent(CBN_SETFOCUS); }
void CComboBox::OnKillFocus(CWnd*) { NotifyParent(CBN_KILLFOCUS); }

void CComboBox::korvelChoose(int index) {
  SetFocus();
  dropped_ = TRUE;
  NotifyParent(CBN_DROPDOWN);
  bool changed = index != cur_;
  cur_ = index;
  showSelection();
  if (changed) NotifyParent(CBN_SELCHANGE);
  NotifyParent(CBN_SELENDOK);
  dropped_ = FALSE;
  NotifyParent(CBN_CLOSEUP);
}

int korvelItemIndex(const std::wstring& arg, int count, const std::function<int(const CString&)>& findExact) {
  wchar_t* end = nullptr;
  long n = std::wcstol(arg.c_str(), &end, 10);
  if (!arg.empty() && end && *end == 0) return n >= 0 && n < count ? static_cast<int>(n) : -1;
  return findExact(CString(arg.c_str()));
}

bool CComboBox::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                 std::wstring& whyNot) {
  std::wstring arg = fields.size() > 1 ? fields[1] : L"";
  if (action.verb == L"select" || (action.verb == L"set" && isDropList())) {
    int index = action.verb == L"select"
                    ? korvelItemIndex(arg, items_.count(), [this](const CString& t) { return items_.findExact(-1, t); })
                    : items_.findExact(-1, arg.c_str());
    if (index < 0) {
      whyNot = L"the list has no item " + arg;
      return false;
    }
    korvelChoose(index);
    return true;
  }
  if (action.verb != L"set") return CWnd::korvelUserAction(action, fields, whyNot);
  SetFocus();
  text_ = arg.c_str();
  if (limit_ > 0 && text_.GetLength() > limit_) text_.Truncate(limit_);
  cur_ = items_.findExact(-1, text_);
  NotifyParent(CBN_EDITUPDATE);
  NotifyParent(CBN_EDITCHANGE);
  return true;
}
