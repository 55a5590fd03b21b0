#include "ado/variant.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <limits>

#include "ado/comerror.h"
#include "rx/text_codec.h"

namespace {

[[noreturn]] void mismatch() { throw _com_error(DISP_E_TYPEMISMATCH, L"Type mismatch."); }
[[noreturn]] void overflow() { throw _com_error(DISP_E_OVERFLOW, L"Overflow."); }

std::wstring trimmed(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t\r\n");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

double parseNumber(const std::wstring& text) {
  const std::wstring t = trimmed(text);
  if (t.empty()) mismatch();
  wchar_t* end = nullptr;
  const double value = std::wcstod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(value)) mismatch();
  return value;
}

bool equalsNoCase(const std::wstring& a, const wchar_t* b) {
  if (a.size() != std::wcslen(b)) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

double numberOf(const _variant_t& v) {
  switch (v.vt) {
    case VT_EMPTY: return 0;
    case VT_I2: return v.iVal;
    case VT_I4: return v.lVal;
    case VT_I8: return static_cast<double>(v.llVal);
    case VT_R8:
    case VT_DATE: return v.dblVal;
    case VT_BOOL: return v.boolVal ? -1 : 0;
    case VT_BSTR: return parseNumber(v.bstrVal);
    default: mismatch();
  }
}

// An integer in [low, high]; other numbers round to the nearest, halves to even.
long long integerOf(const _variant_t& v, long long low, long long high) {
  long long value = 0;
  if (v.vt == VT_I2 || v.vt == VT_I4 || v.vt == VT_I8 || v.vt == VT_BOOL || v.vt == VT_EMPTY) {
    value = v.vt == VT_I8 ? v.llVal : static_cast<long long>(numberOf(v));
  } else {
    const double rounded = std::nearbyint(numberOf(v));
    if (rounded < -9.2e18 || rounded > 9.2e18) overflow();
    value = static_cast<long long>(rounded);
  }
  if (value < low || value > high) overflow();
  return value;
}

bool truthOf(const _variant_t& v) {
  if (v.vt == VT_BSTR) {
    const std::wstring t = trimmed(v.bstrVal);
    if (equalsNoCase(t, L"true")) return true;
    if (equalsNoCase(t, L"false")) return false;
  }
  return numberOf(v) != 0;
}

std::wstring textOf(const _variant_t& v) {
  wchar_t buffer[64];
  switch (v.vt) {
    case VT_EMPTY: return {};
    case VT_I2: return std::to_wstring(v.iVal);
    case VT_I4: return std::to_wstring(v.lVal);
    case VT_I8: return std::to_wstring(v.llVal);
    case VT_R8: std::swprintf(buffer, 64, L"%.15G", v.dblVal); return buffer;
    case VT_BOOL: return v.boolVal ? L"True" : L"False";
    case VT_DATE: return korvelDateText(v.date);
    case VT_BSTR: return v.bstrVal;
    default: mismatch();
  }
}

DATE dateOf(const _variant_t& v) {
  DATE date = 0;
  if (v.vt == VT_BSTR && korvelParseDate(trimmed(v.bstrVal), date)) return date;
  return numberOf(v);
}

// Days from 1970-01-01 of a civil date, and back (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
}

// 1899-12-30, day 0 of the desktop system's dates, counted from 1970-01-01.
constexpr long long kDateEpoch = -25569;

}  // namespace

std::wstring korvelDateText(DATE date) {
  const long long seconds = std::llround(date * 86400.0);
  const long long days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  const long long secondOfDay = seconds - days * 86400;
  long long y = 0;
  unsigned m = 0, d = 0;
  civilFromDays(days + kDateEpoch, y, m, d);
  wchar_t buffer[64];
  if (secondOfDay == 0)
    std::swprintf(buffer, 64, L"%04lld-%02u-%02u", y, m, d);
  else
    std::swprintf(buffer, 64, L"%04lld-%02u-%02u %02lld:%02lld:%02lld", y, m, d, secondOfDay / 3600,
                  secondOfDay / 60 % 60, secondOfDay % 60);
  return buffer;
}

bool korvelParseDate(const std::wstring& text, DATE& date) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  const int fields = std::swscanf(text.c_str(), L"%4d-%2d-%2d%n %2d:%2d:%2d%n", &y, &mo, &d, &used, &h, &mi, &s, &used);
  if ((fields != 3 && fields != 6) || static_cast<std::size_t>(used) != text.size()) return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
  const long long days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) - kDateEpoch;
  date = static_cast<double>(days) + (h * 3600 + mi * 60 + s) / 86400.0;
  return true;
}

