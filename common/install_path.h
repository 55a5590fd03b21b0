#pragma once
// The system's install folder as the installer recorded it.
#include "ui/cstring.h"

// Reads HKEY_LOCAL_MACHINE "SOFTWARE\\Brenmoor\\KORVEL\\V6" value "installPath" into `path` and makes it end
// with a backslash. 1 on success; 0 with `path` "" when the value is missing.
int GetInstallPath(CString& path);
