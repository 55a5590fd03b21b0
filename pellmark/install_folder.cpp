#include "pellmark/install_folder.h"

#include <string>
#include <vector>

#include "ui/text_codec.h"
#include "win/registry.h"
#include "win/regkeyguard.h"

namespace pellmark {

std::optional<std::filesystem::path> installFolder() {
  RegKeyGuard key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Brenmoor\\KORVEL\\V6", 0, KEY_READ, key.put()) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), L"installPath", nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
    return std::nullopt;
  std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(key.get(), L"installPath", nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  const std::wstring value(text.data());
  if (value.empty()) return std::nullopt;
  return hostPath(value);
}

std::filesystem::path hostPath(std::wstring_view modulePath) {
  std::wstring path(modulePath);
  for (wchar_t& ch : path)
    if (ch == L'\\') ch = L'/';
  return std::filesystem::path(korvelToUtf8(path));
}

}  // namespace pellmark
