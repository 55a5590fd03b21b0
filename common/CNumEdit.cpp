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

bool CNumEdit::Accepts(wchar_t ch) const {
  if (ch == L'\b' || ch == L'\t') return true;
  if (ch >= L'0' && ch <= L'9') return true;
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

bool CNumEdit::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                std::wstring& whyNot) {
  const std::wstring text = action.verb == L"set" && fields.size() > 1 ? korvel::trim(fields[1]) : L"";
  if (text.empty()) return CEdit::korvelUserAction(action, fields, whyNot);
  const auto value = korvel::parseNumber(text);
  const bool plain = text.find_first_of(m_bIntegerOnly ? L"eE." : L"eE") == std::wstring::npos;
  if (!value || !plain) {
    whyNot = m_bIntegerOnly ? L"the field takes only a whole number" : L"the field takes only a number";
  } else if (!korvel::withinDrawingBound(*value) || (m_bIntegerOnly && std::fabs(*value) > INT_MAX)) {
    whyNot = korvel::drawingBoundMessage();
  } else {
    return CEdit::korvelUserAction(action, {fields[0], text}, whyNot);
  }
  CString kept;
  GetWindowText(kept);
  whyNot += L"; it keeps \"" + kept.str() + L"\"";
  return false;
}
