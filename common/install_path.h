#pragma once
// The system's install folder: the one the user named (korvelcad's
// --install), else the one the installer recorded, else the one the host runs
// with until the installer has recorded one.
#include "ui/cstring.h"

// The product's key under HKEY_LOCAL_MACHINE, where the installer records its values.
inline constexpr const wchar_t* kProductRegistryKey = L"SOFTWARE\\Brenmoor\\KORVEL\\V6";

// Reads HKEY_LOCAL_MACHINE kProductRegistryKey value "installPath" into `path` and makes it end
// with a backslash. When the user named the install folder (korvelcad's
// --install), or the value is missing, the host's install folder
// (korvelInstallFolder: korvelcad's --install, else its build's image) is
// given instead, and the registry is left as it is. Returns 1.
int GetInstallPath(CString& path);
