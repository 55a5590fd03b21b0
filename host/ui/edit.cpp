/*
 * Keeps an edit box's text, selection and length limit in memory and changes them by window
 * messages. SetSel and ReplaceSel only send a message, and DefWindowProc does the work, so code
 * and typing take the same route. Typed characters and EM_REPLACESEL meet in replaceSelection,
 * which applies the limit and ends in changed, where the parent is told.
 */
#include "ui/edit.h"

#include <algorithm>

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"EDIT", L"", style, rect, parent, id);
}

// Takes over only the limit here, and only from another edit; the selection and the modified flag
// are not copied.
void CEdit::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  if (auto* e = dynamic_cast<CEdit*>(&from)) limit_ = e->limit_;
}

void CEdit::SetSel(int start, int end, BOOL) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }

void CEdit::GetSel(int& start, int& end) const { start = selStart_, end = selEnd_; }

// Start in the low word, end in the high one, each cut to 16 bits: position 65537 reads as 1. The
// other overload gives full values.
DWORD CEdit::GetSel() const { return MAKELONG(static_cast<WORD>(selStart_), static_cast<WORD>(selEnd_)); }

void CEdit::ReplaceSel(LPCTSTR text, BOOL) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text ? text : L"")); }

BOOL CEdit::SetReadOnly(BOOL readOnly) {
  style_ = readOnly ? style_ | ES_READONLY : style_ & ~ES_READONLY;
  return TRUE;
}

int CEdit::GetLineCount() const {
  // An empty text counts as one line, and a line feed at the end opens one more.
  return 1 + static_cast<int>(std::count(text_.str().begin(), text_.str().end(), L'\n'));
}

void CEdit::changed() {
  // Set before the parent is told, so that its handlers already find the flag TRUE.
  modified_ = TRUE;
  NotifyParent(EN_UPDATE);
  NotifyParent(EN_CHANGE);
}

void CEdit::replaceSelection(const std::wstring& text) {
  int length = text_.GetLength();
  // EM_SETSEL stores a start beyond the end as given, so the two are put in order here and held
  // within the text.
  int from = std::clamp(std::min(selStart_, selEnd_), 0, length);
  int to = std::clamp(std::max(selStart_, selEnd_), 0, length);
  std::wstring inserted = text;
  if (limit_ > 0) {
    // Room is the limit less what stays: with 10 characters, 4 selected and a limit of 8, 6 stay
    // and 2 fit. The comparison keeps the unsigned subtraction from wrapping when the text is
    // already over the limit.
    size_t room = limit_ > static_cast<UINT>(length - (to - from)) ? limit_ - static_cast<UINT>(length - (to - from)) : 0;
    if (inserted.size() > room) inserted.resize(room);
  }
  std::wstring s = text_.str();
  s.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), inserted);
  text_ = s;
  selStart_ = selEnd_ = from + static_cast<int>(inserted.size());
  changed();
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      // Stored whole, whatever limit_ says.
      text_ = reinterpret_cast<const wchar_t*>(lParam);
      selStart_ = selEnd_ = 0;
      changed();
      return TRUE;
    case EM_SETSEL: {
      int length = text_.GetLength();
      auto start = static_cast<int>(static_cast<std::intptr_t>(wParam));
      auto end = static_cast<int>(lParam);
      // -1 as the start removes the selection; -1 as the end runs to the end of the text.
      if (start < 0) {
        selStart_ = selEnd_ = std::clamp(selEnd_, 0, length);
      } else {
        selStart_ = std::min(start, length);
        selEnd_ = end < 0 ? length : std::min(end, length);
      }
      return 0;
    }
    case EM_GETSEL:
      return static_cast<LRESULT>(GetSel());
    case EM_REPLACESEL:
      replaceSelection(reinterpret_cast<const wchar_t*>(lParam));
      return 0;
    case EM_LIMITTEXT:
      limit_ = static_cast<UINT>(wParam);
      return 0;
    case EM_SETREADONLY:
      return SetReadOnly(static_cast<BOOL>(wParam));
    case WM_CHAR: {
      if (style_ & ES_READONLY) return 0;
      auto ch = static_cast<wchar_t>(wParam);
      if (ch == L'\b') {
        // Without a selection the character before the caret becomes one, so the empty replacement
        // deletes it.
        if (selStart_ == selEnd_ && selStart_ > 0) --selStart_;
        replaceSelection(L"");
      } else if (ch >= L' ' || ch == L'\t') {
        // Returning here leaves the selection standing, so the next digit still replaces it.
        if ((style_ & ES_NUMBER) && (ch < L'0' || ch > L'9')) return 0;
        replaceSelection(std::wstring(1, ch));
      }
      return 0;
    }
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}

void CEdit::OnSetFocus(CWnd*) { NotifyParent(EN_SETFOCUS); }
void CEdit::OnKillFocus(CWnd*) { NotifyParent(EN_KILLFOCUS); }

void CEdit::korvelType(const std::wstring& text) {
  SetFocus();
  SetSel(0, -1);
  if (text.empty()) {
    // No character follows to replace the selected text, so a backspace deletes it.
    SendMessage(WM_CHAR, L'\b');
    return;
  }
  for (wchar_t ch : text) {
    // Handlers run on each character may destroy the window.
    if (!m_hWnd) return;
    SendMessage(WM_CHAR, static_cast<WPARAM>(ch));
  }
}

bool CEdit::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                             std::wstring& whyNot) {
  if (action.verb != L"set") return CWnd::korvelUserAction(action, fields, whyNot);
  if (style_ & ES_READONLY) {
    whyNot = L"the edit box is read-only";
    return false;
  }
  const std::wstring wanted = fields.size() > 1 ? fields[1] : L"";
  const std::wstring before = text_.str();
  korvelType(wanted);
  // Blanks around a number are no part of it: a numeric box that drops them took the number.
  const size_t first = wanted.find_first_not_of(L" \t");
  const std::wstring trimmed = first == std::wstring::npos ? L"" : wanted.substr(first, wanted.find_last_not_of(L" \t") - first + 1);
  // A window destroyed while typing counts as success. " 12 " in a numeric box leaves "12", which
  // matches the trimmed text.
  if (!m_hWnd || text_.str() == wanted || text_.str() == trimmed) return true;
  // The box let some of the characters through and not others (a numeric
  // box drops the "e" of "1e308"): what it would hold is not what was
  // typed, so it keeps what it had.
  whyNot = L"the field cannot take \"" + wanted + L"\" (it would hold \"" + text_.str() + L"\"); it keeps \"" + before + L"\"";
  // Comes after whyNot is built, since that quotes the text the box holds now.
  SetWindowText(before.c_str());
  return false;
}
