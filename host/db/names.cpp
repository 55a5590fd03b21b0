#include "db/names.h"

namespace {
wchar_t upper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c; }
}  // namespace

bool acdbNamesEqual(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (upper(a[k]) != upper(b[k])) return false;
  return true;
}

std::wstring acdbNameKey(std::wstring_view name) {
  std::wstring key(name);
  for (wchar_t& c : key) c = upper(c);
  return key;
}

bool acdbIsValidSymbolName(std::wstring_view name, bool allowLeadingStar) {
  if (name.empty() || name.size() > 255) return false;
  if (name.front() == L' ' || name.back() == L' ') return false;
  for (size_t k = 0; k < name.size(); ++k) {
    wchar_t c = name[k];
    if (c < 0x20) return false;
    if (c == L'*' && k == 0 && allowLeadingStar && name.size() > 1) continue;
    if (std::wstring_view(L"<>/\\\":;?*|,=`").find(c) != std::wstring_view::npos) return false;
  }
  return true;
}
