#include "rx/nocase.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace korvel {

wchar_t foldCase(wchar_t c) {
  if (c >= L'a' && c <= L'z') return static_cast<wchar_t>(c - L'a' + L'A');
  if (c < 0x80) return c;
  return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

std::wstring upperCase(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& c : out) c = foldCase(c);
  return out;
}

bool equalsNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return foldCase(x) == foldCase(y);
         });
}

std::wstring findEntryNoCase(const std::wstring& dir, const std::wstring& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
  if (fs::exists(folder / name, ec)) return name;
  std::vector<std::wstring> matches;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::wstring entry = it->path().filename().wstring();
    if (equalsNoCase(entry, name)) matches.push_back(entry);
  }
  if (matches.empty()) return L"";
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace korvel
