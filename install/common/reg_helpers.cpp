#include "reg_helpers.h"

#include <cstring>
#include <vector>

#include "rx/text_codec.h"
#include "win/regkeyguard.h"

namespace {

// Opens the key for writing, creating it when missing.
bool createKey(HKEY root, const std::string& key, RegKeyGuard& guard) {
  return RegCreateKeyExW(root, korvelFromGbk(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                         nullptr, guard.put(), nullptr) == ERROR_SUCCESS;
}

// Opens an existing key for reading: probing for what is installed leaves
// no empty keys behind.
bool openKey(HKEY root, const std::string& key, RegKeyGuard& guard) {
  return RegOpenKeyExW(root, korvelFromGbk(key).c_str(), 0, KEY_READ, guard.put()) == ERROR_SUCCESS;
}

BOOL writeValue(HKEY root, const std::string& key, const std::string& valueName, DWORD type, const BYTE* data,
                DWORD size) {
  RegKeyGuard guard;
  if (!createKey(root, key, guard)) return FALSE;
  return RegSetValueExW(guard.get(), korvelFromGbk(valueName).c_str(), 0, type, data, size) == ERROR_SUCCESS;
}

BOOL writeString(HKEY root, const std::string& key, const std::string& valueName, const std::string& text) {
  // The text and its terminating zero pass through the read buffer's size;
  // a longer text is refused whole rather than cut.
  if (text.size() + 1 > kRegBufferBytes) return FALSE;
  const std::wstring wide = korvelFromGbk(text);
  return writeValue(root, key, valueName, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                    static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

// The value's content as the ANSI side sees it: strings as GBK with their
// terminating zero, other types as their bytes.
std::string ansiBytes(DWORD type, const std::vector<BYTE>& data) {
  if (type != REG_SZ && type != REG_EXPAND_SZ) return std::string(data.begin(), data.end());
  std::wstring wide(data.size() / sizeof(wchar_t), L'\0');
  std::memcpy(wide.data(), data.data(), wide.size() * sizeof(wchar_t));
  if (wide.empty() || wide.back() != L'\0') wide.push_back(L'\0');
  return korvelToGbk(wide);
}

BOOL readString(HKEY root, const std::string& key, const std::string& valueName, std::string& text) {
  text.clear();
  RegKeyGuard guard;
  if (!openKey(root, key, guard)) return FALSE;
  const std::wstring name = korvelFromGbk(valueName);
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExW(guard.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return FALSE;
  std::vector<BYTE> data(size);
  if (RegQueryValueExW(guard.get(), name.c_str(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return FALSE;
  data.resize(size);
  const std::string bytes = ansiBytes(type, data);
  if (bytes.size() > kRegBufferBytes) return FALSE;
  text = bytes.substr(0, bytes.find('\0'));
  return TRUE;
}

}  // namespace

BOOL RegWriteMachineString(const std::string& key, const std::string& valueName, const std::string& text) {
  return writeString(HKEY_LOCAL_MACHINE, key, valueName, text);
}

BOOL RegReadMachineString(const std::string& key, const std::string& valueName, std::string& text) {
  return readString(HKEY_LOCAL_MACHINE, key, valueName, text);
}

BOOL RegWriteUserString(const std::string& key, const std::string& valueName, const std::string& text) {
  return writeString(HKEY_CURRENT_USER, key, valueName, text);
}

BOOL RegReadUserString(const std::string& key, const std::string& valueName, std::string& text) {
  return readString(HKEY_CURRENT_USER, key, valueName, text);
}

BOOL RegWriteUserDword(const std::string& key, const std::string& valueName, DWORD number) {
  return writeValue(HKEY_CURRENT_USER, key, valueName, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                    sizeof(number));
}
