#include "base/ArxRegedit.h"

#include <cwchar>
#include <optional>
#include <vector>

#include "ui/file.h"
#include "win/registry.h"
#include "win/regkeyguard.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxRegedit)

namespace {

// Reads and writes hold at most this many characters with the terminating zero.
constexpr int kValueChars = 4096;
// The location values of the map edition are read into a path-sized buffer.
constexpr int kLocationChars = 260;

// The text of a value read through a buffer of `chars` characters; none when the key or the value is
// missing or the value does not fit.
std::optional<CString> readValue(HKEY hive, const CString& keyPath, const CString& valueName, int chars) {
  RegKeyGuard key;
  if (RegOpenKeyExW(hive, keyPath, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) return std::nullopt;
  // One unit more than the query may fill, so that data stored without a terminating zero end in one.
  std::vector<wchar_t> buffer(static_cast<size_t>(chars) + 1, L'\0');
  DWORD size = static_cast<DWORD>(chars * sizeof(wchar_t));
  if (RegQueryValueExW(key.get(), valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  return CString(buffer.data(), static_cast<int>(std::wcslen(buffer.data())));
}

int getValue(HKEY hive, const CString& keyPath, const CString& valueName, CString& value) {
  value.Empty();
  const std::optional<CString> text = readValue(hive, keyPath, valueName, kValueChars);
  if (!text) return 0;
  value = *text;
  return 1;
}

int setValue(HKEY hive, const CString& keyPath, const CString& valueName, const CString& value) {
  for (const CString* text : {&keyPath, &valueName, &value})
    if (text->GetLength() >= kValueChars) return 0;
  RegKeyGuard key;
  if (RegCreateKeyExW(hive, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key.put(), nullptr) !=
      ERROR_SUCCESS)
    return 0;
  const DWORD size = static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()), size) ==
                 ERROR_SUCCESS
             ? 1
             : 0;
}

void appendBackslash(CString& folder) {
  folder = korvelFolderWithSeparator(folder);
}

bool keyExists(HKEY hive, const CString& keyPath) {
  RegKeyGuard key;
  return RegOpenKeyExW(hive, keyPath, 0, KEY_QUERY_VALUE, key.put()) == ERROR_SUCCESS;
}

// A release's folder: "AcadLocation" of the product key that "CurVer" of the release names, or of the
// fallback product key when "CurVer" is missing.
int releaseFolder(const wchar_t* release, bool userCurVerFirst, const wchar_t* fallbackProduct, CString& folder) {
  folder.Empty();
  const CString releaseKey = CString(L"SOFTWARE\\Autodesk\\AutoCAD\\") + release;
  CString product;
  if (!(userCurVerFirst && ArxRegedit::Arx_GetValueToRegUser(releaseKey, L"CurVer", product)) &&
      !ArxRegedit::Arx_GetValueToReg(releaseKey, L"CurVer", product))
    product = fallbackProduct;
  CString location;
  ArxRegedit::Arx_GetValueToReg(releaseKey + L"\\" + product, L"AcadLocation", location);
  if (location.IsEmpty()) return 0;
  appendBackslash(location);
  folder = location;
  return 1;
}

}  // namespace

int ArxRegedit::Arx_GetValueToReg(CString keyPath, CString valueName, CString& value) {
  return getValue(HKEY_LOCAL_MACHINE, keyPath, valueName, value);
}

int ArxRegedit::Arx_GetValueToRegUser(CString keyPath, CString valueName, CString& value) {
  return getValue(HKEY_CURRENT_USER, keyPath, valueName, value);
}

int ArxRegedit::Arx_SetValueToReg(CString keyPath, CString valueName, CString value) {
  return setValue(HKEY_LOCAL_MACHINE, keyPath, valueName, value);
}

int ArxRegedit::Arx_SetValueToRegUser(CString keyPath, CString valueName, CString value) {
  return setValue(HKEY_CURRENT_USER, keyPath, valueName, value);
}

int ArxRegedit::Arx_GetCAD2000Path(CString& folder) { return releaseFolder(L"R15.0", false, L"", folder); }
int ArxRegedit::Arx_GetCAD2004Path(CString& folder) { return releaseFolder(L"R16.0", true, L"ACAD-201:804", folder); }
int ArxRegedit::Arx_GetCAD2005Path(CString& folder) { return releaseFolder(L"R16.1", true, L"ACAD-301:409", folder); }
int ArxRegedit::Arx_GetCAD2006Path(CString& folder) { return releaseFolder(L"R16.2", true, L"ACAD-4001:409", folder); }
int ArxRegedit::Arx_GetCAD2007Path(CString& folder) { return releaseFolder(L"R17.0", true, L"ACAD-5001:804", folder); }
int ArxRegedit::Arx_GetCAD2008Path(CString& folder) { return releaseFolder(L"R17.1", true, L"ACAD-6001:804", folder); }
int ArxRegedit::Arx_GetCAD2009Path(CString& folder) { return releaseFolder(L"R17.2", true, L"ACAD-7001:804", folder); }
int ArxRegedit::Arx_GetCAD2010Path(CString& folder) { return releaseFolder(L"R18.0", true, L"ACAD-8001:804", folder); }

int ArxRegedit::Arx_GetMap2000Path(CString& folder) {
  folder.Empty();
  const CString first = L"SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804";
  if (keyExists(HKEY_LOCAL_MACHINE, first)) {
    // A first product without a location ends the search: the second is only asked when the first is
    // missing or is not the map edition.
    std::optional<CString> location = readValue(HKEY_LOCAL_MACHINE, first, L"AcadLocation", kLocationChars);
    if (!location) return 0;
    location->MakeUpper();
    if (location->Find(L"MAP") >= 0) {
      appendBackslash(*location);
      folder = *location;
      return 1;
    }
  }
  const std::optional<CString> location =
      readValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-2:804", L"AcadLocation", kLocationChars);
  if (!location || location->IsEmpty()) return 0;
  folder = *location;
  appendBackslash(folder);
  return 1;
}