_bstr_t::_bstr_t(const char* text) : text_(korvelFromUtf8(text ? text : "")) {}

_bstr_t::_bstr_t(const _variant_t& value) : text_(textOf(value)) {}

_variant_t::_variant_t(short value, VARTYPE type) : vt(type) {
  if (type == VT_BOOL)
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  else
    iVal = value, vt = VT_I2;
}

_variant_t::_variant_t(int value) : vt(VT_I4) { lVal = value; }

_variant_t::_variant_t(long value, VARTYPE type) : vt(VT_I4) {
  if (value < std::numeric_limits<LONG>::min() || value > std::numeric_limits<LONG>::max()) {
    vt = VT_I8;
    llVal = value;
  } else {
    lVal = static_cast<LONG>(value);
  }
  if (type == VT_BOOL) vt = VT_BOOL, boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

_variant_t::_variant_t(long long value) : vt(VT_I8) { llVal = value; }

_variant_t::_variant_t(double value, VARTYPE type) : vt(type == VT_DATE ? VT_DATE : VT_R8) { dblVal = value; }

_variant_t::_variant_t(bool value) : vt(VT_BOOL) { boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; }

_variant_t::_variant_t(const wchar_t* text) : vt(VT_BSTR) { setText(text ? text : L""); }

_variant_t::_variant_t(const char* utf8) : vt(VT_BSTR) { setText(korvelFromUtf8(utf8 ? utf8 : "")); }

_variant_t::_variant_t(const _bstr_t& text) : vt(VT_BSTR) { setText(text.str()); }

_variant_t::_variant_t(const _variant_t& other) : vt(other.vt) {
  llVal = other.llVal;
  if (vt == VT_BSTR) setText(other.text_);
}

_variant_t& _variant_t::operator=(const _variant_t& other) {
  if (this == &other) return *this;
  vt = other.vt;
  llVal = other.llVal;
  bstrVal = nullptr;
  text_.clear();
  if (vt == VT_BSTR) setText(other.text_);
  return *this;
}

_variant_t _variant_t::null() {
  _variant_t v;
  v.vt = VT_NULL;
  return v;
}

void _variant_t::setText(std::wstring text) {
  text_ = std::move(text);
  bstrVal = text_.data();
}

void _variant_t::Clear() { *this = _variant_t(); }

_variant_t::operator short() const { return static_cast<short>(integerOf(*this, -32768, 32767)); }
_variant_t::operator int() const { return static_cast<int>(integerOf(*this, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max())); }
_variant_t::operator long() const { return static_cast<long>(integerOf(*this, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max())); }
_variant_t::operator long long() const {
  return integerOf(*this, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
}
_variant_t::operator double() const { return numberOf(*this); }
_variant_t::operator bool() const { return truthOf(*this); }
_variant_t::operator _bstr_t() const { return _bstr_t(textOf(*this)); }

void _variant_t::ChangeType(VARTYPE type, const _variant_t* src) {
  const _variant_t from = src ? *src : *this;
  if (type == VT_EMPTY || type == VT_NULL) {
    *this = type == VT_NULL ? null() : _variant_t();
    return;
  }
  if (from.vt == VT_NULL) mismatch();
  switch (type) {
    case VT_I2: *this = _variant_t(static_cast<short>(from)); break;
    case VT_I4: *this = _variant_t(static_cast<int>(from)); break;
    case VT_I8: *this = _variant_t(static_cast<long long>(from)); break;
    case VT_R8: *this = _variant_t(static_cast<double>(from)); break;
    case VT_BOOL: *this = _variant_t(static_cast<bool>(from)); break;
    case VT_DATE: *this = _variant_t(dateOf(from), VT_DATE); break;
    case VT_BSTR: *this = _variant_t(textOf(from).c_str()); break;
    default: mismatch();
  }
}

bool _variant_t::operator==(const _variant_t& other) const {
  if (vt != other.vt) return false;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_I2: return iVal == other.iVal;
    case VT_I4: return lVal == other.lVal;
    case VT_I8: return llVal == other.llVal;
    case VT_BOOL: return boolVal == other.boolVal;
    case VT_BSTR: return text_ == other.text_;
    default: return dblVal == other.dblVal;
  }
}
