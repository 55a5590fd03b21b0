#include "common/CNumEdit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>

#include "ed/inputparse.h"
#include "ge/drawing_bound.h"

CNumEdit::CNumEdit() : CNumEdit(0) {}

CNumEdit::CNumEdit(int integerOnly) : m_bIntegerOnly(integerOnly) { MapMessage(WM_CHAR, &CNumEdit::OnCharMessage); }

LRESULT CNumEdit::OnCharMessage(WPARAM wParam, LPARAM lParam) {
  OnChar(static_cast<UINT>(wParam), static_cast<UINT>(lParam & 0xffff), static_cast<UINT>(lParam >> 16));
  return 0;
}

void CNumEdit::OnChar(UINT nChar, UINT, UINT) {
  if (Accepts(static_cast<wchar_t>(nChar))) Default();
}

namespace {

// Whether the text a digit would make is still a number a user may give: the
// host's bound for sizes, and int for a box of integers. A box that takes a
// user's "@set" only whole refuses the text then, saying what it kept.
bool WithinBound(const CString& text, int from, int to, wchar_t digit, bool integerOnly) {
  std::wstring after = text.str();
  after.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), 1, digit);
  const auto value = korvel::parseNumber(after);
  if (!value) return true;
  return korvel::withinDrawingBound(*value) && (!integerOnly || std::fabs(*value) <= INT_MAX);
}

}  // namespace

bool CNumEdit::Accepts(wchar_t ch) const {
  if (ch == L'\b' || ch == L'\t') return true;
  if (ch >= L'0' && ch <= L'9') {
    int start = 0, end = 0;
    GetSel(start, end);
    const int length = text_.GetLength();
    return WithinBound(text_, std::clamp(std::min(start, end), 0, length), std::clamp(std::max(start, end), 0, length),
                       ch, m_bIntegerOnly != 0);
  }
  const CString& text = text_;
  if (ch == L'.') return !m_bIntegerOnly && text.Find(L'.') < 0;
  if (ch != L'+' && ch != L'-') return false;
  // The sign lands where the typed character goes: the start of the selection.
  int start = 0, end = 0;
  GetSel(start, end);
  const int from = std::min(start, end), to = std::max(start, end);
  if (from != 0) return false;
  const CString kept = text.Mid(to);
  return kept.IsEmpty() || (kept[0] != L'+' && kept[0] != L'-');
}

void CNumEdit::SetValue(double value) {
  CString text;
  text.Format(L"%G", value);
  SetWindowText(text);
}

double CNumEdit::GetValue() const {
  CString text;
  GetWindowText(text);
  return std::wcstod(text.GetString(), nullptr);
}

