/*
 * Reads and writes single registry values, opening a key for each call, and builds the profile
 * reset and the install folder lookup on top of that. Both readers share one routine and differ in
 * hive and buffer. The resets ignore the results of their writes, so a failed one does not stop
 * the next.
 */
#include "shell/loader/LoaderRegistry.h"

#include <cwchar>

#include "ui/file.h"
#include "win/registry.h"
#include "win/regkeyguard.h"

namespace {

// Counted in bytes, as the registry calls do; with a two-byte wchar_t the buffer holds 4096 units,
// the last at index 4095.
constexpr DWORD kBufferBytes = 8192;

BOOL GetStringValue(HKEY hive, wchar_t* buffer, const CString& key, const CString& valueName, CString& value) {
  // Emptied before anything can fail, so no early return leaves the caller's old text behind.
  value = L"";
  RegKeyGuard opened;
  if (RegCreateKeyW(hive, key, opened.put()) != ERROR_SUCCESS) return FALSE;
  DWORD size = kBufferBytes;
  std::wmemset(buffer, 0, kBufferBytes / sizeof(wchar_t));
  if (RegQueryValueExW(opened.get(), valueName, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size) !=
      ERROR_SUCCESS)
    return FALSE;
  // The last unit stays a terminator even when the value filled the buffer.
  buffer[kBufferBytes / sizeof(wchar_t) - 1] = L'\0';
  value = buffer;
  return TRUE;
}

void ResetAcadProfile(const wchar_t* release, const wchar_t* defaultProduct, const CString& profileName) {
  CString versionKey;
  versionKey.Format(L"SOFTWARE\\Autodesk\\AutoCAD\\%s", release);
  CString product;
  // The machine's CurVer is asked only when the user's cannot be read, and the default is used
  // when both fail. For R18.0 without either, the path becomes R18.0\ACAD-8001:804\Profiles.
  if (!GetUserStringValue(versionKey, L"CurVer", product) && !GetMachineStringValue(versionKey, L"CurVer", product))
    product = defaultProduct;
  CString profiles;
  profiles.Format(L"Software\\Autodesk\\AutoCAD\\%s\\%s\\Profiles", release, product.GetString());
  SetUserStringValue(profiles, L"", profileName);
  CString general;
  general.Format(L"Software\\Autodesk\\AutoCAD\\%s\\%s\\Profiles\\<<PLOM V7>>\\General", release, product.GetString());
  SetUserDwordValue(general, L"NoStartUpDialog", 1);
}

}  // namespace

BOOL GetUserStringValue(const CString& key, const CString& valueName, CString& value) {
  static wchar_t userBuffer[kBufferBytes / sizeof(wchar_t)];
  return GetStringValue(HKEY_CURRENT_USER, userBuffer, key, valueName, value);
}

BOOL GetMachineStringValue(const CString& key, const CString& valueName, CString& value) {
  static wchar_t machineBuffer[kBufferBytes / sizeof(wchar_t)];
  return GetStringValue(HKEY_LOCAL_MACHINE, machineBuffer, key, valueName, value);
}

BOOL SetUserStringValue(const CString& key, const CString& valueName, const CString& text) {
  RegKeyGuard opened;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, opened.put(),
                      nullptr) != ERROR_SUCCESS)
    return FALSE;
  // The size is in bytes and includes the terminator: three characters give (3 + 1) * 2 = 8 with a
  // two-byte wchar_t.
  const DWORD bytes = static_cast<DWORD>((text.GetLength() + 1) * sizeof(wchar_t));
  return RegSetValueExW(opened.get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()), bytes) ==
         ERROR_SUCCESS;
}

BOOL SetUserDwordValue(const CString& key, const CString& valueName, DWORD value) {
  RegKeyGuard opened;
  if (RegCreateKeyW(HKEY_CURRENT_USER, key, opened.put()) != ERROR_SUCCESS) return FALSE;
  return RegSetValueExW(opened.get(), valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value)) ==
         ERROR_SUCCESS;
}

void ResetAcadProfile2010(const CString& profileName) { ResetAcadProfile(L"R18.0", L"ACAD-8001:804", profileName); }
void ResetAcadProfile2011(const CString& profileName) { ResetAcadProfile(L"R18.1", L"ACAD-9001:804", profileName); }
void ResetAcadProfile2012(const CString& profileName) { ResetAcadProfile(L"R18.2", L"ACAD-A001:804", profileName); }

BOOL GetInstallPath(CString& folder) {
  // An empty recorded path counts as not recorded; otherwise the separator added below would make
  // a folder out of nothing.
  if (!GetMachineStringValue(L"SOFTWARE\\Brenmoor\\KORVEL\\V6", L"installPath", folder) || folder.IsEmpty()) {
    folder = L"";
    return FALSE;
  }
  // Callers append a file name directly, so the separator has to be there already.
  folder = korvelFolderWithSeparator(folder);
  return TRUE;
}
