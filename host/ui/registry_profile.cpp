#include "ui/registry_profile.h"

#include <vector>

#include "win/regkeyguard.h"

namespace {

CString SectionKey(const CString& section) { return CString(L"Software\\Brenmoor\\KORVEL\\Profiles\\") + section; }

}  // namespace

CString KorvelRegistryProfile::read(const CString& section, const CString& entry) {
  RegKeyGuard key;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, SectionKey(section), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return {};
  DWORD type = 0, size = 0;
  if (RegQueryValueEx(key.get(), entry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return {};
  std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueEx(key.get(), entry, nullptr, &type, reinterpret_cast<LPBYTE>(text.data()), &size) !=
      ERROR_SUCCESS)
    return {};
  return CString(text.data());
}

void KorvelRegistryProfile::write(const CString& section, const CString& entry, const CString& value) {
  RegKeyGuard key;
  if (RegCreateKeyEx(HKEY_CURRENT_USER, SectionKey(section), 0, nullptr, 0, KEY_WRITE, nullptr, key.put(),
                     nullptr) != ERROR_SUCCESS)
    return;
  const DWORD size = static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t));
  RegSetValueEx(key.get(), entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()), size);
}
