#include "ed/inputparse.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <numbers>
#include <vector>

namespace korvel {

std::wstring trim(const std::wstring& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::iswspace(static_cast<wint_t>(text[b]))) ++b;
  while (e > b && std::iswspace(static_cast<wint_t>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

std::optional<double> parseNumber(const std::wstring& text) {
  std::wstring t = trim(text);
  if (t.empty()) return std::nullopt;
  // Only plain decimal notation; wcstod would also take "inf", "nan" and hex.
  for (wchar_t c : t)
    if (!(std::iswdigit(static_cast<wint_t>(c)) || c == L'.' || c == L'-' || c == L'+' || c == L'e' || c == L'E'))
      return std::nullopt;
  wchar_t* end = nullptr;
  double v = std::wcstod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long> parseInteger(const std::wstring& text) {
  std::wstring t = trim(text);
  size_t i = (!t.empty() && (t[0] == L'-' || t[0] == L'+')) ? 1 : 0;
  if (i == t.size() || t.size() > 12) return std::nullopt;
  for (size_t k = i; k < t.size(); ++k)
    if (!std::iswdigit(static_cast<wint_t>(t[k]))) return std::nullopt;
  return std::wcstol(t.c_str(), nullptr, 10);
}

namespace {

bool isDigit(const std::wstring& t, size_t i) { return i < t.size() && std::iswdigit(static_cast<wint_t>(t[i])); }

// The end of the digits starting at i.
size_t digitsEnd(const std::wstring& t, size_t i) {
  while (isDigit(t, i)) ++i;
  return i;
}

size_t signEnd(const std::wstring& t, size_t i) { return i < t.size() && (t[i] == L'-' || t[i] == L'+') ? i + 1 : i; }

}  // namespace

double leadingNumber(const std::wstring& text) {
  std::wstring t = trim(text);
  size_t whole = signEnd(t, 0);
  size_t end = digitsEnd(t, whole);
  bool digits = end > whole;
  if (end < t.size() && t[end] == L'.') {
    size_t fraction = digitsEnd(t, end + 1);
    digits = digits || fraction > end + 1;
    end = fraction;
  }
  if (!digits) return 0.0;
  if (end < t.size() && (t[end] == L'e' || t[end] == L'E')) {
    size_t exponent = signEnd(t, end + 1);
    if (isDigit(t, exponent)) end = digitsEnd(t, exponent);
  }
  return parseNumber(t.substr(0, end)).value_or(0.0);
}

long leadingInteger(const std::wstring& text) {
  std::wstring t = trim(text);
  return parseInteger(t.substr(0, digitsEnd(t, signEnd(t, 0)))).value_or(0);
}

namespace {
std::vector<std::wstring> split(const std::wstring& text, wchar_t sep) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    size_t pos = text.find(sep, start);
    parts.push_back(text.substr(start, pos == std::wstring::npos ? std::wstring::npos : pos - start));
    if (pos == std::wstring::npos) return parts;
    start = pos + 1;
  }
}
}  // namespace

std::optional<AcGePoint3d> parsePoint(const std::wstring& text, const AcGePoint3d& lastPoint, double elevation) {
  std::wstring t = trim(text);
  bool relative = !t.empty() && t[0] == L'@';
  if (relative) t = trim(t.substr(1));
  AcGePoint3d origin = relative ? lastPoint : AcGePoint3d(0, 0, 0);
  if (relative && t.empty()) return lastPoint;

  if (t.find(L'<') != std::wstring::npos) {
    std::vector<std::wstring> parts = split(t, L'<');
    if (parts.size() != 2) return std::nullopt;
    auto dist = parseNumber(parts[0]);
    auto angle = parseNumber(parts[1]);
    if (!dist || !angle) return std::nullopt;
    double a = *angle * std::numbers::pi / 180.0;
    return AcGePoint3d(origin.x + *dist * std::cos(a), origin.y + *dist * std::sin(a),
                       relative ? origin.z : elevation);
  }

  std::vector<std::wstring> parts = split(t, L',');
  if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
  double v[3] = {0, 0, 0};
  for (size_t i = 0; i < parts.size(); ++i) {
    auto n = parseNumber(parts[i]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  if (relative) return AcGePoint3d(origin.x + v[0], origin.y + v[1], origin.z + v[2]);
  return AcGePoint3d(v[0], v[1], parts.size() == 3 ? v[2] : elevation);
}

}  // namespace korvel
