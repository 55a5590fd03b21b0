#pragma once
// The system's install folder as the installer recorded it.
#include "ui/cstring.h"

// The product's key under HKEY_LOCAL_MACHINE, where the installer records its values.
inline constexpr const wchar_t* kProductRegistryKey = L"SOFTWARE\\Brenmoor\\KORVEL\\V6";

// Reads HKEY_LOCAL_MACHINE kProductRegistryKey value "installPath" into `path` and makes it end
// with a backslash. 1 on success; 0 with `path` "" when the value is missing.
int GetInstallPath(CString& path);
